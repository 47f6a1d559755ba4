#!/bin/bash
# A Slurm job array over a list of sound files, one path a line in files.txt:
# task k of n converts every n-th file from the k-th on into spectrograms in
# pictures/. Submit with: sbatch --array=0-15 slurm-fourie.sh
# A task that is run again converts only what is still missing.
#SBATCH --job-name=tonalux
#SBATCH --cpus-per-task=1
#SBATCH --output=tonalux-%A_%a.log
set -euo pipefail
tonalux-cli --threads 1 --tab Fourie --batch --out-dir pictures --skip-existing --summary json \
    --files-from <(awk -v n="$SLURM_ARRAY_TASK_COUNT" -v k="$SLURM_ARRAY_TASK_ID" 'NR % n == k % n' files.txt) \
    > "summary-$SLURM_ARRAY_TASK_ID.json"
