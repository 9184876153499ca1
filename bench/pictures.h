#pragma once

#include "graphics/image.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Pictures and peers shared by the benchmarks. Every comparison is registered
// as "<case>|ours" and "<case>|<peer>" so that bench/table.py can pair them.
namespace bench {

struct Point {
    int x, y;
};

gfx::Image openArea(int size);
// A perfect maze of one-pixel white corridors between one-pixel black walls.
gfx::Image maze(int size);
// A 528 x 225 line drawing of outlined letters; seeds holds one point per area.
gfx::Image letterDrawing(std::vector<Point>& seeds);
// White cells with one-pixel black borders, columns x rows of them; seeds one per cell.
gfx::Image grid(int size, int columns, int rows, std::vector<Point>& seeds);
// White with a scatter of thin black lines, as a line drawing is.
gfx::Image lineDrawing(int size);

// Source and destination for a memcpy peer of `bytes` bytes, pre-faulted.
struct CopyBuffers {
    explicit CopyBuffers(std::size_t bytes);
    void copy();
    std::vector<unsigned char> from, to;
};

// One read pass over the bytes, with a result the compiler must keep.
std::size_t readPass(const unsigned char* bytes, std::size_t count);

} // namespace bench
