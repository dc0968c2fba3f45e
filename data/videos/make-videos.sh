#!/usr/bin/env bash
# Makes the two session videos. Both are slow and dark and loop without a jump: every motion
# completes whole turns or whole crossings of the frame in the video's length.
#   space.avi          a drifting star field, two layers at different speeds over a faint haze
#   visualization.avi  a softly glowing circle that turns once
# Usage: make-videos.sh (needs ffmpeg and awk)
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

width=640
height=360
fps=24
encode=(-c:v mpeg4 -q:v 4 -pix_fmt yuv420p -an)

# A star layer: COUNT random stars of brightness LOW to HIGH on black, as a grey image.
stars() {
  awk -v w="$width" -v h="$height" -v n="$1" -v lo="$2" -v hi="$3" -v seed="$4" 'BEGIN {
    srand(seed)
    for (i = 0; i < n; i++) sky[int(rand() * h) * w + int(rand() * w)] = int(lo + rand() * (hi - lo))
    printf "P2\n%d %d\n255\n", w, h
    for (p = 0; p < w * h; p++) printf "%d%s", (p in sky) ? sky[p] : 0, (p % w == w - 1) ? "\n" : " "
  }'
}
stars 420 40 140 7 >"$work/far.pgm"
stars 90 140 255 11 >"$work/near.pgm"

# 40 seconds: the far layer crosses the frame once, the near layer twice.
frames=$((40 * fps))
ffmpeg -hide_banner -loglevel error -y \
  -loop 1 -framerate "$fps" -i "$work/far.pgm" \
  -loop 1 -framerate "$fps" -i "$work/near.pgm" \
  -f lavfi -i "color=c=black:s=${width}x${height}:r=${fps}:d=1" \
  -filter_complex "
    [0]format=gray,gblur=sigma=0.6,scroll=h=1/${frames},format=gbrp,
       colorchannelmixer=rr=0.8:gg=0.85:bb=1.0[far];
    [1]format=gray,gblur=sigma=0.9,scroll=h=2/${frames},format=gbrp[near];
    [2]format=gbrp,geq=r='8+10*exp(-pow((X-420)/190,2)-pow((Y-140)/110,2))':
       g='4+4*exp(-pow((X-420)/190,2)-pow((Y-140)/110,2))':
       b='14+22*exp(-pow((X-200)/220,2)-pow((Y-250)/120,2))',
       loop=loop=-1:size=1,fps=${fps}[haze];
    [haze][far]blend=all_mode=lighten[back];
    [back][near]blend=all_mode=lighten,format=yuv420p" \
  -frames:v "$frames" "${encode[@]}" space.avi

# 36 seconds: the circle turns once. Channel values stay below 256, as geq does not clip them.
seconds=36
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "color=c=black:s=${width}x${height}:r=${fps}:d=1" \
  -filter_complex "
    [0]format=gbrp,geq=
       r='70*exp(-pow((hypot(X-W/2,Y-H/2)-110)/5,2))*(0.6+0.4*pow(cos(3*atan2(Y-H/2,X-W/2)),6))
          +25*exp(-pow((hypot(X-W/2,Y-H/2)-110)/32,2))':
       g='95*exp(-pow((hypot(X-W/2,Y-H/2)-110)/5,2))*(0.6+0.4*pow(cos(3*atan2(Y-H/2,X-W/2)),6))
          +35*exp(-pow((hypot(X-W/2,Y-H/2)-110)/32,2))':
       b='180*exp(-pow((hypot(X-W/2,Y-H/2)-110)/5,2))*(0.6+0.4*pow(cos(3*atan2(Y-H/2,X-W/2)),6))
          +70*exp(-pow((hypot(X-W/2,Y-H/2)-110)/32,2))',
     loop=loop=-1:size=1,fps=${fps},
     rotate=a=2*PI*t/${seconds}:c=black,
     format=yuv420p" \
  -frames:v $((seconds * fps)) "${encode[@]}" visualization.avi
