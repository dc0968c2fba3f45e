#!/usr/bin/env bash
# Makes the short sounds the rituals use, each a sum of ringing partials that die away:
#   bell.wav   a small altar bell, rung at the opening and the close of a ritual
#   chime.wav  a light high chime that marks a step
#   bowl.wav   a singing bowl with a slow beat, for quiet moments of meditation
# Each rings out to silence: the partials die away and the last seconds fade to zero, so no
# sound is cut off while it still rings.
# Usage: make-sounds.sh (needs ffmpeg)
set -euo pipefail
cd "$(dirname "$0")"

# partial FREQUENCY AMPLITUDE DECAY: one ringing partial as an expression of t.
partial() { printf '+%s*sin(2*PI*%s*t)*exp(-%s*t)' "$2" "$1" "$3"; }

# make NAME SECONDS FADE PARTIALS...: the partials with a 5 ms attack, their last FADE seconds
# faded out to silence, as 16-bit mono.
make() {
  local name=$1 seconds=$2 fade=$3
  shift 3
  ffmpeg -hide_banner -loglevel error -y \
    -f lavfi -i "aevalsrc=min(t*200\,1)*(0$*):s=22050:d=${seconds}" \
    -af "afade=t=out:st=$(awk "BEGIN { print $seconds - $fade }"):d=${fade}:curve=hsin" \
    -c:a pcm_s16le "$name"
}

make bell.wav 4 0.5 \
  "$(partial 330 0.10 1.2)" "$(partial 660 0.30 1.8)" "$(partial 786 0.12 2.4)" \
  "$(partial 990 0.10 2.8)" "$(partial 1320 0.14 3.2)" "$(partial 1650 0.06 4.5)" \
  "$(partial 1966 0.04 5.5)"
make chime.wav 3 0.5 \
  "$(partial 1568 0.22 2.2)" "$(partial 3136 0.08 3.5)" "$(partial 4233 0.05 5)" \
  "$(partial 1574 0.12 2.0)"
# The bowl rings for ten seconds; its slowest partials have fallen by 37 dB when the fade begins.
make bowl.wav 10 3 \
  "$(partial 220 0.28 0.62)" "$(partial 221.5 0.22 0.62)" "$(partial 594 0.10 1.0)" \
  "$(partial 1122 0.05 1.6)"
