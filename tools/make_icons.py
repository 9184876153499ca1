#!/usr/bin/env python3
"""Draws the program icon and its two siblings for the About box animation.

Three overlapping discs crossed by a black brush stroke. From one icon to the
next the colours move one place round (top left -> right -> bottom left), so
stepping through 3000, 3001, 3002 makes the discs seem to turn.
"""

import bmpio
import raster

SIZE = 32
RED, YELLOW, BLUE = (255, 0, 0, 255), (255, 255, 0, 255), (0, 0, 255, 255)
BLACK, WHITE = (0, 0, 0, 255), (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

# Disc places: top left, right, bottom left.
PLACES = [(11.0, 11.0), (21.0, 15.5), (12.0, 21.5)]
# The stroke: a white-edged black band from lower left to upper right,
# bulging a little like a flick of a brush.
STROKE = [(3.5, 28.5), (10, 20), (17, 13.5), (24, 8.5), (29, 3.5)]
COLOURS = {
    3000: (RED, YELLOW, BLUE),
    3001: (BLUE, RED, YELLOW),
    3002: (YELLOW, BLUE, RED),
}


def icon(colours):
    canvas = raster.Canvas(SIZE, SIZE, CLEAR)
    for (cx, cy), colour in zip(PLACES, colours):
        canvas.disc(cx, cy, 8.6, BLACK)
        canvas.disc(cx, cy, 7.6, colour)
    for width, colour in ((4.6, WHITE), (2.6, BLACK)):
        for (x0, y0), (x1, y1) in zip(STROKE, STROKE[1:]):
            canvas.line(x0, y0, x1, y1, width, colour)
    return canvas.px


def main():
    for icon_id, colours in COLOURS.items():
        bmpio.write_png_rgba(bmpio.repo_path("src", "resources", "icons", "%d.png" % icon_id),
                             icon(colours))


if __name__ == "__main__":
    main()
