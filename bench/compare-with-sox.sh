#!/usr/bin/env bash
# A user's comparison: a test sound made with sox, analysed by tonalux-cli
# ("Fourie", 1024 rows, to BMP and to PNG) and by sox's own spectrogram with
# the same columns and rows; prints the times, peak memory and ratios.
#   bash bench/compare-with-sox.sh [MINUTES] [TONALUX_CLI]
set -euo pipefail
minutes=${1:-10}
cli=${2:-"$(dirname "$0")/../build/bin/tonalux-cli"}
rate=44100
rows=1024

for tool in sox /usr/bin/time; do
    command -v "$tool" > /dev/null || { echo "$tool is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
[ -x "$cli" ] || { echo "no $cli: build first (cmake --build build)" >&2; exit 1; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
seconds=$((minutes * 60))
sox -n -r $rate -b 16 -c 1 "$dir/test.wav" synth $seconds sine 100-8000 sine 440 pinknoise remix - gain -3
samples=$((seconds * rate))
# The blocks of 2 * rows samples overlapping by half that "Fourie" makes.
columns=$(( (samples / (2 * rows)) * 2 - 1 ))

# Seconds and peak memory (KiB) of one command, as "seconds kib".
measure() {
    /usr/bin/time -f "%e %M" -o "$dir/time" "$@" > /dev/null
    cat "$dir/time"
}
read -r bmp_s bmp_k < <(measure "$cli" --tab Fourie --set FourieSizes=$rows "$dir/test.wav" --out "$dir/tonalux.bmp")
read -r png_s png_k < <(measure "$cli" --tab Fourie --set FourieSizes=$rows "$dir/test.wav" --out "$dir/tonalux.png")
# sox's rows are the bins of a transform of 2 * rows samples, the Nyquist bin included.
read -r sox_s sox_k < <(measure sox "$dir/test.wav" -n spectrogram -x $columns -y $((rows + 1)) -r -o "$dir/sox.png")

awk -v m="$minutes" -v x="$columns" -v y="$rows" -v t="$(nproc)" -v bs="$bmp_s" -v bk="$bmp_k" \
    -v ps="$png_s" -v pk="$png_k" -v ss="$sox_s" -v sk="$sox_k" 'BEGIN {
    printf "%d minutes at 44100 Hz, %d x %d, %d cores\n", m, x, y, t
    printf "tonalux-cli Fourie to BMP   %8.2f s %8.0f MiB\n", bs, bk / 1024
    printf "tonalux-cli Fourie to PNG   %8.2f s %8.0f MiB\n", ps, pk / 1024
    printf "sox spectrogram (PNG)       %8.2f s %8.0f MiB\n", ss, sk / 1024
    printf "sox / tonalux-cli PNG       %8.2f\n", ss / ps
    printf "PNG / BMP                   %8.2f\n", ps / bs
}'
