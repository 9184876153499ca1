#!/usr/bin/env python3
"""Draws the prize ribbon that slides across a finished drawing, and its mask.

301: a yellow rosette marked "1ST" with two blue tails, on black.
302: the mask for the sprite blit: black over the rosette and tails, white
elsewhere. The sprite is drawn by AND-ing the mask and OR-ing the picture, so
the picture must be pure black outside the shape; nothing inside the shape is
pure black, which makes the mask exactly the picture's non-black pixels.
"""

import math
import sys

import bmpio
import raster

WIDTH, HEIGHT = 146, 204
BLACK, OLIVE, NAVY, YELLOW, BLUE, WHITE = 0, 3, 4, 11, 12, 15
CX, CY = 73, 66


def tail(points, canvas):
    canvas.polygon(points, NAVY)
    # The blue inner strip leaves a navy edge of about two pixels.
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    inner = []
    for x, y in points:
        dx, dy = cx - x, cy - y
        d = math.hypot(dx, dy)
        inner.append((x + 2.5 * dx / d, y + 2.5 * dy / d))
    canvas.polygon(inner, BLUE)


def rosette(canvas):
    petals = 14

    def scallop(radius, bump):
        return [(CX + (radius + bump * math.cos(petals * t)) * math.cos(t),
                 CY + (radius + bump * math.cos(petals * t)) * math.sin(t))
                for t in (2 * math.pi * i / 280 for i in range(280))]

    canvas.polygon(scallop(60, 4.5), OLIVE)
    canvas.polygon(scallop(57.5, 4.5), YELLOW)
    # Pleat lines between the petals give the ruffled ring its folds.
    for i in range(petals):
        t = 2 * math.pi * (i + 0.5) / petals
        canvas.line(CX + 44 * math.cos(t), CY + 44 * math.sin(t),
                    CX + 55 * math.cos(t), CY + 55 * math.sin(t), 1.4, OLIVE)
    canvas.disc(CX, CY, 42, OLIVE)
    canvas.disc(CX, CY, 40, YELLOW)
    canvas.ring(CX, CY, 35, 33.6, OLIVE)
    # A small white gleam on the upper left of the badge, clear of the text.
    canvas.line(CX - 22, CY - 26, CX - 13, CY - 31, 2.5, WHITE)

    text = bmpio.glyph_mask("1ST", "DejaVuSans-Bold.ttf", 30)
    th, tw = len(text), len(text[0])
    canvas.paint_mask(text, NAVY, CX - tw // 2, CY - th // 2)


def draw():
    canvas = raster.Canvas(WIDTH, HEIGHT, BLACK)
    tail([(52, 88), (82, 100), (50, 201), (38, 186), (20, 198)], canvas)
    tail([(WIDTH - x, y) for (x, y) in [(52, 88), (82, 100), (50, 201), (38, 186), (20, 198)]],
         canvas)
    rosette(canvas)
    return canvas


def verify(canvas):
    labels, _ = raster.flood_regions(canvas.px, BLACK)
    outside = {labels[0][0]}
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if canvas.px[y][x] == BLACK and labels[y][x] not in outside:
                sys.exit("black pixel inside the rosette at (%d, %d)" % (x, y))
    if any(canvas.px[y][x] != BLACK for y in (0, HEIGHT - 1) for x in range(WIDTH)) \
            and any(canvas.px[y][x] != BLACK for y in range(HEIGHT) for x in (0, WIDTH - 1)):
        sys.exit("the rosette touches two edges of the sprite")


def main():
    canvas = draw()
    verify(canvas)
    bmpio.write_bmp4(bmpio.repo_path("src", "resources", "bitmaps", "301.bmp"), canvas.px)
    mask = [[0 if v != BLACK else 1 for v in row] for row in canvas.px]
    bmpio.write_bmp1(bmpio.repo_path("src", "resources", "bitmaps", "302.bmp"), mask)


if __name__ == "__main__":
    main()
