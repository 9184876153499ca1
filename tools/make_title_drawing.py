#!/usr/bin/env python3
"""Draws the start-up picture: "HAPPY" over "CRAYON" in outlined letters.

Each letter is a white face inside a closed black outline, with a solid black
shadow down and to the right. The eleven numbered points of the start-up
drawing must each fall inside a different letter face, so the letters are
placed by a search: every letter may slide along its row and bob up or down a
little, and the layout that keeps the spacing even and each point well inside
its stroke wins. The result is checked with a flood fill before it is written.
"""

import sys

import bmpio
import raster

WIDTH, HEIGHT = 528, 225
BLACK, WHITE = 0, 15

FONT = "DejaVuSans-Bold.ttf"
FATTEN = 3.0       # extra weight on the font's strokes, so faces are big enough to hit
OUTLINE = 3.0      # outline thickness, thick enough that no diagonal gap can leak a fill
SHADOW = 5         # shadow offset, down and right
MIN_DEPTH = 4      # a point must lie at least this far inside its face
EDGE_MARGIN = 1

# Per row: the word, the points its letters must hold (left to right), the
# row's top edge and the font size.
ROWS = [
    ("HAPPY", [(47, 52), (155, 66), (265, 41), (334, 80), (464, 72)], 12, 104),
    ("CRAYON", [(62, 160), (138, 161), (241, 156), (318, 161), (418, 157), (518, 157)], 130, 92),
]
MARKERS = [(47, 52), (464, 72), (155, 66), (265, 41), (334, 80),
           (62, 160), (138, 161), (241, 156), (318, 161), (418, 157), (518, 157)]
BOB = 10  # how far a letter may move up or down from its row's top


class Letter:
    def __init__(self, char, pointsize):
        glyph = raster.dilate(bmpio.glyph_mask(char, FONT, pointsize), FATTEN)
        self.char = char
        self.shape = glyph
        self.face = raster.erode(glyph, OUTLINE)
        self.height, self.width = len(glyph), len(glyph[0])
        self.depth = chamfer_depth(self.face)


def chamfer_depth(mask):
    """Approximate distance (pixels) from each mask pixel to the nearest pixel outside."""
    h, w = len(mask), len(mask[0])
    big = 10 ** 6
    d = [[big if mask[y][x] else 0 for x in range(w)] for y in range(h)]

    def at(x, y):
        return d[y][x] if 0 <= x < w and 0 <= y < h else 0

    for y in range(h):
        for x in range(w):
            if d[y][x]:
                d[y][x] = min(d[y][x], at(x - 1, y) + 3, at(x, y - 1) + 3,
                              at(x - 1, y - 1) + 4, at(x + 1, y - 1) + 4)
    for y in reversed(range(h)):
        for x in reversed(range(w)):
            if d[y][x]:
                d[y][x] = min(d[y][x], at(x + 1, y) + 3, at(x, y + 1) + 3,
                              at(x + 1, y + 1) + 4, at(x - 1, y + 1) + 4)
    return [[v / 3.0 for v in row] for row in d]


def candidate_positions(letter, point, row_top):
    """For each left edge x, the best top y that puts the point deep in the face."""
    px, py = point
    best = {}
    for x in range(EDGE_MARGIN, WIDTH - EDGE_MARGIN - letter.width + 1):
        lx = px - x
        if not 0 <= lx < letter.width:
            continue
        options = []
        for y in range(row_top - BOB, row_top + BOB + 1):
            ly = py - y
            if y < EDGE_MARGIN or y + letter.height + EDGE_MARGIN > HEIGHT:
                continue
            if 0 <= ly < letter.height and letter.depth[ly][lx] >= MIN_DEPTH:
                depth = 1.5 * min(letter.depth[ly][lx], 12.0)
                options.append((abs(y - row_top) * 0.4 - depth, y))
        if options:
            best[x] = min(options)
    return best


def layout_row(letters, points, row_top):
    """Dynamic programme over left edges: even gaps, points deep inside, little bobbing."""
    candidates = [candidate_positions(l, p, row_top) for l, p in zip(letters, points)]
    for letter, cands in zip(letters, candidates):
        if not cands:
            sys.exit("no place for letter %s on its point" % letter.char)
    best_plan = None
    for target_gap in range(SHADOW + 2, 40):
        # cost[x] for the current letter, with back-pointers
        prev = {x: (c[0], None) for x, c in candidates[0].items()}
        trail = [prev]
        for i in range(1, len(letters)):
            cur = {}
            for x, (own, _) in candidates[i].items():
                choice = None
                for px, (cost, _) in prev.items():
                    gap = x - (px + letters[i - 1].width)
                    if gap < SHADOW + 2:
                        continue
                    total = cost + own + 0.05 * (gap - target_gap) ** 2
                    if choice is None or total < choice[0]:
                        choice = (total, px)
                if choice:
                    cur[x] = choice
            prev = cur
            trail.append(cur)
        if not prev:
            continue
        end_x = min(prev, key=lambda x: prev[x][0])
        total = prev[end_x][0]
        if best_plan is None or total < best_plan[0]:
            xs = [end_x]
            for i in range(len(letters) - 1, 0, -1):
                xs.append(trail[i][xs[-1]][1])
            xs.reverse()
            best_plan = (total, xs)
    if best_plan is None:
        sys.exit("the letters do not fit their points")
    xs = best_plan[1]
    return [(x, candidates[i][x][1]) for i, x in enumerate(xs)]


def draw():
    canvas = raster.Canvas(WIDTH, HEIGHT, WHITE)
    placed = []
    for word, points, row_top, pointsize in ROWS:
        letters = [Letter(c, pointsize) for c in word]
        for letter, pos in zip(letters, layout_row(letters, points, row_top)):
            placed.append((letter, pos))
    for letter, (x, y) in placed:
        canvas.paint_mask(letter.shape, BLACK, x + SHADOW, y + SHADOW)
    for letter, (x, y) in placed:
        canvas.paint_mask(letter.shape, BLACK, x, y)
        canvas.paint_mask(letter.face, WHITE, x, y)
    return canvas


def verify(canvas):
    labels, _ = raster.flood_regions(canvas.px, WHITE)
    sizes = {}
    for row in labels:
        for label in row:
            sizes[label] = sizes.get(label, 0) + 1
    border = set()
    for x in range(WIDTH):
        border.update((labels[0][x], labels[HEIGHT - 1][x]))
    for y in range(HEIGHT):
        border.update((labels[y][0], labels[y][WIDTH - 1]))
    seen = {}
    for x, y in MARKERS:
        if canvas.px[y][x] != WHITE:
            sys.exit("point (%d, %d) is not white" % (x, y))
        label = labels[y][x]
        if label in border:
            sys.exit("point (%d, %d) is in an area open to the background" % (x, y))
        if label in seen:
            sys.exit("points %s and (%d, %d) share an area" % (seen[label], x, y))
        if sizes[label] < 400:
            sys.exit("point (%d, %d) is in a tiny area (%d pixels)" % (x, y, sizes[label]))
        seen[label] = (x, y)


def main():
    canvas = draw()
    verify(canvas)
    bmpio.write_bmp4(bmpio.repo_path("src", "resources", "bitmaps", "300.bmp"), canvas.px)


if __name__ == "__main__":
    main()
