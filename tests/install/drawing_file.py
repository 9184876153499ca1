"""The parts of a drawing file the install checks look at: its numbered
points, its palette and its picture as a plain BMP file."""

import struct

PREFIX_BEFORE_MARKERS = 5
PREFIX_AFTER_MARKERS = 64 + 104 + 2048


class Drawing:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        assert data[:3] == b"PTN", f"{path} is not a drawing"
        (count,) = struct.unpack_from("<h", data, 3)
        self.markers = [struct.unpack_from("<hhh", data, 5 + 6 * i) for i in range(count)]
        palette_at = PREFIX_BEFORE_MARKERS + 6 * count
        self.palette = [tuple(data[palette_at + 4 * i:palette_at + 4 * i + 3]) for i in range(16)]
        self.prefix = palette_at + PREFIX_AFTER_MARKERS
        self.data = data

    def write_bmp(self, path):
        """The picture as a plain BMP: the same bytes, with the image offset
        counted from the bitmap's own start instead of the drawing file's."""
        bmp = bytearray(self.data[self.prefix:])
        (offset,) = struct.unpack_from("<I", bmp, 10)
        struct.pack_into("<I", bmp, 10, offset - self.prefix)
        with open(path, "wb") as f:
            f.write(bmp)
