#!/usr/bin/env bash
# Makes 22.mp3, the calm bed every ritual plays under its text. Every tone and every swell
# completes a whole number of cycles in the bed's length, so the last sample leads into the
# first without a seam when the player loops it.
# Usage: make-audio.sh (needs ffmpeg)
set -euo pipefail
cd "$(dirname "$0")"

length=180  # seconds; every frequency below is a multiple of 1/180 Hz
# A soft open fifth on A with its octave and a just third, two voices a quarter hertz apart
# for a slow chorus, each swelling at its own slow pace.
pad='0.060*sin(2*PI*110*t)*(0.7+0.3*sin(2*PI*t/60))'
pad+='+0.050*sin(2*PI*110.25*t)*(0.7+0.3*sin(2*PI*t/45+1))'
pad+='+0.045*sin(2*PI*165*t)*(0.6+0.4*sin(2*PI*t/36+2))'
pad+='+0.030*sin(2*PI*220*t)*(0.5+0.5*sin(2*PI*t/90+3))'
pad+='+0.020*sin(2*PI*275*t)*(0.5+0.5*sin(2*PI*t/30+4))'
pad+='+0.012*sin(2*PI*330.5*t)*(0.5+0.5*sin(2*PI*t/20+5))'
# The right channel breathes against the left, so the bed moves gently across the room.
left="($pad)*(0.85+0.15*sin(2*PI*t/18))"
right="($pad)*(0.85+0.15*sin(2*PI*t/18+PI))"

ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "aevalsrc=${left}|${right}:s=44100:d=${length}" \
  -c:a libmp3lame -b:a 80k 22.mp3
