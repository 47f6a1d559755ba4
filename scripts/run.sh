#!/usr/bin/env bash
# Builds Tonalux and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build
exec build/bin/tonalux "$@"
