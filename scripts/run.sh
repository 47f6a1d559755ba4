#!/usr/bin/env bash
# Builds the desktop program, and only what it needs, and starts it; the
# tests, the benchmarks and tonalux-cli are built by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build --target tonalux
exec build/bin/tonalux "$@"
