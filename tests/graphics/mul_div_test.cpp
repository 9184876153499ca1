/*
 * mulDiv(a, b, c) rounds a * b / c half away from zero: 10 * 10 / 6 = 16.67 gives 17, and -1 / 2
 * gives -1. A c of 0, or a result outside int as in 65536 * 65536 / 2, gives -1. INT_MAX * INT_MAX
 * / INT_MAX shows the product is not cut to int.
 */
#include "graphics/raster.h"

#include <gtest/gtest.h>

#include <climits>

TEST(MulDiv, RoundsHalvesAwayFromZero)
{
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {10, 10, 3, 33},
        {10, 10, 6, 17},
        {1, 1, 2, 1},
        {3, 1, 2, 2},
        {-1, 1, 2, -1},
        {1, -3, 2, -2},
        {-5, -1, 2, 3},
        {5, 1, -2, -3},
        {7, 1, -3, -2},
        {527, 50, 100, 264},
        {225, 25, 100, 56},
        {0, 12345, 7, 0},
        {1, 1, 0, -1},
        {0, 0, 0, -1},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {INT_MIN, 1, 1, INT_MIN},
        {INT_MAX, 2, 1, -1},
        {INT_MIN, -1, 1, -1},
        {65536, 65536, 2, -1},
        {65536, 65536, 4, 1 << 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gfx::mulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}
