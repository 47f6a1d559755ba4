#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers and runs them side by
# side at low priority, each for FUZZ_SECONDS (20 by default) from the seeds
# that fuzz/make-seeds.py makes (and those in fuzz/corpus/TARGET, if any).
#
#   bash scripts/fuzz.sh [TARGET...]      every target when none is named
#
# A finding stops only its own target: its stack is printed, its input kept in
# a findings folder outside the tree, and the script fails once all have run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-deps.sh

dir=build-fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTONALUX_FUZZ=ON -DTONALUX_SANITIZE=ON -DTONALUX_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
all=$(sed -n 's/^tonalux_add_fuzzer(\([a-z_]*\).*/\1/p' fuzz/CMakeLists.txt)
targets=${*:-$all}
# shellcheck disable=SC2086
cmake --build "$dir" --target $targets tonalux-cli

work=$(mktemp -d "${TMPDIR:-/tmp}/tonalux-fuzz.XXXXXX")
findings=$(mktemp -d "${TMPDIR:-/tmp}/tonalux-fuzz-findings.XXXXXX")
trap 'rm -rf "$work"' EXIT

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS=suppressions=$root/cmake/lsan.supp
# A small quarantine keeps each target near 200 MB, so that many run side by side.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=10}
python3 fuzz/make-seeds.py "$work/seeds" "$dir/bin/tonalux-cli"

# One target: its own temporary folder, working corpus and findings folder.
run_target() {
  local target=$1 own="$work/$1"
  mkdir -p "$own/tmp" "$own/run" "$own/corpus" "$findings/$target"
  chmod 700 "$own/run"
  local seeds=()
  for folder in "$work/seeds/$target" "fuzz/corpus/$target"; do
    if [ -d "$folder" ]; then seeds+=("$folder"); fi
  done
  TMPDIR="$own/tmp" XDG_RUNTIME_DIR="$own/run" nice -n 10 "$dir/bin/$target" -max_total_time="${FUZZ_SECONDS:-20}" -timeout="${FUZZ_TIMEOUT:-120}" \
    -rss_limit_mb=3072 -artifact_prefix="$findings/$target/" "$own/corpus" "${seeds[@]}" >"$own/log" 2>&1
}

for target in $targets; do
  run_target "$target" &
done
wait

failed=()
for target in $targets; do
  log="$work/$target/log"
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)
  left=$(find "$work/$target/tmp" -mindepth 1 -maxdepth 1)
  if [ -z "$(ls -A "$findings/$target")" ] && [ -n "$done_line" ] && [ -z "$left" ]; then
    echo "== $target: ${done_line#*DONE }"
    rmdir "$findings/$target"
    continue
  fi
  failed+=("$target")
  echo "== $target: FINDING"
  # From the sanitizer's or libFuzzer's report to the end: the stack and the input.
  sed -n '/^==[0-9]*==\|ERROR: libFuzzer\|^AddressSanitizer\|^UndefinedBehaviorSanitizer\|runtime error:/,$p' "$log" |
    head -n 120
  if [ -n "$left" ]; then echo "   temporary files left behind:" $left; fi
  if [ -n "$(ls -A "$findings/$target")" ]; then
    echo "   input kept in $findings/$target/"
  elif [ -z "$done_line" ]; then
    tail -n 20 "$log"
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $findings)"
  exit 1
fi
rmdir "$findings"
echo "fuzzing: no findings in $(wc -w <<<"$targets") targets"
