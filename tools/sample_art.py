"""Line art for the sample drawings, drawn as a map of coloured regions.

A picture is painted with flat shapes, each belonging to a region that has a
colour name; later shapes cover earlier ones. The black outlines are then put
wherever two regions meet, all of the same thickness, so every area is closed
by construction and no two outlines can leave a sliver between them. Black
ink (eyes, whiskers, window bars) goes on top and may split a region further.
The white areas left are found with a 4-connected fill, as the program finds
them; each takes the colour of the region it mostly lies in.

Standard library only and fast enough in plain Python: regions are rows of
bytes filled in spans, ink and outlines are rows of bits held in integers.
"""

import collections
import math
import re


class Picture:
    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.names = [background]  # colour name of each region id; 0 is the background
        self.region = [bytearray(width) for _ in range(height)]
        self.ink = [0] * height  # bit x set: black
        self.full = (1 << width) - 1

    def new_region(self, colour):
        """A fresh region id: shapes of the same id merge, a new id gets an outline of its own."""
        if len(self.names) == 255:
            raise ValueError("too many regions")
        self.names.append(colour)
        return len(self.names) - 1

    # Spans -----------------------------------------------------------------

    def _spans(self, points):
        """Rows and covered x ranges of a polygon: pixel centres inside (even-odd)."""
        ys = [p[1] for p in points]
        top = max(0, int(math.floor(min(ys) - 0.5)))
        bottom = min(self.height - 1, int(math.ceil(max(ys))))
        edges = list(zip(points, points[1:] + points[:1]))
        for y in range(top, bottom + 1):
            cy = y + 0.5
            crossings = []
            for (ax, ay), (bx, by) in edges:
                if (ay > cy) != (by > cy):
                    crossings.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            crossings.sort()
            for a, b in zip(crossings[0::2], crossings[1::2]):
                x0 = max(0, int(math.ceil(a - 0.5)))
                x1 = min(self.width, int(math.ceil(b - 0.5)))
                if x1 > x0:
                    yield y, x0, x1

    def paint(self, region, points, within=None):
        """Covers the polygon with the region; only over region `within` when given."""
        for y, x0, x1 in self._spans(points):
            row = self.region[y]
            if within is None:
                row[x0:x1] = bytes((region,)) * (x1 - x0)
            else:
                row[x0:x1] = bytes(region if v == within else v for v in row[x0:x1])

    def blacken(self, points):
        """Black ink over the polygon."""
        for y, x0, x1 in self._spans(points):
            self.ink[y] |= ((1 << (x1 - x0)) - 1) << x0

    def whiten(self, points):
        """Takes ink away again inside the polygon (a hub inside a tyre)."""
        for y, x0, x1 in self._spans(points):
            self.ink[y] &= ~(((1 << (x1 - x0)) - 1) << x0)

    def stroke(self, points, width):
        """A black polyline with round joints and ends."""
        half = width / 2.0
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            length = math.hypot(bx - ax, by - ay)
            if length > 0:
                nx, ny = -(by - ay) / length * half, (bx - ax) / length * half
                self.blacken([(ax + nx, ay + ny), (bx + nx, by + ny),
                              (bx - nx, by - ny), (ax - nx, ay - ny)])
        for x, y in points:
            self.blacken(ellipse(x, y, half, half, 24))

    def frame(self, thickness):
        """A border round the whole picture."""
        t = thickness
        w, h = self.width, self.height
        for points in ([(0, 0), (w, 0), (w, t), (0, t)], [(0, h - t), (w, h - t), (w, h), (0, h)],
                       [(0, 0), (t, 0), (t, h), (0, h)], [(w - t, 0), (w, 0), (w, h), (w - t, h)]):
            self.blacken(points)

    # Outlines and areas ----------------------------------------------------

    def outline(self):
        """Black lines where regions meet: two pixels on the seam, grown by one, so four thick."""
        seam = [0] * self.height
        for y in range(self.height):
            row = self.region[y]
            bits = 0
            for x in [i for i, (a, b) in enumerate(zip(row, row[1:])) if a != b]:
                bits |= 3 << x
            if y + 1 < self.height:
                below = self.region[y + 1]
                down = 0
                for x in [i for i, (a, b) in enumerate(zip(row, below)) if a != b]:
                    down |= 1 << x
                bits |= down
                seam[y + 1] |= down
            seam[y] |= bits
        for y in range(self.height):
            grown = seam[y] | (seam[y] << 1) | (seam[y] >> 1)
            if y > 0:
                grown |= seam[y - 1]
            if y + 1 < self.height:
                grown |= seam[y + 1]
            self.ink[y] |= grown & self.full

    def rows(self):
        """0 for black, 1 for white, as bmpio.write_bmp1 takes them."""
        out = []
        for y in range(self.height):
            bits = format(self.ink[y], "0%db" % self.width)[::-1]
            out.append([1 if c == "0" else 0 for c in bits[:self.width]])
        return out

    def _components(self):
        """The white 4-connected areas as lists of runs (y, x0, x1), in order of first pixel."""
        parent = []

        def root(i):
            while parent[i] != i:
                parent[i] = parent[parent[i]]
                i = parent[i]
            return i

        runs = []
        previous = []
        for y in range(self.height):
            bits = format(self.ink[y], "0%db" % self.width)[::-1][:self.width]
            current = []
            j = 0
            for match in re.finditer("0+", bits):
                x0, x1 = match.start(), match.end()
                index = len(runs)
                runs.append((y, x0, x1))
                parent.append(index)
                while j < len(previous) and runs[previous[j]][2] <= x0:
                    j += 1
                k = j
                while k < len(previous) and runs[previous[k]][1] < x1:
                    a, b = root(previous[k]), root(index)
                    if a != b:
                        parent[max(a, b)] = min(a, b)
                    k += 1
                current.append(index)
            previous = current
        found = collections.OrderedDict()
        for index, run in enumerate(runs):
            found.setdefault(root(index), []).append(run)
        return list(found.values())

    def ink_specks(self, largest):
        """Blackens white specks of up to `largest` pixels: corners where outlines meet
        at a narrow angle can pinch one off, and nobody could colour it."""
        for runs in self._components():
            if sum(x1 - x0 for _, x0, x1 in runs) <= largest:
                for y, x0, x1 in runs:
                    self.ink[y] |= ((1 << (x1 - x0)) - 1) << x0

    def areas(self):
        """The white 4-connected areas: (seed point, colour name, pixel count) each."""
        result = []
        for runs in self._components():
            votes = collections.Counter()
            for y, x0, x1 in runs:
                votes.update(self.region[y][x0:x1])
            region, _ = votes.most_common(1)[0]
            y, x0, _ = runs[0]
            result.append(((x0, y), self.names[region], sum(x1 - x0 for _, x0, x1 in runs)))
        return result


# Shapes as polygons -------------------------------------------------------

def ellipse(cx, cy, rx, ry, steps=160, turn=0.0):
    c, s = math.cos(turn), math.sin(turn)
    points = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        x, y = rx * math.cos(a), ry * math.sin(a)
        points.append((cx + x * c - y * s, cy + x * s + y * c))
    return points


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def rounded_rect(x0, y0, x1, y1, r, steps=10):
    points = []
    for cx, cy, start in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90),
                          (x0 + r, y0 + r, 180)):
        for i in range(steps + 1):
            a = math.radians(start + 90.0 * i / steps)
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def star(cx, cy, outer, inner, tips=5, turn=-90.0):
    points = []
    for i in range(2 * tips):
        a = math.radians(turn + 180.0 * i / tips)
        r = outer if i % 2 == 0 else inner
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def heart(cx, cy, size, steps=160):
    """A heart about 2 * size wide, its notch above the centre."""
    points = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((cx + x * size / 16.0, cy - y * size / 16.0))
    return points


def arch(cx, base, rx, ry, steps=120):
    """The upper half of an ellipse standing on the line y = base."""
    return [(cx + rx * math.cos(math.pi * i / steps), base - ry * math.sin(math.pi * i / steps))
            for i in range(steps + 1)]


def thick_path(points, half):
    """A band of the given half-width along a polyline, as one polygon."""
    left, right = [], []
    for i, (x, y) in enumerate(points):
        ax, ay = points[max(0, i - 1)]
        bx, by = points[min(len(points) - 1, i + 1)]
        length = math.hypot(bx - ax, by - ay) or 1.0
        nx, ny = -(by - ay) / length * half, (bx - ax) / length * half
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    return left + right[::-1]


def bezier(*controls, steps=40):
    """Points along a Bezier curve of any degree, both ends included."""
    points = []
    n = len(controls) - 1
    for i in range(steps + 1):
        t = i / steps
        x = y = 0.0
        for k, (px, py) in enumerate(controls):
            weight = math.comb(n, k) * (1 - t) ** (n - k) * t ** k
            x += weight * px
            y += weight * py
        points.append((x, y))
    return points
