#!/usr/bin/env bash
# The README's commands for many files, run on 20 generated sounds: GNU
# parallel on one machine and across hosts, xargs -P and a Slurm job array.
# Every result must be byte for byte that of one --batch of the same files.
#   scripts/check-parallel.sh [FOLDER OF tonalux-cli]   (build/bin by default)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
bin=$(cd "${1:-build/bin}" && pwd)
export PATH="$bin:$PATH"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

mkdir recordings
for i in $(seq 1 20); do
  if [ $((i % 5)) -eq 0 ]; then
    sox -n -r 22050 -c 2 "recordings/take$i.wav" synth 0.5 sine $((100 * i)) sine $((70 * i))
  else
    sox -n -r 22050 -c 1 "recordings/take$i.wav" synth 0.5 sine $((100 * i))
  fi
done
ls recordings/*.wav > files.txt

same() { # the results of a run against those of the batch
  if ! diff -r batch "$1" > /dev/null; then
    echo "check-parallel: $2 gave other results than --batch:" >&2
    diff -r batch "$1" >&2 || true
    exit 1
  fi
  echo "check-parallel: $2: $(ls "$1" | wc -l) results, as --batch"
}

tonalux-cli --tab Fourie --batch --out-dir batch recordings/*.wav 2> /dev/null

parallel -j 4 tonalux-cli --threads 1 --tab Fourie --batch --out-dir pictures {} ::: recordings/*.wav 2> /dev/null
same pictures "GNU parallel -j 4"
rm -r pictures

find recordings -name '*.wav' -print0 |
  xargs -0 -n 5 -P 4 tonalux-cli --threads 1 --tab Fourie --batch --out-dir pictures 2> /dev/null
same pictures "xargs -P 4"
rm -r pictures

for k in 0 1 2 3; do
  SLURM_ARRAY_TASK_ID=$k SLURM_ARRAY_TASK_COUNT=4 bash "$repo/examples/slurm-fourie.sh" 2> /dev/null &
done
wait
same pictures "the Slurm job array of 4 tasks"
[ "$(cat summary-*.json | grep -c '"status":"done"')" -eq 20 ]

# Two hosts, each a folder of its own here, reached by a stand-in for ssh
# that rsync uses as well. A login sets HOME and SHELL, which parallel's
# remote worker runs the command with.
cat > ssh <<SSH
#!/bin/sh
while [ \$# -gt 0 ]; do case \$1 in -*) shift ;; *) break ;; esac; done
host=\$1; shift
[ "\${1:-}" = "--" ] && shift
mkdir -p "$work/hosts/\$host" && cd "$work/hosts/\$host" && HOME=\$PWD SHELL=/bin/sh exec /bin/sh -c "\$*"
SSH
chmod +x ssh
grep -v 'take[0-9]*[05]\.wav' files.txt | xargs -n 1 basename > mono.txt
(
  cd recordings
  parallel --ssh "$work/ssh" -S 2/host1,2/host2 --transferfile {} --return {.}.bmp --cleanup \
    tonalux-cli --threads 1 --tab Fourie --batch {} :::: ../mono.txt 2> /dev/null
)
for name in $(sed 's/wav$/bmp/' mono.txt); do
  cmp "recordings/$name" "batch/$name"
done
[ -z "$(find hosts -type f)" ] || { echo "check-parallel: --cleanup left files on the hosts" >&2; exit 1; }
echo "check-parallel: GNU parallel on two hosts: $(wc -l < mono.txt) results, as --batch"
