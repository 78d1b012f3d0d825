#!/usr/bin/env bash
# Runs the browser test (tests/web) against build-web/: Debian's chromium, driven headless by
# puppeteer-core from the npm registry (no browser of its own is downloaded).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/web-build/setup.sh chromium
(cd tests/web && npm ci --silent --no-audit --no-fund)
cd tests/web && npm test
