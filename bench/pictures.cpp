/*
 * Builds test pictures in the raster module's 32-bit format for the benchmarks: a plain white
 * square, a maze, outlined letters, a bordered grid and scattered lines, plus memcpy buffers and a
 * read pass for the peers. Generators that use randomness seed a fixed mt19937, so every run
 * yields the same pixels. The letter drawing treats shapes as predicates of (x, y), combined by
 * union and cut, and draws only their outlines while recording a seed inside each letter.
 */
#include "pictures.h"

#include "graphics/raster.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>

namespace bench {

gfx::Image openArea(int size)
{
    gfx::Image image(size, size, gfx::Format::Colour32);
    gfx::fillRect(image, image.bounds(), gfx::White);
    return image;
}

// Depth-first carving with an explicit stack: maze cell (cx, cy) is pixel (2cx+1, 2cy+1), and each
// step whitens that pixel and the one between it and its neighbour. For size 2000, cells = 999, so
// the last corridor pixel is 1997 and columns 1998 and 1999 stay black.
gfx::Image maze(int size)
{
    gfx::Image image(size, size, gfx::Format::Colour32);
    gfx::fillRect(image, image.bounds(), gfx::Black);
    const int cells = (size - 1) / 2;
    std::vector<char> visited(static_cast<std::size_t>(cells) * cells, 0);
    std::vector<std::pair<int, int>> stack {{0, 0}};
    visited[0] = 1;
    image.setPixel(1, 1, gfx::White);
    std::mt19937 rng(42);
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        int options[4], count = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + dx[d], ny = cy + dy[d];
            if (nx >= 0 && ny >= 0 && nx < cells && ny < cells
                && !visited[static_cast<std::size_t>(ny) * cells + nx])
                options[count++] = d;
        }
        // A cell with no unvisited neighbour is a dead end; popping it backtracks to the previous
        // cell, and the loop ends once all reachable cells are carved.
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        // Picks one of the unvisited neighbours with the fixed generator, so the maze is the same
        // on every run.
        const int d = options[rng() % static_cast<unsigned>(count)];
        const int nx = cx + dx[d], ny = cy + dy[d];
        visited[static_cast<std::size_t>(ny) * cells + nx] = 1;
        image.setPixel(2 * cx + 1 + dx[d], 2 * cy + 1 + dy[d], gfx::White);
        image.setPixel(2 * nx + 1, 2 * ny + 1, gfx::White);
        stack.emplace_back(nx, ny);
    }
    return image;
}

namespace {

using Shape = std::function<bool(int, int)>;

Shape box(int l, int t, int r, int b)
{
    // Half-open: l and t are inside, r and b are not.
    return [=](int x, int y) { return x >= l && x < r && y >= t && y < b; };
}

Shape ring(int cx, int cy, int inner, int outer)
{
    return [=](int x, int y) {
        // Compares squared distances, so no square root is needed; both radii are inclusive.
        const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d >= inner * inner && d <= outer * outer;
    };
}

Shape unite(std::vector<Shape> parts)
{
    return [parts = std::move(parts)](int x, int y) {
        for (const Shape& p : parts)
            if (p(x, y)) return true;
        return false;
    };
}

Shape cut(Shape shape, Shape hole)
{
    return [=](int x, int y) { return shape(x, y) && !hole(x, y); };
}

} // namespace

gfx::Image letterDrawing(std::vector<Point>& seeds)
{
    gfx::Image image(528, 225, gfx::Format::Colour32);
    gfx::fillRect(image, image.bounds(), gfx::White);
    const int top = 40, bottom = 185, stroke = 18;
    std::vector<Shape> letters;
    // O, C, L, T, H, E and U with strokes 18 pixels wide, in columns about 70 wide.
    letters.push_back(ring(40, 112, 20, 38));
    // The box cut out of the right of the ring opens the C.
    letters.push_back(cut(ring(120, 112, 20, 38), box(125, 95, 160, 130)));
    letters.push_back(
        unite({box(165, top, 165 + stroke, bottom), box(165, bottom - stroke, 215, bottom)}));
    letters.push_back(
        unite({box(225, top, 290, top + stroke), box(248, top, 248 + stroke, bottom)}));
    letters.push_back(unite({box(300, top, 300 + stroke, bottom),
        box(342, top, 342 + stroke, bottom), box(300, 104, 360, 104 + stroke)}));
    letters.push_back(unite({box(370, top, 370 + stroke, bottom), box(370, top, 425, top + stroke),
        box(370, 104, 415, 104 + stroke), box(370, bottom - stroke, 425, bottom)}));
    letters.push_back(unite({box(440, top, 440 + stroke, 150), box(482, top, 482 + stroke, 150),
        cut(ring(470, 150, 12, 30), box(430, 100, 510, 150))}));
    // (0, 0) seeds the white background outside the letters.
    seeds.push_back({0, 0});
    for (const Shape& letter : letters) {
        bool seeded = false;
        for (int y = 1; y < image.height() - 1; ++y) {
            for (int x = 1; x < image.width() - 1; ++x) {
                if (!letter(x, y)) continue;
                // A letter pixel with any of its four neighbours outside the letter is outline and
                // turns black; the first inner pixel in row order becomes the letter's seed.
                if (!letter(x - 1, y) || !letter(x + 1, y) || !letter(x, y - 1)
                    || !letter(x, y + 1)) {
                    image.setPixel(x, y, gfx::Black);
                } else if (!seeded) {
                    seeds.push_back({x, y});
                    seeded = true;
                }
            }
        }
    }
    return image;
}

gfx::Image grid(int size, int columns, int rows, std::vector<Point>& seeds)
{
    gfx::Image image = openArea(size);
    for (int c = 0; c <= columns; ++c) {
        // Lines fall at c * (size - 1) / columns; for size 2000 and 20 columns that is 0, 99, 199
        // and so on up to 1999, and min keeps the last inside the picture.
        const int x = std::min(size - 1, c * (size - 1) / columns);
        gfx::fillRect(image, {x, 0, x + 1, size}, gfx::Black);
    }
    for (int r = 0; r <= rows; ++r) {
        const int y = std::min(size - 1, r * (size - 1) / rows);
        gfx::fillRect(image, {0, y, size, y + 1}, gfx::Black);
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            seeds.push_back({c * (size - 1) / columns + 2, r * (size - 1) / rows + 2});
    return image;
}

gfx::Image lineDrawing(int size)
{
    gfx::Image image = openArea(size);
    std::mt19937 rng(9);
    for (int i = 0; i < 200; ++i) {
        // size must be at least 2, or size / 2 is zero in the modulo; from and length are each
        // below size / 2, so every line ends inside the picture.
        const int at = static_cast<int>(rng() % static_cast<unsigned>(size));
        const int from = static_cast<int>(rng() % static_cast<unsigned>(size / 2));
        const int length = static_cast<int>(rng() % static_cast<unsigned>(size / 2));
        // Odd lines are horizontal and black; even ones are vertical and red.
        if (i % 2)
            gfx::fillRect(image, {from, at, from + length, at + 1}, gfx::Black);
        else
            gfx::fillRect(image, {at, from, at + 1, from + length}, gfx::rgb(255, 0, 0));
    }
    return image;
}

// Both vectors are written with different values at construction, so their pages are touched
// before any timing.
CopyBuffers::CopyBuffers(std::size_t bytes)
    : from(bytes, 1)
    , to(bytes, 2)
{
}

void CopyBuffers::copy()
{
    std::memcpy(to.data(), from.data(), from.size());
}

// Loads go through memcpy, so the bytes need no 8-byte alignment; the last count % 8 bytes are not
// read, and the OR of all words makes every load count toward the result.
std::size_t readPass(const unsigned char* bytes, std::size_t count)
{
    std::uint64_t merged = 0;
    const std::size_t words = count / 8;
    for (std::size_t i = 0; i < words; ++i) {
        std::uint64_t w;
        std::memcpy(&w, bytes + i * 8, 8);
        merged |= w;
    }
    return static_cast<std::size_t>(merged);
}

} // namespace bench
