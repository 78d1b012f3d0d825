#!/usr/bin/env bash
# Refreshes the seed corpus from the real scenes and scenarios (run it when they change much).
set -euo pipefail
cd "$(dirname "$0")/.."
rm -rf fuzz/corpus/scene_loader fuzz/corpus/scenario
mkdir -p fuzz/corpus/scene_loader fuzz/corpus/scenario
for f in scenes/*.json scenes/templates/*.json tests/fixtures/scenes/*.json tests/fixtures/scenes/templates/*.json; do
    cp "$f" "fuzz/corpus/scene_loader/$(echo "${f%.json}" | tr '/ ' '__').json"
done
for f in fuzz/hostile/*.json; do
    cp "$f" "fuzz/corpus/scene_loader/hostile_$(basename "$f")"
done
for f in tests/scenarios/*.txt; do
    cp "$f" "fuzz/corpus/scenario/$(basename "$f")"
done
