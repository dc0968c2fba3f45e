#!/usr/bin/env bash
# Makes the pictures rituals show with <showimage>, soft light on black, 320 x 320:
#   pentacle.png  a woven pentagram in a ring, drawn by make-pentacle.py
#   moon.png      a waxing crescent
#   candle.png    a lit candle
#   sun.png       a rayed sun
# Usage: make-images.sh (needs ffmpeg and python3)
set -euo pipefail
cd "$(dirname "$0")"

# picture NAME RED GREEN BLUE: each channel an expression of the pixel (X, Y); values are kept
# between 0 and 255, as geq does not clip them.
picture() {
  local clip="clip(%s,0,255)"
  ffmpeg -hide_banner -loglevel error -y -f lavfi -i "color=c=black:s=320x320:d=1" \
    -vf "format=gbrp,geq=r='$(printf "$clip" "$2")':g='$(printf "$clip" "$3")':b='$(printf "$clip" "$4")'" \
    -frames:v 1 "$1"
}

python3 make-pentacle.py

r='hypot(X-160,Y-160)'
# Inside a disc and outside a second disc moved to the left: a crescent lit from the right.
crescent="clip((100-$r)/2,0,1)*clip((hypot(X-115,Y-145)-95)/2,0,1)"
halo="40*exp(-pow($r/120,2))"
picture moon.png "235*$crescent+0.5*$halo" "235*$crescent+0.6*$halo" "210*$crescent+$halo"

body="clip((22-abs(X-160))/1.5,0,1)*clip((Y-175)/1.5,0,1)*clip((300-Y)/1.5,0,1)"
flame="exp(-pow((X-160)/(11*clip((175-Y)/45,0.05,1)),2)-pow((Y-140)/32,2))"
light="70*exp(-(pow(X-160,2)+pow(Y-140,2))/4000)"
picture candle.png "225*$body+255*$flame+$light" "215*$body+190*$flame+0.6*$light" \
  "190*$body+80*$flame+0.2*$light"

rays="pow(abs(cos(6*atan2(Y-160,X-160))),8)*exp(-pow(($r-90)/40,2))"
disc="clip((60-$r)/2,0,1)"
picture sun.png "255*$disc+200*$rays+60*exp(-$r/70)" "215*$disc+150*$rays+40*exp(-$r/70)" \
  "110*$disc+40*$rays+10*exp(-$r/70)"
