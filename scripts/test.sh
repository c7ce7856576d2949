#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite. Arguments go to the
# configuration (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
cd "${KV_BUILD_DIR:-build}"
ctest --output-on-failure -j "$(nproc)" --timeout 300
