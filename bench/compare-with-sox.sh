#!/usr/bin/env bash
# A user's comparison: a test sound made with sox, analysed by tonalux-cli
# ("Fourie", 1024 rows) and by sox's own spectrogram with the same columns
# and rows; prints both times and their ratio.
#   bash bench/compare-with-sox.sh [MINUTES] [TONALUX_CLI]
set -euo pipefail
minutes=${1:-10}
cli=${2:-"$(dirname "$0")/../build/bin/tonalux-cli"}
rate=44100
rows=1024

command -v sox > /dev/null || { echo "sox is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }
[ -x "$cli" ] || { echo "no $cli: build first (cmake --build build)" >&2; exit 1; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
seconds=$((minutes * 60))
sox -n -r $rate -b 16 -c 1 "$dir/test.wav" synth $seconds sine 100-8000 sine 440 pinknoise remix - gain -3
samples=$((seconds * rate))
# The blocks of 2 * rows samples overlapping by half that "Fourie" makes.
columns=$(( (samples / (2 * rows)) * 2 - 1 ))

now() { date +%s.%N; }
start=$(now)
"$cli" --tab Fourie --set FourieSizes=$rows "$dir/test.wav" --out "$dir/tonalux.bmp"
middle=$(now)
# sox's rows are the bins of a transform of 2 * rows samples, the Nyquist bin included.
sox "$dir/test.wav" -n spectrogram -x $columns -y $((rows + 1)) -r -o "$dir/sox.png"
end=$(now)

awk -v a="$start" -v b="$middle" -v c="$end" -v m="$minutes" -v x="$columns" -v y="$rows" -v t="$(nproc)" 'BEGIN {
    tl = b - a; sx = c - b
    printf "%d minutes at 44100 Hz, %d x %d, %d cores\n", m, x, y, t
    printf "tonalux-cli Fourie   %8.2f s\n", tl
    printf "sox spectrogram      %8.2f s\n", sx
    printf "sox / tonalux-cli    %8.2f\n", sx / tl
}'
