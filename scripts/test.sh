#!/usr/bin/env bash
# Builds Tonalux and runs every test. With --sanitize the build uses
# AddressSanitizer and UndefinedBehaviorSanitizer in its own folder;
# --sanitize-optimised does the same at the optimisation users get, where the
# kernels have their AVX2 code. --tsan builds only the core and proc tests,
# whose units run on the thread pool, with ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

dir=build
flags=()
targets=()
case "${1:-}" in
  --sanitize)
    dir=build-sanitize
    flags+=(-DTONALUX_SANITIZE=ON -DTONALUX_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
    ;;
  --sanitize-optimised)
    dir=build-sanitize-optimised
    flags+=(-DTONALUX_SANITIZE=ON -DTONALUX_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
    ;;
  --tsan)
    dir=build-tsan
    flags+=(-DTONALUX_TSAN=ON -DTONALUX_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
    targets+=(--target tonalux_core_tests tonalux_proc_tests)
    ;;
esac
if [ -n "${CI:-}" ]; then
  flags+=(-DTONALUX_WERROR=ON)
fi

cmake -S . -B "$dir" -G Ninja "${flags[@]}"
cmake --build "$dir" "${targets[@]}"
if [ ${#targets[@]} -gt 0 ]; then
  # Only the built test programs; the others show up as *_NOT_BUILT.
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 600 -E '_NOT_BUILT$'
else
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 600
fi
