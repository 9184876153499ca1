/*
 * Supports tests that draw with GDI and inspect the result. Scratch owns a white memory bitmap
 * selected into its own DC, and on destruction it restores the DC's previous object before freeing
 * both. InkBox and ColourMask summarise the pixels of one region of an image.
 */
#include "drawing_helpers.h"

#include "platform/testing.h"

#include <algorithm>

Scratch::Scratch(int width, int height)
{
    HDC screen = GetDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    dc_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(dc_, bitmap_);
    const RECT all {0, 0, width, height};
    FillRect(dc_, &all, GetStockObject(WHITE_BRUSH));
}

Scratch::~Scratch()
{
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
}

const gfx::Image& Scratch::image() const
{
    return *TestBitmapImage(bitmap_);
}

gfx::Rect InkBox(
    const gfx::Image& image, gfx::Rect area, const std::function<bool(int x, int y)>& inked)
{
    // The box starts inverted, with left at area.right and right at area.left, so it stays empty
    // until a pixel passes. Each passing pixel then widens it. Points outside the image are
    // skipped without calling the test.
    gfx::Rect box {area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (!image.bounds().contains(x, y) || !inked(x, y)) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    return box.empty() ? gfx::Rect {} : box;
}

std::string ColourMask(const gfx::Image& image, gfx::Rect area, COLORREF colour)
{
    std::string mask;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            mask += image.pixel(x, y) == colour ? '#' : '.';
        mask += '\n';
    }
    return mask;
}

HFONT ButtonFont()
{
    return CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "SYSTEM");
}
