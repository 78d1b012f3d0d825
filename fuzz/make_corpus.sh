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
# Long and deep structures, written here rather than kept: a list of 100,000 members, a chain of
# 60 templates each based on the next, arrays nested 300 deep.
{
    printf '{"objects": [{"name": "A", "tag": ['
    for _ in $(seq 99999); do printf '0,'; done
    printf '0]}]}'
} >fuzz/corpus/scene_loader/hostile_long_list.json
{
    printf '{"templates": {'
    for i in $(seq 0 59); do printf '"t%d": {"use": "t%d"}, ' "$i" "$((i + 1))"; done
    printf '"t60": {"tag": "end"}}, "objects": [{"name": "A", "use": "t0"}]}'
} >fuzz/corpus/scene_loader/hostile_template_chain.json
{
    printf '{"objects": [{"name": "A", "scripts": [{"class": "Character", "fields": {"chair": '
    for _ in $(seq 300); do printf '['; done
    for _ in $(seq 300); do printf ']'; done
    printf '}}]}]}'
} >fuzz/corpus/scene_loader/hostile_deep_lists.json
for f in tests/scenarios/*.txt; do
    cp "$f" "fuzz/corpus/scenario/$(basename "$f")"
done
# Scenario lines out of range, and a pointer held over frames.
printf 'step 1e300\nclock 4294967308:00:00\nads delay 1e12\n' >fuzz/corpus/scenario/hostile_ranges.txt
printf 'print store\0step 5\n' >fuzz/corpus/scenario/hostile_nul.txt
printf 'finger 1 down 640 360\nstep 0.5\nfinger 1 move 700 300\nfinger 2 down 100 600\nfinger 1 up\nfinger 2 up\n' \
    >fuzz/corpus/scenario/hostile_fingers.txt
