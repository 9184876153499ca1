"""Tiny hard-edged rasteriser for the asset scripts.

Shapes are given in continuous coordinates; a pixel (x, y) is covered when its
centre (x + 0.5, y + 0.5) lies inside the shape. No antialiasing: every asset
is a few-colour picture with crisp edges.
"""

import math


class Canvas:
    """A grid of values (palette indices, colours or None for transparent)."""

    def __init__(self, width, height, value=None):
        self.width, self.height = width, height
        self.px = [[value] * width for _ in range(height)]

    def get(self, x, y):
        return self.px[y][x]

    def set(self, x, y, value):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = value

    def paint_mask(self, mask, value, dx=0, dy=0):
        """Paint `value` wherever the boolean mask is set, shifted by (dx, dy)."""
        for y, row in enumerate(mask):
            for x, on in enumerate(row):
                if on:
                    self.set(x + dx, y + dy, value)

    def fill(self, inside, value, box=None):
        """Paint every pixel whose centre satisfies inside(cx, cy)."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        for y in range(max(0, int(y0)), min(self.height, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0)), min(self.width, int(math.ceil(x1)) + 1)):
                if inside(x + 0.5, y + 0.5):
                    self.px[y][x] = value

    def rect(self, x0, y0, x1, y1, value):
        """Fill the pixels x0..x1-1, y0..y1-1 (integer corners)."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.px[y][x] = value

    def ellipse(self, cx, cy, rx, ry, value):
        self.fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0, value,
                  (cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1))

    def disc(self, cx, cy, r, value):
        self.ellipse(cx, cy, r, r, value)

    def ring(self, cx, cy, r_out, r_in, value):
        def inside(x, y):
            d = (x - cx) ** 2 + (y - cy) ** 2
            return r_in * r_in < d <= r_out * r_out
        self.fill(inside, value, (cx - r_out - 1, cy - r_out - 1, cx + r_out + 1, cy + r_out + 1))

    def polygon(self, points, value):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.fill(lambda x, y: point_in_polygon(x, y, points), value,
                  (min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1))

    def line(self, x0, y0, x1, y1, width, value):
        """A thick segment with round ends."""
        half = width / 2.0
        self.fill(lambda x, y: segment_distance(x, y, x0, y0, x1, y1) <= half, value,
                  (min(x0, x1) - half - 1, min(y0, y1) - half - 1,
                   max(x0, x1) + half + 1, max(y0, y1) + half + 1))

    def mask_of(self, predicate):
        return [[predicate(v) for v in row] for row in self.px]


def point_in_polygon(x, y, points):
    inside = False
    n = len(points)
    for i in range(n):
        ax, ay = points[i]
        bx, by = points[(i + 1) % n]
        if (ay > y) != (by > y):
            cross = ax + (y - ay) * (bx - ax) / (by - ay)
            if x < cross:
                inside = not inside
    return inside


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def disc_offsets(radius):
    r = int(math.floor(radius))
    return [(dx, dy) for dy in range(-r, r + 1) for dx in range(-r, r + 1)
            if dx * dx + dy * dy <= radius * radius]


def dilate(mask, radius):
    """Grow a boolean mask by a disc; the result is enlarged by the radius on every side."""
    r = int(math.floor(radius))
    h, w = len(mask), len(mask[0])
    out = [[False] * (w + 2 * r) for _ in range(h + 2 * r)]
    offsets = disc_offsets(radius)
    for y in range(h):
        for x in range(w):
            if mask[y][x]:
                for dx, dy in offsets:
                    out[y + r + dy][x + r + dx] = True
    return out


def erode(mask, radius):
    """Keep the pixels whose whole disc lies inside the mask (same size as the mask)."""
    h, w = len(mask), len(mask[0])
    offsets = disc_offsets(radius)

    def keep(x, y):
        for dx, dy in offsets:
            xx, yy = x + dx, y + dy
            if not (0 <= xx < w and 0 <= yy < h and mask[yy][xx]):
                return False
        return True

    return [[mask[y][x] and keep(x, y) for x in range(w)] for y in range(h)]


def edge(mask):
    """Pixels of the mask with a 4-neighbour outside it."""
    h, w = len(mask), len(mask[0])

    def outside(x, y):
        return not (0 <= x < w and 0 <= y < h and mask[y][x])

    return [[mask[y][x] and (outside(x - 1, y) or outside(x + 1, y) or outside(x, y - 1)
                             or outside(x, y + 1)) for x in range(w)] for y in range(h)]


def flood_regions(grid, value):
    """Label the 4-connected regions of cells equal to `value`; returns (labels, count)."""
    h, w = len(grid), len(grid[0])
    labels = [[-1] * w for _ in range(h)]
    count = 0
    for sy in range(h):
        for sx in range(w):
            if grid[sy][sx] != value or labels[sy][sx] >= 0:
                continue
            stack = [(sx, sy)]
            labels[sy][sx] = count
            while stack:
                x, y = stack.pop()
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                    if 0 <= nx < w and 0 <= ny < h and labels[ny][nx] < 0 \
                            and grid[ny][nx] == value:
                        labels[ny][nx] = count
                        stack.append((nx, ny))
            count += 1
    return labels, count
