#!/usr/bin/env python3
"""Draws the sample drawings as black line art and lists their areas.

For each drawing NAME this writes, into the folder given as the argument,
NAME.bmp (1 bit, black lines on white) and NAME.txt: the label font, the
sixteen palette colours and one line per white area with a point inside it
and its colour number. tools/make_samples.sh turns the pair into NAME.PTN with
the program's own code, which also puts each number at its area's deepest
point and validates the drawing.

Numbers 1 to 9 are the colours a drawing uses, so every label is one digit;
0 stays black, 15 white, and the entries between are further colours to play
with. Region 0 is each picture's background: painting it again cuts a hole
(the inside of a letter) that takes the background's colour.
"""

import math
import os
import sys

import bmpio
from sample_art import (Picture, arch, bezier, circle, ellipse, heart, rect, rounded_rect,
                        star, thick_path)

WIDTH, HEIGHT = 800, 600
FRAME = 4
INK = 4  # thickness of strokes drawn by hand, the same as the outlines
FONT = ("SYSTEM", 20, 700)
SMALLEST_AREA = 3000  # pixels; anything smaller is a slip of the pen
SPECK = 64  # white left between meeting outlines, inked over

COLOURS = {
    "red": (230, 40, 40),
    "orange": (255, 150, 30),
    "yellow": (255, 220, 30),
    "grass": (90, 190, 60),
    "leaf": (30, 140, 50),
    "sky": (140, 200, 255),
    "blue": (40, 90, 230),
    "purple": (150, 80, 210),
    "pink": (255, 140, 190),
    "brown": (150, 90, 40),
    "sand": (240, 210, 150),
    "grey": (160, 160, 170),
    "sea": (30, 120, 210),
    "night": (30, 40, 110),
}
BLACK, WHITE = (0, 0, 0), (255, 255, 255)


def sun(p, cx, cy, r):
    p.paint(p.new_region("yellow"), circle(cx, cy, r))
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        p.stroke([(cx + (r + 14) * math.cos(a), cy + (r + 14) * math.sin(a)),
                  (cx + (r + 38) * math.cos(a), cy + (r + 38) * math.sin(a))], INK)


def hill(top_left, top_right, bulge):
    """Ground from the left edge to the right, its top a gentle curve."""
    curve = bezier((0, top_left), (WIDTH / 2, bulge), (WIDTH, top_right))
    return curve + [(WIDTH, HEIGHT), (0, HEIGHT)]


def house(p):
    p.paint(p.new_region("grass"), hill(450, 440, 420))
    sun(p, 110, 110, 60)
    chimney = p.new_region("brown")
    p.paint(chimney, rect(490, 70, 560, 240))
    p.paint(p.new_region("yellow"), rect(250, 270, 590, 500))
    p.paint(p.new_region("red"), [(210, 285), (420, 125), (630, 285)])
    p.paint(p.new_region("brown"), rect(290, 370, 380, 500))
    p.stroke([(365, 440), (365, 440)], 12)
    p.paint(p.new_region("sky"), rect(420, 320, 570, 460))
    p.stroke([(495, 320), (495, 460)], INK)
    p.stroke([(420, 390), (570, 390)], INK)
    p.paint(p.new_region("sand"), [(290, 500), (380, 500), (430, 600), (240, 600)])


def fish(p):
    sand = p.new_region("sand")
    p.paint(sand, hill(520, 500, 470))
    for x, lean in ((120, 1), (680, -1)):
        left = bezier((x - 45, 530), (x - 45 + 50 * lean, 420), (x - 45 - 40 * lean, 330),
                      (x + 10 * lean, 220))
        right = bezier((x + 10 * lean, 220), (x + 45 - 30 * lean, 330),
                       (x + 45 + 60 * lean, 420), (x + 45, 530))
        p.paint(p.new_region("leaf"), left + right)
    fins = p.new_region("yellow")
    p.paint(fins, [(560, 280)] + bezier((540, 270), (640, 150), (730, 140)) +
            bezier((730, 140), (690, 280), (730, 420)) + bezier((730, 420), (640, 410), (540, 290)))
    p.paint(fins, bezier((250, 190), (320, 60), (430, 30), (540, 20))
            + bezier((540, 20), (510, 90), (530, 150), (560, 200)))
    body = p.new_region("orange")
    p.paint(body, ellipse(380, 270, 220, 140))
    for x in (330, 470):
        p.paint(p.new_region("yellow"),
                bezier((x - 35, 100), (x - 65, 280), (x - 35, 460)) +
                bezier((x + 35, 460), (x + 5, 280), (x + 35, 100)), within=body)
    p.stroke([(220, 235), (220, 235)], 26)
    p.stroke(bezier((172, 300), (192, 320), (217, 315)), INK)
    for cx, cy, r in ((110, 150, 50), (185, 65, 45)):
        p.paint(p.new_region("sky"), circle(cx, cy, r))


def cat(p):
    p.paint(p.new_region("grass"), hill(470, 460, 440))
    fur = p.new_region("orange")
    tail = bezier((520, 430), (660, 420), (640, 250), (700, 200))
    p.paint(fur, thick_path(tail, 28))
    p.paint(fur, circle(700, 200, 28))
    p.paint(fur, ellipse(420, 410, 150, 115))
    head = p.new_region("orange")
    p.paint(head, [(300, 210), (305, 70), (385, 140)])
    p.paint(head, [(445, 140), (525, 70), (530, 210)])
    p.paint(head, ellipse(415, 230, 125, 105))
    p.paint(p.new_region("sand"), ellipse(420, 440, 70, 62), within=fur)
    for x in (365, 465):
        p.stroke([(x, 215), (x, 215)], 26)
    p.blacken([(400, 255), (430, 255), (415, 272)])
    p.stroke(bezier((415, 272), (405, 292), (385, 290)), INK)
    p.stroke(bezier((415, 272), (425, 292), (445, 290)), INK)
    for side in (-1, 1):
        for dy in (-10, 10):
            p.stroke([(415 + side * 55, 270 + dy), (415 + side * 125, 262 + dy * 2.5)], INK)
    for x in (350, 480):
        p.stroke(bezier((x - 25, 525), (x, 505), (x + 25, 525)), INK)
    p.paint(p.new_region("red"), circle(680, 470, 70))


def car(p):
    p.paint(p.new_region("grey"), rect(0, 470, WIDTH, HEIGHT))
    sun(p, 680, 100, 55)
    body = p.new_region("red")
    p.paint(body, [(230, 310), (285, 180), (530, 180), (610, 310)])
    p.paint(body, rounded_rect(100, 300, 700, 485, 45))
    p.paint(p.new_region("sky"), [(305, 205), (420, 205), (420, 300), (262, 300)])
    p.paint(p.new_region("sky"), [(450, 205), (515, 205), (570, 300), (450, 300)])
    p.stroke([(435, 300), (435, 440)], INK)
    p.stroke([(455, 330), (490, 330)], 10)
    for x in (240, 560):
        p.blacken(circle(x, 480, 78))
        p.whiten(circle(x, 480, 48))
        p.paint(p.new_region("grey"), circle(x, 480, 48))


def flower(p):
    p.paint(p.new_region("grass"), hill(520, 520, 500))
    green = p.new_region("leaf")
    p.paint(green, rect(380, 260, 420, 480))
    p.paint(green, ellipse(318, 372, 85, 44, turn=math.radians(-25)))
    p.paint(green, ellipse(482, 372, 85, 44, turn=math.radians(25)))
    for i in range(6):
        a = math.radians(90 + 60 * i)
        p.paint(p.new_region("pink" if i % 2 else "red"),
                ellipse(400 + 100 * math.cos(a), 195 - 100 * math.sin(a), 78, 62, turn=-a))
    p.paint(p.new_region("yellow"), circle(400, 195, 66))
    p.paint(p.new_region("orange"), [(305, 515), (495, 515), (470, 596), (330, 596)])
    p.paint(p.new_region("orange"), rect(285, 450, 515, 520))


def rocket(p):
    p.paint(p.new_region("yellow"), circle(660, 120, 75))
    p.paint(p.new_region("purple"), circle(130, 470, 80))
    for x, y in ((110, 110), (230, 230), (560, 330), (720, 470), (620, 540), (260, 550)):
        p.stroke([(x - 14, y), (x + 14, y)], INK)
        p.stroke([(x, y - 14), (x, y + 14)], INK)
    fins = p.new_region("red")
    p.paint(fins, [(330, 300), (190, 480), (330, 460)])
    p.paint(fins, [(470, 300), (610, 480), (470, 460)])
    p.paint(p.new_region("orange"), [(340, 450)] + bezier((350, 450), (330, 540), (400, 590))
            + bezier((400, 590), (470, 540), (450, 450)))
    p.paint(p.new_region("grey"), rect(330, 220, 470, 460))
    p.paint(p.new_region("red"), bezier((330, 222), (330, 120), (400, 40), (470, 120), (470, 222)))
    p.paint(p.new_region("sky"), circle(400, 320, 50))


def butterfly(p):
    p.paint(p.new_region("grass"), hill(540, 530, 510))
    for side in (-1, 1):
        upper = p.new_region("purple")
        p.paint(upper, ellipse(400 + side * 150, 220, 160, 115, turn=side * math.radians(-25)))
        lower = p.new_region("pink")
        p.paint(lower, ellipse(400 + side * 125, 390, 115, 90, turn=side * math.radians(30)))
        p.paint(p.new_region("yellow"), circle(400 + side * 185, 200, 52), within=upper)
        p.paint(p.new_region("yellow"), circle(400 + side * 145, 410, 45), within=lower)
    p.paint(p.new_region("brown"), ellipse(400, 320, 36, 170))
    p.paint(p.new_region("brown"), circle(400, 130, 48))
    for side in (-1, 1):
        p.stroke(bezier((400 + side * 15, 88), (400 + side * 30, 40), (400 + side * 80, 30)), INK)
        p.stroke([(400 + side * 80, 30), (400 + side * 80, 30)], 18)


def tree(p):
    p.paint(p.new_region("grass"), hill(470, 480, 440))
    sun(p, 690, 100, 55)
    p.paint(p.new_region("brown"), [(360, 530), (370, 300), (430, 300), (440, 530)]
            + bezier((440, 530), (470, 545), (490, 560)) + [(310, 560)]
            + bezier((310, 560), (330, 545), (360, 530)))
    crown = p.new_region("leaf")
    for cx, cy, r in ((400, 200, 130), (280, 250, 100), (520, 250, 100), (320, 140, 95),
                      (480, 140, 95), (400, 300, 100)):
        p.paint(crown, circle(cx, cy, r))
    for cx, cy in ((315, 215), (485, 245), (400, 140), (400, 335)):
        p.paint(p.new_region("red"), circle(cx, cy, 46))


def shapes(p):
    p.paint(p.new_region("red"), circle(160, 170, 115))
    p.paint(p.new_region("blue"), rect(305, 65, 505, 265))
    p.paint(p.new_region("yellow"), [(100, 550), (230, 320), (360, 550)])
    p.paint(p.new_region("orange"), star(660, 190, 138, 68))
    p.paint(p.new_region("pink"), heart(570, 460, 120))


def letters(p):
    def block_a(x, y):
        a = p.new_region("red")
        p.paint(a, [(x, y + 380), (x, y + 110)] + bezier((x, y + 110), (x, y), (x + 115, y))
                + bezier((x + 115, y), (x + 230, y), (x + 230, y + 110))
                + [(x + 230, y + 380), (x + 150, y + 380), (x + 150, y + 290), (x + 80, y + 290),
                   (x + 80, y + 380)])
        p.paint(0, [(x + 80, y + 220), (x + 80, y + 120)]
                + bezier((x + 80, y + 120), (x + 80, y + 75), (x + 115, y + 75))
                + bezier((x + 115, y + 75), (x + 150, y + 75), (x + 150, y + 120))
                + [(x + 150, y + 220)])

    def block_b(x, y):
        b = p.new_region("blue")
        p.paint(b, [(x, y), (x + 150, y)] + bezier((x + 150, y), (x + 225, y), (x + 225, y + 90),
                                                    (x + 170, y + 180))
                + bezier((x + 170, y + 180), (x + 240, y + 250), (x + 230, y + 380),
                         (x + 150, y + 380)) + [(x, y + 380)])
        p.paint(0, rounded_rect(x + 75, y + 68, x + 155, y + 158, 20))
        p.paint(0, rounded_rect(x + 75, y + 220, x + 165, y + 312, 20))

    def block_c(x, y):
        p.paint(p.new_region("grass"), rounded_rect(x, y, x + 230, y + 380, 110))
        p.paint(0, rounded_rect(x + 85, y + 85, x + 300, y + 295, 35))

    block_a(50, 110)
    block_b(300, 110)
    block_c(545, 110)


def rainbow(p):
    p.paint(p.new_region("grass"), rect(0, 520, WIDTH, HEIGHT))
    # Each band is thickest at the top, where its number goes.
    for i, colour in enumerate(("red", "orange", "yellow", "grass", "blue")):
        p.paint(p.new_region(colour), arch(400, 520, 380 - 64 * i, 490 - 82 * i))
    p.paint(0, arch(400, 520, 60, 80))
    for cx in (80, 720):
        cloud = p.new_region("grey")
        for dx, dy, r in ((-60, 10, 50), (0, -20, 65), (60, 10, 50), (0, 30, 50)):
            p.paint(cloud, circle(cx + dx, 500 + dy, r))


def boat(p):
    sea = p.new_region("sea")
    wave = []
    for i in range(41):
        x = WIDTH * i / 40
        wave.append((x, 420 + 12 * math.sin(i * math.pi / 4)))
    p.paint(sea, wave + [(WIDTH, HEIGHT), (0, HEIGHT)])
    sun(p, 110, 110, 55)
    p.paint(p.new_region("yellow"), [(410, 120), (410, 380), (600, 380)])
    p.paint(p.new_region("orange"), [(390, 150), (390, 380), (230, 380)])
    p.stroke([(400, 90), (400, 400)], 8)
    p.paint(p.new_region("brown"), [(190, 390), (630, 390), (560, 490), (260, 490)])


def duck(p):
    p.paint(p.new_region("grass"), hill(420, 430, 400))
    sun(p, 690, 100, 55)
    p.paint(p.new_region("sea"), ellipse(400, 495, 320, 78))
    body = p.new_region("yellow")
    p.paint(body, [(210, 390), (140, 290)] + bezier((140, 290), (220, 300), (290, 340)))
    p.paint(body, ellipse(370, 400, 190, 100))
    p.paint(p.new_region("orange"), ellipse(650, 255, 80, 46))
    p.paint(p.new_region("yellow"), circle(520, 245, 92))
    p.stroke([(545, 220), (545, 220)], 24)
    p.stroke(bezier((270, 380), (350, 450), (450, 390)), INK)
    for x in (160, 620):
        p.stroke(bezier((x - 40, 520), (x - 20, 505), (x, 520), (x + 20, 505), (x + 40, 520)), INK)


def ladybird(p):
    p.paint(p.new_region("leaf"), ellipse(400, 320, 360, 230, turn=math.radians(-12)))
    # The vein shows on the leaf only, either side of the ladybird.
    vein = [(x, y) for x, y in bezier((80, 400), (400, 330), (730, 230), steps=200)
            if ((x - 400) / 172.0) ** 2 + ((y - 340) / 202.0) ** 2 > 1]
    p.stroke([q for q in vein if q[0] < 400], INK)
    p.stroke([q for q in vein if q[0] > 400], INK)
    shell = ellipse(400, 340, 170, 200)
    for side in (-1, 1):
        half = [(x, y) for x, y in shell if (x - 400) * side >= 0]
        half.sort(key=lambda q: math.atan2(q[1] - 340, (q[0] - 400) * side))
        p.paint(p.new_region("red"), [(400, 140)] + half + [(400, 540)])
    p.blacken(ellipse(400, 150, 95, 70))
    for side in (-1, 1):
        p.stroke(bezier((400 + side * 40, 90), (400 + side * 60, 40), (400 + side * 110, 30)), INK)
        p.stroke([(400 + side * 110, 30), (400 + side * 110, 30)], 16)
        for x, y in ((90, 280), (60, 390), (80, 470)):
            p.blacken(circle(400 + side * x, y, 26))
    p.stroke([(400, 210), (400, 540)], INK)


DRAWINGS = [
    ("house", "sky", house),
    ("fish", "sea", fish),
    ("cat", "sky", cat),
    ("car", "sky", car),
    ("flower", "sky", flower),
    ("rocket", "night", rocket),
    ("butterfly", "sky", butterfly),
    ("tree", "sky", tree),
    ("shapes", "sand", shapes),
    ("letters", "sand", letters),
    ("rainbow", "sky", rainbow),
    ("boat", "sky", boat),
    ("duck", "sky", duck),
    ("ladybird", "sky", ladybird),
]


def palette_for(used):
    others = [name for name in COLOURS if name not in used]
    entries = [BLACK] + [COLOURS[n] for n in used] + [COLOURS[n] for n in others]
    entries = entries[:15] + [WHITE]
    return entries


def finish(p):
    p.outline()
    p.frame(FRAME)
    p.ink_specks(SPECK)


def make(name, background, draw, folder):
    p = Picture(WIDTH, HEIGHT, background)
    draw(p)
    finish(p)
    areas = p.areas()
    used = []
    for _, colour, _ in areas:
        if colour not in used:
            used.append(colour)
    if len(used) > 9:
        sys.exit("%s: %d colours, at most 9 keep the numbers to one digit" % (name, len(used)))
    for (x, y), colour, size in areas:
        if size < SMALLEST_AREA:
            sys.exit("%s: a speck of %d pixels at (%d, %d)" % (name, size, x, y))
    bmpio.write_bmp1(os.path.join(folder, name + ".bmp"), p.rows())
    with open(os.path.join(folder, name + ".txt"), "w") as out:
        out.write("font %s %d %d\n" % FONT)
        for r, g, b in palette_for(used):
            out.write("colour %d %d %d\n" % (r, g, b))
        for (x, y), colour, _ in areas:
            out.write("area %d %d %d\n" % (x, y, used.index(colour) + 1))
    print("%s: %d areas, %d colours" % (name, len(areas), len(used)))


def main():
    folder = sys.argv[1]
    wanted = sys.argv[2:]
    os.makedirs(folder, exist_ok=True)
    for name, background, draw in DRAWINGS:
        if not wanted or name in wanted:
            make(name, background, draw, folder)


if __name__ == "__main__":
    main()
