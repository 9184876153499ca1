/*
 * Checks DrawText's handling of host text flags. UTF-8 text drawn with DT_UTF8 must give the same
 * pixels as the single-byte form of the same letters. DT_PATH_ELLIPSIS must shorten only text that
 * overruns its box. drawn() renders each case on a fresh 300 by 20 canvas, and inkRight measures
 * how far the ink reaches.
 */
#include "gdi_test_support.h"

#include "platform/host_text.h"

#include <algorithm>

using HostText = GdiTest;

namespace {

// What DrawText makes of the text centred in a box of that width, black on white.
gfx::Image drawn(const char* text, int boxWidth, UINT extra)
{
    HDC dc = CreateCompatibleDC(nullptr);
    // The canvas is wider than any box used, so ink past the box's right edge can be seen when
    // DT_NOCLIP is given.
    HBITMAP bitmap = CreateBitmap(300, 20, 1, 32, nullptr);
    HGDIOBJ initial = SelectObject(dc, bitmap);
    RECT all {0, 0, 300, 20};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    RECT box {0, 0, boxWidth, 20};
    DrawText(dc, text, -1, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER | extra);
    gfx::Image image = *TestBitmapImage(bitmap);
    SelectObject(dc, initial);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return image;
}

int inkRight(const gfx::Image& image)
{
    // Gives 0 if there is no ink.
    int right = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != gfx::White) right = std::max(right, x + 1);
    return right;
}

} // namespace

TEST_F(HostText, Utf8TextDrawsTheSameLettersAsLatin1)
{
    const gfx::Image utf8 = drawn("\xc3\xa9t\xc3\xa9.PTN", 300, DT_UTF8);
    const gfx::Image latin1 = drawn("\xe9t\xe9.PTN", 300, 0);
    EXPECT_EQ(picture(utf8), picture(latin1));
}

TEST_F(HostText, PathEllipsisShortensOnlyWhatDoesNotFit)
{
    const char* name = "a-rather-long-drawing-name-for-its-band.PTN";
    // The short name fits in 100 pixels, so the ellipsis flag must change nothing.
    EXPECT_EQ(picture(drawn("cat.PTN", 100, DT_PATH_ELLIPSIS)), picture(drawn("cat.PTN", 100, 0)));
    // Without clipping the long name runs past the box, proving it needs shortening.
    EXPECT_GT(inkRight(drawn(name, 100, DT_NOCLIP)), 100);
    const int shortened = inkRight(drawn(name, 100, DT_NOCLIP | DT_PATH_ELLIPSIS | DT_UTF8));
    EXPECT_LE(shortened, 100);
    // Above 60 shows the name was shortened to fit, not dropped.
    EXPECT_GT(shortened, 60);
}
