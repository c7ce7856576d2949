#!/usr/bin/env bash
# Builds the program and runs the main job. (The demo shop and the unattended export follow.)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
"${KV_BUILD_DIR:-build}/export/kestrovan" && echo "kestrovan started and ended"
