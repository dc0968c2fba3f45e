#!/usr/bin/env bash
# Makes the session videos. All are slow and dark and loop without a jump: every motion
# completes whole turns or whole crossings of the frame, or whole cycles, in the video's length.
#   space.avi          a drifting star field, two layers at different speeds over a faint haze
#   visualization.avi  a softly glowing circle that turns once
#   candle.avi         a candle flame that sways and flickers, low in the frame
#   moonlight.avi      a full moon over still water, its path shimmering on the waves
# The last two are drawn at half size and scaled up, which keeps them soft and quick to make.
# Usage: make-videos.sh [NAME...] (needs ffmpeg and awk); with no NAME it makes all four, e.g.
# make-videos.sh candle makes only candle.avi.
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
# 40 seconds: the far layer crosses the frame once, the near layer twice.
space() {
  stars 420 40 140 7 >"$work/far.pgm"
  stars 90 140 255 11 >"$work/near.pgm"
  local frames=$((40 * fps))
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
}

# 36 seconds: the circle turns once. Channel values stay below 256, as geq does not clip them.
visualization() {
  local seconds=36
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
}

# drawn NAME SECONDS RED GREEN BLUE: a video whose channels are geq expressions of the pixel
# (X, Y) of a 320 x 180 frame and the time T, kept between 0 and 255, scaled to full size.
drawn() {
  ffmpeg -hide_banner -loglevel error -y \
    -f lavfi -i "color=c=black:s=$((width / 2))x$((height / 2)):r=${fps}:d=$2" \
    -vf "format=gbrp,geq=r='clip($3,0,255)':g='clip($4,0,255)':b='clip($5,0,255)',
         scale=${width}:${height}:flags=bicubic,format=yuv420p" \
    -frames:v $(($2 * fps)) "${encode[@]}" "$1"
}

# 30 seconds: every sway and flicker of the flame turns a whole number of times. The flame
# stands below the middle, where the ritual's words are shown.
candle() {
  local seconds=30
  local w="(2*PI*T/${seconds})"
  # Registers, worked out once per pixel: 3 the sway in pixels, 4 the flicker around 1,
  # 0 the height above the wick as a share of the flame's length, 1 the flame's half width at
  # that height, 2 the distance from its leaning middle, 5 the flame, 6 its glow, 7 the lit wax,
  # 8 the wick.
  local pre="st(3,1.8*sin(3*$w)+1.0*sin(7*$w+1)+0.5*sin(13*$w+2));"
  pre+="st(4,1+0.05*sin(11*$w)+0.035*sin(17*$w+0.5)+0.02*sin(31*$w+2));"
  pre+="st(0,(142-Y)/(44*ld(4)));"
  pre+="st(1,11*sqrt(clip(ld(0),0,1))*pow(clip(1-ld(0),0,1),0.8)+0.7);"
  pre+="st(2,X-160-ld(3)*ld(0)*ld(0));"
  pre+="st(5,exp(-pow(ld(2)/ld(1),2))*clip(ld(0)*10+0.2,0,1)*clip((1-ld(0))*5,0,1));"
  pre+="st(6,exp(-(pow(X-160-0.4*ld(3),2)+pow(Y-122,2))/(2600*ld(4))));"
  pre+="st(7,clip(13.5-abs(X-160),0,1)*clip(Y-146,0,1)*(0.45+0.4*exp(-(Y-146)/30))*ld(4));"
  pre+="st(8,clip(1.5-abs(X-160-0.15*ld(3)),0,1)*clip(Y-136,0,1)*clip(148-Y,0,1));"
  drawn candle.avi "$seconds" \
    "${pre}(6+95*ld(6)*ld(4)+255*ld(5)+225*ld(7))*(1-ld(8))+35*ld(8)" \
    "${pre}(4+48*ld(6)*ld(4)+215*pow(ld(5),1.6)+212*ld(7))*(1-ld(8))+25*ld(8)" \
    "${pre}(3+14*ld(6)+175*pow(ld(5),3.5)+90*exp(-pow(ld(2)/3.5,2)-pow((Y-138)/4,2))
            +185*ld(7))*(1-ld(8))+20*ld(8)"
}

# 40 seconds: the waves and the shimmer on the moon's path move a whole number of cycles.
moonlight() {
  local seconds=40
  local w="(2*PI*T/${seconds})"
  # Registers: 0 the depth below the horizon (0 there, 1 at the bottom), 1 the wave phase, its
  # rows closer together towards the horizon, 2 the shimmer, 3 the moon's path on the water,
  # 4 the moon's halo, 5 the moon's disc with two darker seas, 6 the faint waves, 7 water (1)
  # or sky (0).
  local pre="st(7,gt(Y,100.5));st(0,clip((Y-100)/80,0,1));st(1,34*sqrt(clip(Y-99,0,200)));"
  pre+="st(2,pow(0.5+0.5*sin(ld(1)-6*$w+2.2*sin(X*0.09-4*$w+ld(1)*0.35)),7));"
  pre+="st(3,ld(7)*exp(-pow((X-232+2.5*sin(0.25*Y+2*$w))/(5+34*ld(0)),2))*(1-0.35*ld(0)));"
  pre+="st(4,exp(-pow(hypot(X-232,Y-42)/38,2))*0.8+exp(-hypot(X-232,Y-42)/90)*0.4);"
  pre+="st(5,clip((15-hypot(X-232,Y-42))/1.3,0,1)*(1-0.16*exp(-pow(hypot(X-227,Y-38)/5,2))
            -0.12*exp(-pow(hypot(X-236,Y-46)/4,2))));"
  pre+="st(6,ld(7)*pow(0.5+0.5*sin(0.5*ld(1)+3*$w+0.8*sin(X*0.035+$w)),5));"
  drawn moonlight.avi "$seconds" \
    "${pre}(1-ld(7))*(3+8*ld(4))+232*ld(5)+ld(7)*(2+3*ld(6))+190*ld(3)*ld(2)" \
    "${pre}(1-ld(7))*(6+10*(1-Y/100)+12*ld(4))+232*ld(5)+ld(7)*(5+5*ld(6))+205*ld(3)*ld(2)" \
    "${pre}(1-ld(7))*(16+22*(1-Y/100)+26*ld(4))+212*ld(5)
            +ld(7)*(14+10*ld(6)+8*exp(-(Y-100)/8))+230*ld(3)*ld(2)"
}

for video in "${@:-space visualization candle moonlight}"; do
  for name in $video; do
    case $name in
      space | visualization | candle | moonlight) "$name" ;;
      *) echo "make-videos.sh: no video named $name" >&2 && exit 2 ;;
    esac
  done
done
