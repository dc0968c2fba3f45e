#!/usr/bin/env bash
# Makes the background soundscapes that rituals play under their text, each 180 seconds long
# and made to loop without a seam, since the player starts each one again from its beginning:
#   22.mp3     a calm drone: an open fifth on A that swells slowly (every ceremony plays it)
#   rain.mp3   soft rain on a roof and leaves, for cleansing and letting go
#   bowls.mp3  singing bowls struck one at a time and left to ring, for healing and stillness
#   waves.mp3  slow waves on a shore, for the moon, water and love
# Tones complete a whole number of cycles in the length; rain and waves are noise whose last
# seconds are cross-faded into its first (see seamless below); every swell turns a whole
# number of times in the length.
# Usage: make-audio.sh (needs ffmpeg)
set -euo pipefail
cd "$(dirname "$0")"

length=180  # seconds; every frequency and swell below is a multiple of 1/180 Hz
rate=44100
encode=(-c:a libmp3lame -b:a 80k)

# The drone: a soft open fifth on A with its octave and a just third, two voices a quarter hertz
# apart for a slow chorus, each swelling at its own slow pace.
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
  -f lavfi -i "aevalsrc=${left}|${right}:s=${rate}:d=${length}" \
  "${encode[@]}" 22.mp3

# seamless NAME FADE SOURCE SHAPE: a stereo loop of the noise that the filter graph SOURCE makes
# (it is run for length + FADE seconds and must end in [src]), shaped by the per-sample
# expressions SHAPE (aeval, val(0) and val(1) the two channels) whose swells divide the length.
# The first FADE seconds are an equal-power cross-fade from the seconds just after the end into
# the beginning, so the last sample leads into the first as it would into the next.
seamless() {
  local name=$1 fade=$2 source=$3 shape=$4
  ffmpeg -hide_banner -loglevel error -y -filter_complex "
    ${source};
    [src]asplit=3[a][b][c];
    [a]atrim=0:${fade},asetpts=PTS-STARTPTS,afade=t=in:d=${fade}:curve=qsin[head];
    [b]atrim=${length}:$((length + fade)),asetpts=PTS-STARTPTS,
       afade=t=out:d=${fade}:curve=qsin[tail];
    [head][tail]amix=inputs=2:normalize=0[joint];
    [c]atrim=${fade}:${length},asetpts=PTS-STARTPTS[body];
    [joint][body]concat=n=2:v=0:a=1,aeval=${shape}:c=stereo[out]" \
    -map "[out]" "${encode[@]}" "$name"
}

# noise CHANNEL COLOUR SEED FILTERS: one channel of noise for length + 6 seconds, filtered.
noise() {
  printf 'anoisesrc=c=%s:seed=%s:r=%s:a=1:d=%s,%s[%s]' "$2" "$3" "$rate" "$((length + 6))" "$4" "$1"
}

# Rain: a close hiss of small drops, a patter of single drops in each ear, and the low rush of
# rain further off. The hiss rises and falls a little as gusts pass.
rain="$(noise h1 pink 11 'highpass=f=900,lowpass=f=7000,volume=0.16');"
rain+="$(noise h2 pink 12 'highpass=f=900,lowpass=f=7000,volume=0.16');"
rain+="$(noise d1 velvet 13 'highpass=f=2500,lowpass=f=9000,volume=0.05');"
rain+="$(noise d2 velvet 14 'highpass=f=2500,lowpass=f=9000,volume=0.05');"
rain+="$(noise r1 brown 15 'lowpass=f=500,volume=0.30');"
rain+="$(noise r2 brown 16 'lowpass=f=500,volume=0.30');"
rain+='[h1][d1][r1]amix=inputs=3:normalize=0[left];[h2][d2][r2]amix=inputs=3:normalize=0[right];'
rain+='[left][right]join=inputs=2:channel_layout=stereo[src]'
gust='(0.82+0.12*sin(2*PI*t/36)+0.06*sin(2*PI*t/20+1))'
seamless rain.mp3 6 "$rain" "val(0)*${gust}|val(1)*(1.64-${gust})"

# Waves: a dark roll of water under a brighter wash that breaks at each crest. The waves on the
# left come every 12 seconds, on the right every 15, so they meet and part again.
waves="$(noise w1 brown 21 'lowpass=f=700,volume=0.40');"
waves+="$(noise w2 brown 22 'lowpass=f=700,volume=0.40');"
waves+="$(noise f1 pink 23 'highpass=f=700,lowpass=f=4500,volume=0.16');"
waves+="$(noise f2 pink 24 'highpass=f=700,lowpass=f=4500,volume=0.16');"
waves+='[w1][w2]join=inputs=2:channel_layout=stereo[roll];'
waves+='[f1][f2]join=inputs=2:channel_layout=stereo[wash];'
waves+='[roll][wash]amerge=inputs=2[src]'
# A swell rises quickly and falls back slowly: the crest of 0.5 - 0.5 cos, pushed early.
swell() { echo "pow(0.5-0.5*cos(2*PI*t/$1+0.6*sin(2*PI*t/$1))\\,$2)"; }
seamless waves.mp3 6 "$waves" \
  "val(0)*(0.25+0.75*$(swell 12 1))+val(2)*(0.1+0.9*$(swell 12 3))|\
val(1)*(0.25+0.75*$(swell 15 1))+val(3)*(0.1+0.9*$(swell 15 3))"

# Bowls: eight strikes, each a bowl's partials (1, 2.76 and 5.4 times its note, the lowest
# beating slowly against a twin) dying away over half a minute. Time since a strike is taken
# modulo the length, so a bowl struck near the end rings on into the beginning.
bowl() {  # bowl START NOTE LEFT RIGHT: one strike, as the two channels' terms
  local u="mod(t-$1+${length}\,${length})"
  local ring="min($u*40\,1)*(0.55*sin(2*PI*$2*$u)*exp(-0.09*$u)"
  ring+="+0.35*sin(2*PI*($2+0.6)*$u)*exp(-0.09*$u)"
  ring+="+0.22*sin(2*PI*$2*2.76*$u)*exp(-0.2*$u)+0.10*sin(2*PI*$2*5.4*$u)*exp(-0.45*$u))"
  printf '%s|%s' "+$3*$ring" "+$4*$ring"
}
strikes=(
  "2 196.0 0.14 0.08" "24 261.6 0.08 0.14" "45 220.0 0.12 0.10" "68 174.6 0.10 0.12"
  "90 196.0 0.08 0.14" "113 293.7 0.12 0.08" "135 220.0 0.10 0.12" "158 146.8 0.14 0.10"
)
left='0'
right='0'
for strike in "${strikes[@]}"; do
  # shellcheck disable=SC2086
  terms=$(bowl $strike)
  left+=${terms%%|*}
  right+=${terms#*|}
done
# Under the bowls a low hum of the lowest note, a whole number of cycles in the length.
hum='0.045*sin(2*PI*73.4*t)*(0.7+0.3*sin(2*PI*t/45))'
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "aevalsrc=${left}+${hum}|${right}+${hum}:s=${rate}:d=${length}" \
  "${encode[@]}" bowls.mp3
