#!/usr/bin/env bash
# Builds Tonalux and runs every test. With --sanitize the build uses
# AddressSanitizer and UndefinedBehaviorSanitizer in its own folder;
# --sanitize-optimised does the same at the optimisation users get, where the
# kernels have their AVX2 code.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

dir=build
flags=()
case "${1:-}" in
  --sanitize)
    dir=build-sanitize
    flags+=(-DTONALUX_SANITIZE=ON -DTONALUX_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
    ;;
  --sanitize-optimised)
    dir=build-sanitize-optimised
    flags+=(-DTONALUX_SANITIZE=ON -DTONALUX_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
    ;;
esac
if [ -n "${CI:-}" ]; then
  flags+=(-DTONALUX_WERROR=ON)
fi

cmake -S . -B "$dir" -G Ninja "${flags[@]}"
cmake --build "$dir"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 600
