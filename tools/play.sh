#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it.
# Extra arguments go to the game (for example --headless, --save-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target grocer
exec ./build/release/frontend/grocer "$@"
