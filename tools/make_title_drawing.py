#!/usr/bin/env python3
"""Draws the start-up picture: "HAPPY" over "CRAYON" in outlined letters.

Each letter is a white face inside a closed black outline, with a solid black
shadow down and to the right. The eleven numbered points of the start-up
drawing are fixed, so the letters are placed around them by a search: every
letter may slide along its row and bob up or down a little, and the layout
that keeps the spacing even and each point's label well inside its letter's
face wins. A label is as wide as its digits and a label height high, centred
on its point, and the labels are drawn bold, so each digit is allowed a bold
digit's width. Every letter, its shadow included, lies wholly inside the
picture. The result is checked with a flood fill before it is written.
"""

import sys

import bmpio
import raster

WIDTH, HEIGHT = 528, 225
BLACK, WHITE = 0, 15

FONT = "DejaVuSans-Bold.ttf"
FATTEN = 7.0       # extra weight on the font's strokes, so faces hold their labels
COUNTER_GROWTH = 3 # and the little they grow into the holes of A, O, P and R
OUTLINE = 2.0      # outline thickness
SHADOW = (2, 4)    # shadow offset, right and down; the last letter's point is 10 pixels
                   # from the right edge, so the shadow may only stick out a little there
LABEL_HEIGHT = 16  # the start-up drawing's label font height
DIGIT_WIDTH = 10   # a bold digit at that height, rounded up
MIN_ROOM = 1       # white pixels at least between a label's box and the outline
GOOD_ROOM = 6      # more room than this earns nothing more
BOB = 10           # how far a letter may move up or down from its row's top
MIN_GAP = 6        # white between a letter's outline and the next one's
GAP_WEIGHT = 0.05  # how much even spacing counts against room round the labels

# Per row: the word, the points its letters must hold (left to right) with
# their numbers, the row's top edge, the font size and how much taller than
# the font the letters are drawn. Six letters share the second row, so they
# are narrower and stretched to fill the picture's height.
ROWS = [
    ("HAPPY", [(47, 52, 1), (155, 66, 2), (265, 41, 3), (334, 80, 4), (464, 72, 1)], 5, 100, 1.1),
    ("CRAYON", [(62, 160, 7), (138, 161, 10), (241, 156, 9), (318, 161, 8), (418, 157, 5),
                (518, 157, 6)], 116, 78, 1.3),
]
MARKERS = [(47, 52, 1), (464, 72, 1), (155, 66, 2), (265, 41, 3), (334, 80, 4),
           (62, 160, 7), (138, 161, 10), (241, 156, 9), (318, 161, 8), (418, 157, 5),
           (518, 157, 6)]


def label_box(x, y, number):
    """The box (left, top, right, bottom; right and bottom exclusive) of a label."""
    width = DIGIT_WIDTH * len(str(number))
    left, top = x - width // 2, y - LABEL_HEIGHT // 2
    return left, top, left + width, top + LABEL_HEIGHT


class Letter:
    def __init__(self, char, pointsize, stretch):
        glyph = bmpio.glyph_mask(char, FONT, pointsize)
        glyph = [glyph[int(y / stretch)] for y in range(round(len(glyph) * stretch))]
        shape = raster.dilate(glyph, FATTEN)
        # The strokes grow less into the counters of A, O, P and R than outwards,
        # so the letters keep their holes and read as letters.
        grown = int(FATTEN)
        holes = raster.erode(padded(counters(glyph), grown), COUNTER_GROWTH)
        shape = [[on and not hole for on, hole in zip(row, hole_row)]
                 for row, hole_row in zip(shape, holes)]
        self.char = char
        self.shape = shape
        self.face = raster.erode(shape, OUTLINE)
        self.height, self.width = len(shape), len(shape[0])
        self.room = square_depth(self.face)


def counters(glyph):
    """The holes of a glyph: the background it encloses."""
    h, w = len(glyph), len(glyph[0])
    labels, _ = raster.flood_regions(glyph, False)
    outside = {labels[y][x] for y in range(h) for x in (0, w - 1)}
    outside |= {labels[y][x] for x in range(w) for y in (0, h - 1)}
    return [[not glyph[y][x] and labels[y][x] not in outside for x in range(w)]
            for y in range(h)]


def padded(mask, border):
    """The mask with `border` empty pixels added on every side."""
    width = len(mask[0]) + 2 * border
    empty = [[False] * width for _ in range(border)]
    return empty + [[False] * border + row + [False] * border for row in mask] + \
        [list(row) for row in empty]


def square_depth(mask):
    """For each pixel, how far the square around it may grow and stay inside the
    mask: 0 outside, 1 on the mask's edge, n where the (2n - 1)-square fits."""
    h, w = len(mask), len(mask[0])
    d = [[h + w if mask[y][x] else 0 for x in range(w)] for y in range(h)]

    def at(x, y):
        return d[y][x] if 0 <= x < w and 0 <= y < h else 0

    for y in range(h):
        for x in range(w):
            if d[y][x]:
                d[y][x] = min(d[y][x], at(x - 1, y) + 1, at(x, y - 1) + 1,
                              at(x - 1, y - 1) + 1, at(x + 1, y - 1) + 1)
    for y in reversed(range(h)):
        for x in reversed(range(w)):
            if d[y][x]:
                d[y][x] = min(d[y][x], at(x + 1, y) + 1, at(x, y + 1) + 1,
                              at(x + 1, y + 1) + 1, at(x - 1, y + 1) + 1)
    return d


def room_at(letter, box, x, y):
    """White pixels between the box and the outline, the letter's top-left at
    (x, y); -1 where the box is not wholly in the face."""
    left, top, right, bottom = box[0] - x, box[1] - y, box[2] - x, box[3] - y
    if left < 0 or top < 0 or right > letter.width or bottom > letter.height:
        return -1
    return min(min(row[left:right]) for row in letter.room[top:bottom]) - 1


def candidate_positions(letter, marker, row_top):
    """For each left edge x, the best top y: most room round the label, least bobbing."""
    box = label_box(*marker)
    best = {}
    for x in range(1, WIDTH - SHADOW[0] - letter.width + 1):
        if not x <= box[0] and box[2] <= x + letter.width:
            continue
        options = []
        for y in range(max(1, row_top - BOB), row_top + BOB + 1):
            if y + letter.height + SHADOW[1] > HEIGHT:
                break
            room = room_at(letter, box, x, y)
            if room >= MIN_ROOM:
                options.append((abs(y - row_top) * 1.0 - 6.0 * min(room, GOOD_ROOM), y))
        if options:
            best[x] = min(options)
    return best


def layout_row(letters, markers, row_top):
    """Dynamic programme over left edges: even gaps, roomy labels, little bobbing."""
    candidates = [candidate_positions(l, m, row_top) for l, m in zip(letters, markers)]
    for letter, cands in zip(letters, candidates):
        if not cands:
            sys.exit("no place for letter %s round its label" % letter.char)
    best_plan = None
    for target_gap in range(MIN_GAP, 40):
        prev = {x: (c[0], None) for x, c in candidates[0].items()}
        trail = [prev]
        for i in range(1, len(letters)):
            cur = {}
            for x, (own, _) in candidates[i].items():
                choice = None
                for px, (cost, _) in prev.items():
                    gap = x - (px + letters[i - 1].width)
                    if gap < MIN_GAP:
                        continue
                    total = cost + own + GAP_WEIGHT * (gap - target_gap) ** 2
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
        sys.exit("the letters do not fit their labels")
    xs = best_plan[1]
    return [(x, candidates[i][x][1]) for i, x in enumerate(xs)]


def draw():
    canvas = raster.Canvas(WIDTH, HEIGHT, WHITE)
    placed = []
    for word, markers, row_top, pointsize, stretch in ROWS:
        letters = [Letter(c, pointsize, stretch) for c in word]
        for letter, pos in zip(letters, layout_row(letters, markers, row_top)):
            placed.append((letter, pos))
    for letter, (x, y) in placed:
        if x < 1 or y < 1 or x + letter.width + SHADOW[0] > WIDTH \
                or y + letter.height + SHADOW[1] > HEIGHT:
            sys.exit("letter %s does not fit the picture" % letter.char)
        canvas.paint_mask(letter.shape, BLACK, x + SHADOW[0], y + SHADOW[1])
    for letter, (x, y) in placed:
        canvas.paint_mask(letter.shape, BLACK, x, y)
        canvas.paint_mask(letter.face, WHITE, x, y)
    return canvas


def verify(canvas):
    labels, _ = raster.flood_regions(canvas.px, WHITE)
    border = set()
    for x in range(WIDTH):
        border.update((labels[0][x], labels[HEIGHT - 1][x]))
    for y in range(HEIGHT):
        border.update((labels[y][0], labels[y][WIDTH - 1]))
    seen = {}
    for x, y, number in MARKERS:
        label = labels[y][x]
        if canvas.px[y][x] != WHITE or label in border:
            sys.exit("point (%d, %d) is not inside a letter" % (x, y))
        if label in seen:
            sys.exit("points %s and (%d, %d) share an area" % (seen[label], x, y))
        seen[label] = (x, y)
        left, top, right, bottom = label_box(x, y, number)
        for by in range(top - MIN_ROOM, bottom + MIN_ROOM):
            for bx in range(left - MIN_ROOM, right + MIN_ROOM):
                if labels[by][bx] != label:
                    sys.exit("the label at (%d, %d) has no room" % (x, y))


def main():
    canvas = draw()
    verify(canvas)
    bmpio.write_bmp4(bmpio.repo_path("src", "resources", "bitmaps", "300.bmp"), canvas.px)


if __name__ == "__main__":
    main()
