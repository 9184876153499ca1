// Runs the flood fill with memory running out: this program replaces the
// global operator new so that large requests can be made to fail.

#include "graphics/raster.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The replacements below pair malloc with free themselves; the compiler sees
// only that a new-expression ends in free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Requests of at least this many bytes fail while set; 0 lets everything through.
std::atomic<std::size_t> failFrom {0};

} // namespace

void* operator new(std::size_t size)
{
    const std::size_t limit = failFrom.load();
    if (limit != 0 && size >= limit) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// Many corridors hanging from one row: every corridor stacks a segment at
// once, so the fill's stack must grow well past its first size.
gfx::Image Comb(int width)
{
    gfx::Image image(width, 4, gfx::Format::Colour32);
    gfx::fillRect(image, image.bounds(), gfx::White);
    for (int x = 1; x < width; x += 2)
        gfx::fillRect(image, {x, 1, x + 1, 4}, gfx::Black);
    return image;
}

TEST(FloodFillMemory, AFillThatRunsOutOfMemoryFailsAndTheProgramGoesOn)
{
    gfx::Image image = Comb(8192);
    failFrom = 16 * 1024;
    const long result = gfx::floodFillSurface(image, 0, 0, gfx::White, gfx::Black);
    failFrom = 0;
    EXPECT_EQ(result, gfx::OutOfMemory);

    gfx::Image again = Comb(8192);
    const long changed = gfx::floodFillSurface(again, 0, 0, gfx::White, gfx::Black);
    EXPECT_EQ(changed, 8192 + 3 * 4096) << "with memory the same fill succeeds";
}

TEST(FloodFillMemory, NoMemoryEvenForTheFirstStackFailsToo)
{
    gfx::Image image = Comb(64);
    failFrom = 1;
    const long result = gfx::floodFillSurface(image, 0, 0, gfx::White, gfx::Black);
    failFrom = 0;
    EXPECT_EQ(result, gfx::OutOfMemory);
}

} // namespace
