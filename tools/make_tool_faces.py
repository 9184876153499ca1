#!/usr/bin/env python3
"""Draws the tool-bar button faces: raised, pressed and disabled states.

Every face is a whole 32 x 32 button, because the tool bar copies the bitmap
as it is and draws no border of its own. Each picture is drawn once on a
transparent layer and then framed three ways:
  raised   - white highlight top/left, two-pixel dark shadow bottom/right;
  pressed  - dark line top/left, no highlight, picture moved 1 px right/down;
  disabled - only the picture's lines and silhouette, in grey with a white
             etch below-right, the look of an unavailable button.
"""

import math

import bmpio
import raster

SIZE = 32

PALETTE = [
    (0x00, 0x00, 0x00),  # 0 black
    (0xFF, 0xFF, 0xFF),  # 1 white
    (0xC0, 0xC0, 0xC0),  # 2 light grey (button face)
    (0x80, 0x80, 0x80),  # 3 dark grey (shadow)
    (0xFF, 0x00, 0x00),  # 4 red
    (0x00, 0x90, 0x00),  # 5 green
    (0x00, 0x00, 0xFF),  # 6 blue
    (0xFF, 0xFF, 0x00),  # 7 yellow
    (0x00, 0x00, 0x80),  # 8 navy
    (0xA0, 0x5A, 0x20),  # 9 brown
    (0x60, 0x30, 0x10),  # 10 dark brown
    (0xFF, 0x99, 0xBB),  # 11 pink
    (0xD0, 0x98, 0x00),  # 12 dark yellow
    (0xA8, 0xD8, 0xFF),  # 13 pale blue (glass)
    (0x90, 0x00, 0x00),  # 14 dark red
    (0xFF, 0xD8, 0xA0),  # 15 bare wood
]
BLACK, WHITE, FACE, SHADOW, RED, GREEN, BLUE, YELLOW, NAVY, BROWN, DARK_BROWN, PINK, \
    DARK_YELLOW, GLASS, DARK_RED, WOOD = range(16)


def bar(layer, a, b, half, colour, outline=BLACK):
    """A straight band from a to b, half-width `half`, square ends, outlined."""
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    nx, ny = -uy, ux

    def quad(h, extend):
        sx, sy = ax - ux * extend, ay - uy * extend
        ex, ey = bx + ux * extend, by + uy * extend
        return [(sx + nx * h, sy + ny * h), (ex + nx * h, ey + ny * h),
                (ex - nx * h, ey - ny * h), (sx - nx * h, sy - ny * h)]

    if outline is not None:
        layer.polygon(quad(half + 1, 1), outline)
    layer.polygon(quad(half, 0), colour)


def outlined_disc(layer, cx, cy, r, colour):
    # Radii just short of whole pixels avoid one-pixel nubs at the four poles.
    layer.disc(cx, cy, r + 0.7, BLACK)
    layer.disc(cx, cy, r - 0.3, colour)


def arc(layer, cx, cy, r, start_deg, end_deg, width, colour):
    steps = 12
    pts = [(cx + r * math.cos(math.radians(start_deg + (end_deg - start_deg) * i / steps)),
            cy + r * math.sin(math.radians(start_deg + (end_deg - start_deg) * i / steps)))
           for i in range(steps + 1)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        layer.line(x0, y0, x1, y1, width, colour)


def glyphs(layer, text, colour, x, y, size=15):
    mask = bmpio.glyph_mask(text, "DejaVuSans-Bold.ttf", size)
    layer.paint_mask(mask, colour, x, y)
    return len(mask[0]), len(mask)


# --- pictures -------------------------------------------------------------

def cabinet(layer):
    layer.rect(8, 4, 24, 28, BLACK)
    layer.rect(9, 5, 23, 27, BLUE)
    layer.rect(9, 5, 10, 27, NAVY)
    for top in (7, 17):
        layer.rect(11, top, 22, top + 8, BLACK)
        layer.rect(12, top + 1, 21, top + 7, FACE)
        layer.rect(12, top + 1, 21, top + 2, WHITE)
        layer.rect(14, top + 3, 19, top + 4, WHITE)  # label card
        layer.rect(14, top + 5, 19, top + 6, BLACK)  # handle


def face(layer, smiling):
    outlined_disc(layer, 15.5, 15.5, 11, YELLOW)
    layer.ellipse(12, 12.5, 1.6, 2.3, BLACK)
    layer.ellipse(19, 12.5, 1.6, 2.3, BLACK)
    if smiling:
        arc(layer, 15.5, 15.5, 6.5, 25, 155, 1.8, BLACK)
    else:
        arc(layer, 15.5, 26.5, 6.5, 235, 305, 1.8, BLACK)


def rubber_pencil(layer):
    # Seen from its blunt end: a yellow body, a metal band, a pink eraser.
    bar(layer, (6.5, 24.5), (16.5, 14.5), 3.8, YELLOW)
    layer.line(8.6, 25, 17.6, 16, 1.2, DARK_YELLOW)
    bar(layer, (16.5, 14.5), (19.5, 11.5), 3.8, FACE)
    layer.line(17, 14, 19, 12, 1.1, SHADOW)
    bar(layer, (19.5, 11.5), (23.5, 7.5), 3.8, PINK)


def numbers(layer):
    glyphs(layer, "1", RED, 5, 15)
    glyphs(layer, "2", BLUE, 12, 10)
    glyphs(layer, "3", GREEN, 20, 5)


def letters(layer):
    glyphs(layer, "A", RED, 2, 15)
    glyphs(layer, "B", BLUE, 12, 10)
    glyphs(layer, "C", GREEN, 20, 5)


def shapes(layer):
    layer.polygon([(3.5, 16.5), (10, 4), (16.5, 16.5)], BLACK)
    layer.polygon([(5.6, 15.3), (10, 6.6), (14.4, 15.3)], RED)
    layer.rect(17, 5, 28, 16, BLACK)
    layer.rect(18, 6, 27, 15, BLUE)
    outlined_disc(layer, 15.5, 22, 5.5, GREEN)


def discs(layer):
    outlined_disc(layer, 11.5, 11.5, 6.5, RED)
    outlined_disc(layer, 19.5, 11.5, 6.5, GREEN)
    outlined_disc(layer, 15.5, 19, 6.5, BLUE)


def bell(layer):
    profile = [(0, 2.5), (2, 4.2), (5, 5.2), (9, 6.2), (12, 7.6), (14, 9.8), (15.5, 11)]
    top = 6
    left = [(15.5 - w, top + dy) for dy, w in profile]
    right = [(15.5 + w, top + dy) for dy, w in reversed(profile)]
    shape = left + right
    layer.disc(15.5, 5, 2.4, BLACK)
    layer.disc(15.5, 5, 1.3, BROWN)
    layer.disc(15.5, 23.2, 3, BLACK)
    layer.disc(15.5, 23.2, 2, DARK_BROWN)
    grown = [(15.5 + (x - 15.5) * 1.1 + (0.8 if x > 15.5 else -0.8), y) for x, y in shape]
    grown[0] = (grown[0][0], grown[0][1] - 1)
    grown[-1] = (grown[-1][0], grown[-1][1] - 1)
    grown[len(left) - 1] = (grown[len(left) - 1][0], grown[len(left) - 1][1] + 1)
    grown[len(left)] = (grown[len(left)][0], grown[len(left)][1] + 1)
    layer.polygon(grown, BLACK)
    layer.polygon(shape, BROWN)
    layer.rect(5, 19, 27, 21, DARK_BROWN)  # the lip
    layer.rect(6, 19, 26, 20, BROWN)
    layer.line(12, 10, 9.5, 17, 1.5, WOOD)  # gleam


def magnifier(layer, plus):
    bar(layer, (19.5, 19.5), (26, 26), 2.2, DARK_BROWN)
    layer.disc(13, 13, 9.2, BLACK)
    layer.disc(13, 13, 6.6, GLASS)
    layer.rect(9, 12, 17, 14, BLACK)
    if plus:
        layer.rect(12, 9, 14, 17, BLACK)
    layer.line(9, 10.2, 10.5, 8.7, 1.2, WHITE)


def drawing_pencil(layer):
    # Pointing lower left, like the pencil cursor.
    ux, uy = math.sqrt(0.5), -math.sqrt(0.5)  # along the pencil, towards its end
    nx, ny = -uy, ux
    base, half = (10.5, 19.5), 3.6
    bar(layer, base, (20.5, 9.5), half, BLACK)
    layer.line(11.6, 20.2, 21.2, 10.6, 1.2, SHADOW)
    bar(layer, (20.5, 9.5), (23.5, 6.5), half, RED)
    layer.line(21.3, 10, 23.8, 7.5, 1.0, DARK_RED)

    def along(t, s):
        return (base[0] + ux * t + nx * s, base[1] + uy * t + ny * s)

    # The sharpened wood and the lead at the tip.
    layer.polygon([along(0.5, half + 1), along(-8.2, 0), along(0.5, -half - 1)], BLACK)
    layer.polygon([along(0, half - 0.2), along(-6.6, 0), along(0, -half + 0.2)], WOOD)
    layer.polygon([along(-4.2, 1.8), along(-8.2, 0), along(-4.2, -1.8)], BLACK)


# --- framing --------------------------------------------------------------

def frame(pressed):
    c = raster.Canvas(SIZE, SIZE, FACE)
    last = SIZE - 1
    for i in range(SIZE):
        for x, y in ((i, 0), (i, last), (0, i), (last, i)):
            c.set(x, y, BLACK)
    if pressed:
        c.rect(1, 1, last, 2, SHADOW)
        c.rect(1, 1, 2, last, SHADOW)
    else:
        c.rect(1, 1, last - 2, 2, WHITE)
        c.rect(1, 1, 2, last - 2, WHITE)
        c.rect(last - 2, 1, last, last, SHADOW)
        c.rect(1, last - 2, last, last, SHADOW)
    return c


def compose(picture, pressed=False, disabled=False):
    c = frame(pressed)
    shift = 1 if pressed else 0
    layer = picture.px
    inside = [[v is not None for v in row] for row in layer]
    if disabled:
        edge = raster.edge(inside)
        lines = [[edge[y][x] or layer[y][x] == BLACK for x in range(SIZE)] for y in range(SIZE)]
        # White etch first, then grey lines over it.
        for y in range(SIZE):
            for x in range(SIZE):
                if lines[y][x]:
                    c.set(x + 1, y + 1, WHITE)
        for y in range(SIZE):
            for x in range(SIZE):
                if lines[y][x]:
                    c.set(x, y, SHADOW)
        return c
    for y in range(SIZE):
        for x in range(SIZE):
            if inside[y][x]:
                c.set(x + shift, y + shift, layer[y][x])
    return c


def picture(draw, *args):
    layer = raster.Canvas(SIZE, SIZE, None)
    draw(layer, *args)
    # Keep the picture clear of the frame and the shadow.
    for y in range(SIZE):
        for x in range(SIZE):
            if layer.px[y][x] is not None and not (2 <= x <= 28 and 2 <= y <= 28):
                raise SystemExit("picture %s spills onto the frame at (%d, %d)"
                                 % (draw.__name__, x, y))
    return layer


def faces():
    """(id, canvas) for every face the tool bar uses."""
    out = []

    def triple(first_id, pic, pressed_pic=None, disabled_pic=None, has_disabled=True):
        out.append((first_id, compose(pic)))
        out.append((first_id + 1, compose(pressed_pic or pic, pressed=True)))
        if has_disabled:
            out.append((first_id + 2, compose(disabled_pic or pic, disabled=True)))

    triple(1100, picture(cabinet))
    smile = picture(face, True)
    triple(1103, picture(face, False), pressed_pic=smile, disabled_pic=smile)
    triple(1106, picture(rubber_pencil))
    triple(1109, picture(numbers), has_disabled=False)
    triple(1112, picture(letters), has_disabled=False)
    triple(1115, picture(shapes), has_disabled=False)
    triple(1118, picture(discs), has_disabled=False)
    triple(1121, picture(bell), has_disabled=False)
    triple(1124, picture(magnifier, True))
    triple(1127, picture(magnifier, False))
    triple(1130, picture(drawing_pencil), has_disabled=False)
    return out


def main():
    for face_id, canvas in faces():
        bmpio.write_bmp4(bmpio.repo_path("src", "resources", "bitmaps", "%d.bmp" % face_id),
                         canvas.px, PALETTE)


if __name__ == "__main__":
    main()
