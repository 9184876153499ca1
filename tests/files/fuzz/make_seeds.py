#!/usr/bin/env python3
"""Writes the fuzzer's seed corpus: small drawings and BMPs of every kind the
reader takes. Run once; the output is committed."""

import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


def bmp(width, height, bits, compression, extra, rows, clr_used=0, header_size=40):
    info = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, bits, compression,
                       len(rows) if compression in (1, 2) else 0, 0, 0, clr_used, 0)
    info += bytes(header_size - 40)
    off = 14 + len(info) + len(extra)
    return b"BM" + struct.pack("<IHHI", off + len(rows), 0, 0, off) + info + extra + rows


def table(n):
    return b"".join(bytes((i * 16 % 256, i * 32 % 256, i * 64 % 256, 0)) for i in range(n))


def drawing(markers, picture):
    prefix = b"PTN" + struct.pack("<h", len(markers))
    prefix += b"".join(struct.pack("<hhh", *m) for m in markers)
    prefix += b"".join(struct.pack("<I", c) for c in range(16))
    prefix += b"SYSTEM".ljust(100, b"\0") + struct.pack("<hh", 16, 400)
    prefix += bytes([0xF0]) * 2048
    # bfOffBits counts the prefix too.
    off = struct.unpack("<I", picture[10:14])[0] + len(prefix)
    return prefix + picture[:10] + struct.pack("<I", off) + picture[14:]


def main():
    os.makedirs(HERE, exist_ok=True)
    rows24 = bytes(range(12)) * 2  # 3 x 2, rows of 9 + 3 padding bytes
    seeds = {
        "rgb24.bmp": bmp(3, 2, 24, 0, b"", rows24),
        "topdown24.bmp": bmp(3, -2, 24, 0, b"", rows24),
        "mono.bmp": bmp(9, 2, 1, 0, table(2), bytes([0xAA, 0x80, 0, 0, 0x55, 0, 0, 0]), 2),
        "pal4.bmp": bmp(3, 1, 4, 0, table(16), bytes([0x12, 0x30, 0, 0]), 16),
        "pal8.bmp": bmp(2, 2, 8, 0, table(4), bytes([1, 3, 0, 0, 2, 0, 0, 0]), 4),
        "rle8.bmp": bmp(5, 3, 8, 1, table(16), bytes([3, 1, 0, 3, 2, 3, 4, 0, 0, 0, 0, 2, 2, 1, 2, 9, 0, 1]), 16),
        "rle4.bmp": bmp(6, 2, 4, 2, table(16), bytes([5, 0x12, 0, 0, 0, 3, 0xAB, 0xC0, 3, 0x77, 0, 1]), 16),
        "rgb16.bmp": bmp(2, 1, 16, 0, b"", bytes([0xFF, 0x7F, 0x00, 0x7C])),
        "fields565.bmp": bmp(1, 1, 16, 3, struct.pack("<III", 0xF800, 0x07E0, 0x001F), bytes([0xE0, 0x07, 0, 0])),
        "v5rgb32.bmp": bmp(2, 1, 32, 3,
                           b"", bytes([1, 2, 3, 255, 4, 5, 6, 255]), header_size=124),
        "drawing.ptn": drawing([(1, 1, 3), (2, 0, 15)], bmp(3, 2, 24, 0, b"", rows24)),
        "drawing-rle.ptn": drawing([(0, 0, 1)], bmp(6, 2, 4, 2, table(16),
                                                       bytes([5, 0x12, 0, 0, 0, 3, 0xAB, 0xC0, 3, 0x77, 0, 1]), 16)),
        "empty-drawing.ptn": drawing([], bmp(1, 1, 24, 0, b"", bytes(4))),
    }
    # The version 5 header holds its masks at offset 40.
    v5 = bytearray(seeds["v5rgb32.bmp"])
    v5[14 + 40:14 + 56] = struct.pack("<IIII", 0xFF0000, 0xFF00, 0xFF, 0xFF000000)
    seeds["v5rgb32.bmp"] = bytes(v5)
    for name, data in seeds.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
