"""Screenshots and pictures for the end-to-end tests, read through ImageMagick."""

import subprocess
import time

WHITE = (255, 255, 255)


class Picture:
    """An RGB picture: pixel(x, y) gives (r, g, b)."""

    def __init__(self, path):
        data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"],
                              check=True, capture_output=True).stdout
        fields = []
        pos = 0
        while len(fields) < 4:  # magic, width, height, maximum
            while data[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not data[pos:pos + 1].isspace():
                pos += 1
            fields.append(data[start:pos])
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)
    return Picture(path)


def find_picture(screen, picture, x, y_from, y_to, samples=600, agreement=0.9):
    """The row at which picture appears on screen at column x, or None. Only
    the picture's dark pixels are compared (the white ones match anywhere), at
    every row of the range, and the best row wins; labels painted over the
    picture hide a few pixels, so most must agree, not all."""
    dark = [(px, py) for py in range(picture.height) for px in range(picture.width)
            if picture.pixel(px, py) != (255, 255, 255)]
    points = dark[::max(1, len(dark) // samples)]
    best, best_row = 0, None
    for y in range(y_from, y_to):
        if y + picture.height > screen.height or x + picture.width > screen.width:
            break
        same = sum(screen.pixel(x + px, y + py) == picture.pixel(px, py) for px, py in points)
        if same > best:
            best, best_row = same, y
    return best_row if best >= agreement * len(points) else None


def area(picture, seed):
    """The 4-connected white area around seed in the clean picture."""
    todo, seen = [seed], {seed}
    while todo:
        x, y = todo.pop()
        for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if n not in seen and 0 <= n[0] < picture.width and 0 <= n[1] < picture.height \
                    and picture.pixel(*n) == WHITE:
                seen.add(n)
                todo.append(n)
    return seen


def share(shot, origin, points, colour, scale=1):
    """The share of the area's points shown in colour (labels hide a few)."""
    ox, oy = origin
    hits = sum(shot.pixel(ox + scale * px, oy + scale * py) == colour for px, py in points)
    return hits / len(points)


def settled(path, check, seconds=5):
    """A screenshot once check(shot) holds, or the last one taken: painting
    reaches the X server a moment after the click."""
    deadline = time.time() + seconds
    while True:
        shot = screenshot(path)
        if check(shot) or time.time() > deadline:
            return shot
        time.sleep(0.3)


def title_drawing_origin(shot, drawing, x, y):
    """Where the title drawing's top-left pixel shows: right of the 40-pixel
    tool bar of the window whose inside starts at (x, y), below the menu bar."""
    top = find_picture(shot, drawing, x + 40, y, y + 80)
    assert top is not None, "title drawing not found"
    return x + 40, top
