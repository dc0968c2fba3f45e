#!/usr/bin/env python3
"""Draws the window skin's pictures: deep blue with silver edges.

Run from anywhere: python3 make_skin.py (needs python3-pil). The pictures are written beside
this script. Their sizes and cell layouts are what the skin engine reads:
  caption.png   350 x 32  left end = columns 0-249, middle = column 251, right end = 251-349
  borders.png    42 x 6   seven 6 x 6 cells: left side, (unused), bottom-left, bottom edge,
                          right side, bottom-right (fixed), bottom-right (resizable)
  close.png, maximize.png, restore.png, minimize.png
                 96 x 16  three 32 x 16 cells: normal, hover, pressed
  command.png    90 x 21  push button
The middle column and the side cells repeat, so every row of the middle column equals the
last column of the left end and every cell edge continues into its neighbour.
"""
import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))

SILVER = (150, 160, 190)
SILVER_LIGHT = (200, 206, 224)
INNER = (44, 55, 106)
DARK = (18, 25, 58)
TOP = (34, 46, 96)
BOTTOM = (13, 18, 46)
SCALE = 4  # shapes are drawn large and reduced, for smooth edges


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def caption_column(y):
    """The middle column: a quiet vertical gradient, a silver top edge, an inner line below."""
    if y == 0:
        return SILVER
    if y == 31:
        return INNER
    return mix(TOP, BOTTOM, (y - 1) / 29)


def caption():
    img = Image.new("RGB", (350, 32))
    px = img.load()
    for x in range(350):
        for y in range(32):
            px[x, y] = caption_column(y)
    # The left end: a soft glow behind the icon and title, gone by the end of the left end.
    for x in range(250):
        glow = max(0.0, 1.0 - x / 230) ** 2 * 0.35
        for y in range(1, 31):
            px[x, y] = mix(caption_column(y), SILVER, glow * (1 - abs(y - 15.5) / 16))
        # A silver hairline under the title, fading out towards the middle.
        px[x, 28] = mix(caption_column(28), SILVER, max(0.0, 1.0 - x / 240) * 0.6)
    # Outer edges and the corners where the sides begin.
    for y in range(32):
        px[0, y] = SILVER
        px[349, y] = SILVER
    for x in range(1, 5):
        px[x, 31] = DARK
        px[349 - x, 31] = DARK
    return img


def cell(kind):
    """One 6 x 6 border cell."""
    img = Image.new("RGB", (6, 6), DARK)
    px = img.load()
    for x in range(6):
        for y in range(6):
            if kind == "left":
                px[x, y] = SILVER if x == 0 else INNER if x == 5 else DARK
            elif kind == "right":
                px[x, y] = SILVER if x == 5 else INNER if x == 0 else DARK
            elif kind == "bottom":
                px[x, y] = SILVER if y == 5 else INNER if y == 0 else DARK
            elif kind == "bottom-left":
                px[x, y] = SILVER if x == 0 or y == 5 else INNER if (x, y) == (5, 0) else DARK
            elif kind in ("bottom-right", "grip"):
                px[x, y] = SILVER if x == 5 or y == 5 else INNER if (x, y) == (0, 0) else DARK
    if kind == "grip":
        for x, y in ((3, 1), (1, 3), (3, 3)):
            px[x, y] = SILVER_LIGHT
    return img


def borders():
    img = Image.new("RGB", (42, 6), DARK)
    kinds = ["left", None, "bottom-left", "bottom", "right", "bottom-right", "grip"]
    for i, kind in enumerate(kinds):
        if kind:
            img.paste(cell(kind), (i * 6, 0))
    return img


def rounded_face(width, height, state):
    """A rounded button face with a vertical gradient, drawn large; returns (image, draw)."""
    top, bottom, edge = {
        "normal": ((30, 40, 86), (16, 22, 54), (95, 106, 148)),
        "hover": ((48, 62, 128), (26, 35, 82), (170, 180, 212)),
        "pressed": ((12, 16, 40), (24, 32, 72), (122, 134, 176)),
    }[state]
    w, h = width * SCALE, height * SCALE
    face = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    gradient = Image.new("RGBA", (w, h))
    gd = ImageDraw.Draw(gradient)
    for y in range(h):
        gd.line([(0, y), (w, y)], fill=mix(top, bottom, y / (h - 1)) + (255,))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius=4 * SCALE, fill=255)
    face.paste(gradient, (0, 0), mask)
    draw = ImageDraw.Draw(face)
    draw.rounded_rectangle([0, 0, w - 1, h - 1], radius=4 * SCALE, outline=edge + (255,),
                           width=SCALE)
    return face, draw


def glyph(draw, kind, state, cx, cy):
    """The button's sign around the centre (cx, cy), in large pixels."""
    s = SCALE
    colour = (255, 255, 255, 255) if state == "hover" else SILVER_LIGHT + (255,)
    if state == "pressed":
        cx, cy = cx + s, cy + s
    line = int(1.5 * s)
    if kind == "close":
        r = 3.5 * s
        draw.line([(cx - r, cy - r), (cx + r, cy + r)], fill=colour, width=line)
        draw.line([(cx - r, cy + r), (cx + r, cy - r)], fill=colour, width=line)
    elif kind == "maximize":
        draw.rectangle([cx - 5 * s, cy - 4 * s, cx + 5 * s, cy + 4 * s], outline=colour, width=s)
        draw.rectangle([cx - 5 * s, cy - 4 * s, cx + 5 * s, cy - 3 * s], fill=colour)
    elif kind == "restore":
        draw.rectangle([cx - 2 * s, cy - 5 * s, cx + 5 * s, cy + 1 * s], outline=colour, width=s)
        draw.rectangle([cx - 5 * s, cy - 2 * s, cx + 2 * s, cy + 4 * s], fill=(0, 0, 0, 0))
        draw.rectangle([cx - 5 * s, cy - 2 * s, cx + 2 * s, cy + 4 * s], outline=colour, width=s)
        draw.rectangle([cx - 5 * s, cy - 2 * s, cx + 2 * s, cy - 1 * s], fill=colour)
    elif kind == "minimize":
        draw.rectangle([cx - 4 * s, cy + 2 * s, cx + 4 * s, cy + 4 * s], fill=colour)


def caption_button(kind):
    img = Image.new("RGBA", (96, 16), (0, 0, 0, 0))
    for i, state in enumerate(("normal", "hover", "pressed")):
        face, draw = rounded_face(32, 16, state)
        if kind == "restore":
            # The back window's fill shows through the front one's outline only.
            inner = Image.new("RGBA", face.size, (0, 0, 0, 0))
            glyph(ImageDraw.Draw(inner), kind, state, 16 * SCALE, 8 * SCALE)
            face.alpha_composite(inner)
        else:
            glyph(draw, kind, state, 16 * SCALE, 8 * SCALE)
        img.paste(face.resize((32, 16), Image.LANCZOS), (i * 32, 0))
    return img


def command_button():
    face, _ = rounded_face(90, 21, "normal")
    return face.resize((90, 21), Image.LANCZOS)


def main():
    pictures = {
        "caption.png": caption(),
        "borders.png": borders(),
        "close.png": caption_button("close"),
        "maximize.png": caption_button("maximize"),
        "restore.png": caption_button("restore"),
        "minimize.png": caption_button("minimize"),
        "command.png": command_button(),
    }
    for name, img in pictures.items():
        img.save(os.path.join(HERE, name), optimize=True)


if __name__ == "__main__":
    main()
