#!/usr/bin/env bash
# Makes the seed corpus of the sound-file fuzz target: a few hundredths of a
# second of stereo tone in each format sox writes. The MP3 seed is the tests'
# fixture (sox writes no MP3).
set -euo pipefail
cd "$(dirname "$0")/.."
out=fuzz/corpus/fuzz_sound_file
mkdir -p "$out"
tone=(-n -r 8000 -c 2)
synth=(synth 0.02 sine 440 sine 660)
sox "${tone[@]}" -b 24 "$out/pcm24.wav" "${synth[@]}"
sox "${tone[@]}" -b 32 -e signed-integer "$out/pcm32.wav" "${synth[@]}"
sox "${tone[@]}" -b 32 -e floating-point "$out/float.wav" "${synth[@]}"
sox "${tone[@]}" -e a-law "$out/alaw.wav" "${synth[@]}"
sox "${tone[@]}" -e u-law "$out/ulaw.wav" "${synth[@]}"
sox "${tone[@]}" -b 16 "$out/tone.aiff" "${synth[@]}"
sox "${tone[@]}" -b 16 "$out/tone.flac" "${synth[@]}"
sox "${tone[@]}" "$out/tone.ogg" "${synth[@]}"
sox -n -r 8000 -c 3 -b 16 "$out/three.flac" synth 0.02 sine 440 sine 660 sine 880
cp tests/data/signals/sine.mp3 "$out/tone.mp3"
