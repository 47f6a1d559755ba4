#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers and runs each for a
# short while (FUZZ_SECONDS, 20 by default), from the seeds in fuzz/corpus/TARGET
# where there are any.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

dir=build-fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTONALUX_FUZZ=ON -DTONALUX_SANITIZE=ON -DTONALUX_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=$(sed -n 's/^tonalux_add_fuzzer(\([a-z_]*\).*/\1/p' fuzz/CMakeLists.txt)
# shellcheck disable=SC2086
cmake --build "$dir" --target $targets

export QT_QPA_PLATFORM=offscreen
for target in $targets; do
  corpus=$(mktemp -d)
  echo "== $target"
  seeds=()
  if [ -d "fuzz/corpus/$target" ]; then seeds=("fuzz/corpus/$target"); fi
  "$dir/bin/$target" -max_total_time="${FUZZ_SECONDS:-20}" -print_final_stats=0 "$corpus" "${seeds[@]}" 2>&1 | tail -n 2
  rm -rf "$corpus"
done
