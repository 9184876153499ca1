#!/usr/bin/env python3
"""Draws the desktop's icons of the program: the program icon (three discs
crossed by a brush stroke) as a scalable SVG, and PNGs of the hicolor theme's
usual sizes rendered from it, so every size shows the same picture.
"""

import os
import subprocess

import bmpio
import make_icons

SIZES = (16, 24, 32, 48, 64, 128, 256)
ICON_NAME = "pintora"


def hex_colour(rgba):
    return "#%02x%02x%02x" % rgba[:3]


def svg():
    """The icon in the 32-unit coordinates of the program's own icon."""
    shapes = []
    for (cx, cy), colour in zip(make_icons.PLACES, make_icons.COLOURS[3000]):
        shapes.append('<circle cx="%g" cy="%g" r="8.6" fill="#000000"/>' % (cx, cy))
        shapes.append('<circle cx="%g" cy="%g" r="7.6" fill="%s"/>' % (cx, cy, hex_colour(colour)))
    points = " ".join("%g,%g" % p for p in make_icons.STROKE)
    for width, colour in ((4.6, make_icons.WHITE), (2.6, make_icons.BLACK)):
        shapes.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="%g" '
                      'stroke-linecap="round" stroke-linejoin="round"/>'
                      % (points, hex_colour(colour), width))
    body = "\n  ".join(shapes)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            '  %s\n</svg>\n' % body)


def main():
    theme = ("packaging", "icons", "hicolor")
    scalable = bmpio.repo_path(*theme, "scalable", "apps", ICON_NAME + ".svg")
    with open(scalable, "w", encoding="ascii") as f:
        f.write(svg())
    for size in SIZES:
        png = bmpio.repo_path(*theme, "%dx%d" % (size, size), "apps", ICON_NAME + ".png")
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", png, scalable],
                       check=True)
    # The drawing files' own icon, for file managers that show the type's icon.
    mime_icon = bmpio.repo_path(*theme, "32x32", "mimetypes", "application-x-pintora-drawing.png")
    with open(bmpio.repo_path("src", "resources", "icons", "ptn_icon.png"), "rb") as source:
        data = source.read()
    with open(mime_icon, "wb") as target:
        target.write(data)
    os.chmod(mime_icon, 0o644)


if __name__ == "__main__":
    main()
