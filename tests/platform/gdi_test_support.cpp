/*
 * Implements the GdiTest fixture. SetUp records the live object count and TearDown fails the test
 * if it has changed. makeCanvas and release make and dispose of a memory context with its own
 * bitmap, and picture renders an image as rows of characters.
 */
#include "gdi_test_support.h"

void GdiTest::SetUp()
{
    liveAtStart_ = LiveGdiObjectCount();
}

void GdiTest::TearDown()
{
    EXPECT_EQ(LiveGdiObjectCount(), liveAtStart_) << "objects leaked";
}

GdiTest::Canvas GdiTest::makeCanvas(int width, int height, bool mono, COLORREF fill)
{
    Canvas canvas;
    canvas.dc = CreateCompatibleDC(nullptr);
    // Monochrome is one plane at 1 bit per pixel; otherwise one plane at 32 bits.
    canvas.bitmap = mono ? CreateBitmap(width, height, 1, 1, nullptr)
                         : CreateBitmap(width, height, 1, 32, nullptr);
    // initial is kept so release can reselect it.
    canvas.initial = SelectObject(canvas.dc, canvas.bitmap);
    HBRUSH brush = CreateSolidBrush(fill);
    const RECT all {0, 0, width, height};
    FillRect(canvas.dc, &all, brush);
    DeleteObject(brush);
    return canvas;
}

void GdiTest::release(Canvas& canvas)
{
    // The initial bitmap goes back first so the canvas bitmap is no longer selected and its delete
    // is not put off.
    SelectObject(canvas.dc, canvas.initial);
    DeleteDC(canvas.dc);
    DeleteObject(canvas.bitmap);
    canvas = {};
}

std::vector<std::string> picture(const gfx::Image& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            // Only these exact colours are named; anything else, blended values included, becomes
            // '?'.
            switch (image.pixel(x, y)) {
            case 0xFFFFFF: row += '.'; break;
            case 0x000000: row += '#'; break;
            case Red: row += 'r'; break;
            case Green: row += 'g'; break;
            case Blue: row += 'b'; break;
            default: row += '?';
            }
        }
        rows.push_back(row);
    }
    return rows;
}
