"""Writers for the picture formats the program loads (BMP, PNG) and a PGM reader.

Standard library only, so the asset scripts run on any machine with python3.
Pictures are row-major lists of rows; BMP pixels are palette indices, PNG
pixels are (r, g, b, a) tuples.
"""

import os
import struct
import subprocess
import zlib

# The sixteen colours of a classic 16-colour display, as (r, g, b).
VGA16 = [
    (0x00, 0x00, 0x00),  # 0 black
    (0x80, 0x00, 0x00),  # 1 dark red
    (0x00, 0x80, 0x00),  # 2 dark green
    (0x80, 0x80, 0x00),  # 3 olive
    (0x00, 0x00, 0x80),  # 4 navy
    (0x80, 0x00, 0x80),  # 5 purple
    (0x00, 0x80, 0x80),  # 6 teal
    (0xC0, 0xC0, 0xC0),  # 7 light grey
    (0x80, 0x80, 0x80),  # 8 grey
    (0xFF, 0x00, 0x00),  # 9 red
    (0x00, 0xFF, 0x00),  # 10 bright green
    (0xFF, 0xFF, 0x00),  # 11 yellow
    (0x00, 0x00, 0xFF),  # 12 blue
    (0xFF, 0x00, 0xFF),  # 13 magenta
    (0x00, 0xFF, 0xFF),  # 14 cyan
    (0xFF, 0xFF, 0xFF),  # 15 white
]

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def repo_path(*parts):
    """Absolute path inside the repository; creates the parent folder."""
    path = os.path.join(REPO_ROOT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def _bmp_headers(width, height, bits, palette, image_size):
    colours = len(palette)
    offset = 14 + 40 + 4 * colours
    file_header = struct.pack("<2sIHHI", b"BM", offset + image_size, 0, 0, offset)
    # 2835 pixels per metre is 72 dpi; the loader ignores it.
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size,
                       2835, 2835, colours, colours)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    return file_header + info + table


def write_bmp4(path, pixels, palette=VGA16):
    """A 16-colour BMP (4 bits per pixel, bottom-up rows) from palette indices."""
    if len(palette) != 16:
        raise ValueError("a 16-colour bitmap needs exactly 16 palette entries")
    height, width = len(pixels), len(pixels[0])
    stride = ((width * 4 + 31) // 32) * 4
    rows = []
    for row in reversed(pixels):
        packed = bytearray(stride)
        for x, index in enumerate(row):
            if not 0 <= index < 16:
                raise ValueError("palette index out of range: %r" % (index,))
            packed[x // 2] |= index << 4 if x % 2 == 0 else index
        rows.append(bytes(packed))
    data = b"".join(rows)
    with open(path, "wb") as out:
        out.write(_bmp_headers(width, height, 4, palette, len(data)) + data)


def write_bmp1(path, bits):
    """A monochrome BMP from 0/1 values: 0 is black, 1 is white."""
    height, width = len(bits), len(bits[0])
    stride = ((width + 31) // 32) * 4
    rows = []
    for row in reversed(bits):
        packed = bytearray(stride)
        for x, bit in enumerate(row):
            if bit:
                packed[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(packed))
    data = b"".join(rows)
    palette = [(0, 0, 0), (0xFF, 0xFF, 0xFF)]
    with open(path, "wb") as out:
        out.write(_bmp_headers(width, height, 1, palette, len(data)) + data)


def write_png_rgba(path, pixels):
    """An 8-bit RGBA PNG from (r, g, b, a) tuples."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def read_pgm(data):
    """Width, height and rows of grey values from binary PGM (P5, 8-bit) bytes."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1  # the single whitespace byte before the raster
    if fields[0] != b"P5" or int(fields[3]) > 255:
        raise ValueError("expected an 8-bit binary PGM")
    width, height = int(fields[1]), int(fields[2])
    rows = [list(data[pos + y * width:pos + (y + 1) * width]) for y in range(height)]
    return width, height, rows


FONT_DIR = "/usr/share/fonts/truetype/dejavu"


def glyph_mask(text, font, pointsize, threshold=128):
    """Ink of `text` rasterised by ImageMagick, trimmed to its bounding box.

    Returns rows of booleans (True where the glyph is). Antialiasing is turned
    off so the result does not depend on the renderer's grey levels.
    """
    side = pointsize * (len(text) + 2)
    cmd = ["convert", "-size", "%dx%d" % (side, pointsize * 3), "xc:white",
           "+antialias", "-font", os.path.join(FONT_DIR, font), "-pointsize",
           str(pointsize), "-fill", "black", "-annotate", "+%d+%d" % (pointsize, pointsize * 2),
           text, "-trim", "+repage", "-depth", "8", "pgm:-"]
    data = subprocess.run(cmd, check=True, stdout=subprocess.PIPE).stdout
    _, _, rows = read_pgm(data)
    return [[v < threshold for v in row] for row in rows]
