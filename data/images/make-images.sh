#!/usr/bin/env bash
# Makes the pictures rituals show with <showimage>, soft light on black, 320 x 320:
#   pentacle.png  a woven pentagram in a ring, drawn in Python below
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

# The pentagram: five straight bands woven over and under one another, the points touching a
# ring. Walking the star from its top point, the band passes over the first band it meets,
# under the next, and so on: ten crossings on one closed path, so the weave alternates all the
# way round. Drawn in Python with the standard library only, as geq cannot weave.
python3 - <<'PENTACLE'
import math
import struct
import zlib

SIZE = 320
CENTRE = SIZE / 2
RING = 132.0  # radius of the ring's middle line
RING_HALF = 3.2
STAR = RING - RING_HALF - 1.5  # the points touch the ring's inner edge
BAND_HALF = 4.2  # half the width of a band
GAP = 2.6  # the dark margin beside a band where it passes over another
SUB = 4  # sub-samples per pixel side, for smooth edges

LIGHT = (214, 220, 244)
GLOW = (70, 86, 150)

points = [
    (CENTRE + STAR * math.cos(math.radians(-90 + 72 * k)),
     CENTRE + STAR * math.sin(math.radians(-90 + 72 * k))) for k in range(5)
]
# Band k joins point k to point k + 2; band k crosses bands k - 1 and k + 1.
bands = [(points[k], points[(k + 2) % 5]) for k in range(5)]


def crossing(a, b):
    """Where bands a and b cross: (t along a, t along b), or None."""
    (p, q), (r, s) = bands[a], bands[b]
    d1 = (q[0] - p[0], q[1] - p[1])
    d2 = (s[0] - r[0], s[1] - r[1])
    det = d1[0] * d2[1] - d1[1] * d2[0]
    if abs(det) < 1e-9:
        return None
    ta = ((r[0] - p[0]) * d2[1] - (r[1] - p[1]) * d2[0]) / det
    tb = ((r[0] - p[0]) * d1[1] - (r[1] - p[1]) * d1[0]) / det
    if 0.01 < ta < 0.99 and 0.01 < tb < 0.99:
        return ta, tb
    return None


# The path 0 -> 2 -> 4 -> 1 -> 3 -> 0 runs along bands 0, 2, 4, 1, 3, each from its start.
over = {}  # frozenset({a, b}) -> the band on top
passes = []
for band in (0, 2, 4, 1, 3):
    met = []
    for other in range(5):
        hit = crossing(band, other) if other != band else None
        if hit:
            met.append((hit[0], other))
    passes.extend((band, other) for _, other in sorted(met))
for i, (band, other) in enumerate(passes):
    if i % 2 == 0:
        over[frozenset((band, other))] = band
assert len(passes) == 10 and len(over) == 5, "the weave must alternate round the star"


def distance(point, band):
    (p, q) = bands[band]
    dx, dy = q[0] - p[0], q[1] - p[1]
    t = ((point[0] - p[0]) * dx + (point[1] - p[1]) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(point[0] - p[0] - t * dx, point[1] - p[1] - t * dy)


def lit(x, y):
    """Whether the sub-sample at (x, y) is on a visible band or the ring."""
    if abs(math.hypot(x - CENTRE, y - CENTRE) - RING) <= RING_HALF:
        return True
    near = [(distance((x, y), b), b) for b in range(5)]
    inside = [b for d, b in near if d <= BAND_HALF]
    if not inside:
        return False
    # Near a crossing the band on top hides the other within its margin.
    close = [b for d, b in near if d <= BAND_HALF + GAP]
    for b in inside:
        hidden = any(
            frozenset((b, c)) in over and over[frozenset((b, c))] == c for c in close if c != b)
        if not hidden:
            return True
    return False


def nearest(x, y):
    d = min(distance((x, y), b) for b in range(5))
    return min(d, abs(math.hypot(x - CENTRE, y - CENTRE) - RING))


rows = []
step = 1.0 / SUB
for py in range(SIZE):
    row = bytearray([0])  # filter type None
    for px in range(SIZE):
        cover = 0
        for sy in range(SUB):
            for sx in range(SUB):
                cover += lit(px + (sx + 0.5) * step, py + (sy + 0.5) * step)
        c = cover / (SUB * SUB)
        g = math.exp(-(nearest(px + 0.5, py + 0.5) / 9.0) ** 2) * 0.55 * (1 - c)
        for channel in range(3):
            row.append(min(255, int(round(LIGHT[channel] * c + GLOW[channel] * g))))
    rows.append(bytes(row))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


png = b"\x89PNG\r\n\x1a\n"
png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
png += chunk(b"IEND", b"")
with open("pentacle.png", "wb") as out:
    out.write(png)
PENTACLE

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
