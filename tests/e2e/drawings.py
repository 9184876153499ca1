"""Drawing files made byte by byte for the end-to-end tests."""

import struct


def drawing_bytes(colour, size=(240, 160)):
    """A drawing without markers: an all-black thumbnail and a picture of one colour."""
    width, height = size
    row = bytes(colour[::-1]) * width
    row += b"\0" * (-len(row) % 4)
    image = row * height
    prefix = b"PTN" + struct.pack("<h", 0) + struct.pack("<I", 0xFFFFFF) * 16
    prefix += b"SYSTEM".ljust(100, b"\0") + struct.pack("<hh", 16, 400)
    prefix += b"\0" * 2048
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(image), 0, 0, 0, 0)
    header = b"BM" + struct.pack("<IHHI", 14 + len(info) + len(image), 0, 0,
                                 len(prefix) + 14 + len(info))
    return prefix + header + info + image
