#!/usr/bin/env python3
"""Draws the canvas cursors: the paint pot, the pencil and the numbers 0..15.

Cursors are black and white on transparency. Every black shape gets a one-pixel
white rim so it stays visible over the black outlines of a drawing. The hot
spots are written to hotspots.txt ("id x y" per line) for the resource loader.
"""

import math

import bmpio
import raster

SIZE = 32
BLACK, WHITE = "k", "w"

# Where each cursor hits, from the top-left corner.
HOT_SPOTS = {
    1000: (21, 18),  # the end of the paint stream
    1001: (13, 9),   # inside the pot
    1002: (8, 22),   # the pencil's tip
}
NUMBER_HOT_SPOTS = [(23, 14), (8, 16), (10, 15), (12, 16), (7, 15), (9, 18), (7, 13), (5, 11),
                    (8, 12), (9, 12), (15, 15), (15, 15), (14, 13), (13, 12), (13, 13), (14, 13)]
for n, spot in enumerate(NUMBER_HOT_SPOTS):
    HOT_SPOTS[1010 + n] = spot


def rimmed(layer):
    """Add a white rim (8-neighbourhood) around everything drawn on the layer."""
    drawn = [[v is not None for v in row] for row in layer.px]
    for y in range(SIZE):
        for x in range(SIZE):
            if drawn[y][x]:
                continue
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    xx, yy = x + dx, y + dy
                    if 0 <= xx < SIZE and 0 <= yy < SIZE and layer.px[yy][xx] == BLACK \
                            and drawn[yy][xx]:
                        layer.px[y][x] = WHITE
    return layer


def paint_pot():
    layer = raster.Canvas(SIZE, SIZE, None)
    # A round can lying tipped to the right: its axis points right and down,
    # the open end (an ellipse full of black paint) faces the stream.
    angle = math.radians(35)
    ux, uy = math.cos(angle), math.sin(angle)
    nx, ny = -uy, ux
    cx, cy, half_len, radius, depth = 10.0, 9.5, 5.5, 5.0, 2.3

    def local(x, y):
        return ((x - cx) * ux + (y - cy) * uy, (x - cx) * nx + (y - cy) * ny)

    def in_can(x, y, grow):
        t, s = local(x, y)
        r = radius + grow
        in_side = -half_len <= t <= half_len and abs(s) <= r
        in_end = ((t + half_len) / (depth + grow)) ** 2 + (s / r) ** 2 <= 1
        in_mouth = ((t - half_len) / (depth + grow)) ** 2 + (s / r) ** 2 <= 1
        return in_side or in_end or in_mouth

    def in_paint(x, y):
        t, s = local(x, y)
        return ((t - half_len) / (depth - 0.7)) ** 2 + (s / (radius - 0.7)) ** 2 <= 1

    layer.fill(lambda x, y: in_can(x, y, 1.0), BLACK)
    layer.fill(lambda x, y: in_can(x, y, 0.0), WHITE)
    layer.fill(lambda x, y: in_paint(x, y), BLACK)
    # A label band round the middle shows the can is round.
    def on_band(x, y):
        t, s = local(x, y)
        if abs(s) > radius:
            return False
        return abs(t - (-2.5 + depth * math.sqrt(1 - (s / radius) ** 2))) < 0.6

    layer.fill(lambda x, y: in_can(x, y, 0.0) and on_band(x, y), BLACK)
    # The stream spills from the lower lip and falls, bending down, to the hot spot.
    sx, sy = cx + ux * (half_len + 1) + nx * (radius - 2), cy + uy * (half_len + 1) + ny * (radius - 2)
    ex, ey = HOT_SPOTS[1000][0] + 0.5, HOT_SPOTS[1000][1] + 0.5
    qx, qy = ex - 0.5, sy - 1.0
    points = []
    for i in range(13):
        t = i / 12
        points.append(((1 - t) ** 2 * sx + 2 * (1 - t) * t * qx + t * t * ex,
                       (1 - t) ** 2 * sy + 2 * (1 - t) * t * qy + t * t * ey))
    for i, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:])):
        layer.line(x0, y0, x1, y1, 3.2 - 1.2 * i / 12, BLACK)
    layer.set(HOT_SPOTS[1000][0], HOT_SPOTS[1000][1], BLACK)
    return rimmed(layer)


def pencil():
    layer = raster.Canvas(SIZE, SIZE, None)
    tip_x, tip_y = HOT_SPOTS[1002][0] + 0.5, HOT_SPOTS[1002][1] + 0.5
    ux, uy = math.sqrt(0.5), -math.sqrt(0.5)  # from the tip towards the end
    nx, ny = -uy, ux
    half = 3.4

    def at(t, s):
        return (tip_x + ux * t + nx * s, tip_y + uy * t + ny * s)

    cone = 6.5
    length = 23.0
    layer.polygon([at(cone - 0.8, half + 1.1), at(length + 1, half + 1.1),
                   at(length + 1, -half - 1.1), at(cone - 0.8, -half - 1.1),
                   at(-0.6, 0)], BLACK)
    layer.polygon([at(cone, half - 0.1), at(length, half - 0.1), at(length, -half + 0.1),
                   at(cone, -half + 0.1), at(2.8, 0)], WHITE)
    # Lines of the body and the band before the end.
    layer.line(*at(cone, 0), *at(length - 4, 0), 1.0, BLACK)
    layer.polygon([at(length - 3.5, half), at(length - 2.3, half), at(length - 2.3, -half),
                   at(length - 3.5, -half)], BLACK)
    layer.polygon([at(cone, half), at(cone + 1, half), at(cone + 1, -half), at(cone, -half)],
                  BLACK)
    layer.set(HOT_SPOTS[1002][0], HOT_SPOTS[1002][1], BLACK)
    return rimmed(layer)


def number(n):
    layer = raster.Canvas(SIZE, SIZE, None)
    text = str(n)
    mask = bmpio.glyph_mask(text, "DejaVuSans-Bold.ttf", 16)
    h, w = len(mask), len(mask[0])
    hx, hy = NUMBER_HOT_SPOTS[n]
    # Centre the digits on the hot spot, kept inside the cursor with room for the rim.
    x = min(max(1, hx - w // 2), SIZE - 1 - w)
    y = min(max(1, hy - h // 2), SIZE - 1 - h)
    layer.paint_mask(mask, BLACK, x, y)
    return rimmed(layer)


def to_rgba(layer):
    colours = {None: (0, 0, 0, 0), BLACK: (0, 0, 0, 255), WHITE: (255, 255, 255, 255)}
    return [[colours[v] for v in row] for row in layer.px]


def main():
    cursors = {1000: paint_pot(), 1002: pencil()}
    cursors[1001] = cursors[1000]
    for n in range(16):
        cursors[1010 + n] = number(n)
    for cursor_id, layer in sorted(cursors.items()):
        hx, hy = HOT_SPOTS[cursor_id]
        if cursor_id < 1010 and layer.px[hy][hx] is None:
            raise SystemExit("hot spot of cursor %d is on a transparent pixel" % cursor_id)
        bmpio.write_png_rgba(bmpio.repo_path("src", "resources", "cursors", "%d.png" % cursor_id),
                             to_rgba(layer))
    with open(bmpio.repo_path("src", "resources", "cursors", "hotspots.txt"), "w") as out:
        for cursor_id in sorted(HOT_SPOTS):
            out.write("%d %d %d\n" % (cursor_id, *HOT_SPOTS[cursor_id]))


if __name__ == "__main__":
    main()
