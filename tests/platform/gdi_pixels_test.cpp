/*
 * Checks pixel-level drawing through the platform GDI layer. It covers SetPixel, GetPixel and
 * FillRect on colour and monochrome canvases, FrameRect, both flood-fill modes, clipping in a
 * window context and alpha compositing of icons. Canvases come from GdiTest::makeCanvas and are
 * read back with picture(), so expected results are written as rows of characters.
 */
#include "gdi_test_support.h"

#include "platform/gdi/icon_record.h"
#include "platform/internal/records.h"

using GdiPixels = GdiTest;

// Colour bitmaps keep every colour exactly; monochrome ones the nearer of black and white.
TEST_F(GdiPixels, PixelsAndBrushesKeepExactColours)
{
    // onColour is the expected result on a 32-bit canvas, onMono on a 1-bit one.
    struct Case {
        COLORREF colour;
        COLORREF onColour;
        COLORREF onMono;
    };
    // On a monochrome canvas the dark 0x123456 comes out black and the light 0xC0C0C0 comes out
    // white.
    const Case cases[] = {
        {Red, Red, gfx::Black},
        {Green, Green, gfx::Black},
        {0x123456, 0x123456, gfx::Black},
        {0xC0C0C0, 0xC0C0C0, gfx::White},
        {gfx::White, gfx::White, gfx::White},
    };
    for (const bool mono : {false, true}) {
        for (const Case& c : cases) {
            const COLORREF expected = mono ? c.onMono : c.onColour;
            // The background always differs from the expected colour, so an untouched pixel can
            // never pass as painted.
            const COLORREF background = expected == gfx::White ? gfx::Black : gfx::White;
            Canvas canvas = makeCanvas(4, 3, mono, background);
            // SetPixel returns the colour actually stored, which on monochrome differs from the
            // one asked for.
            EXPECT_EQ(SetPixel(canvas.dc, 0, 0, c.colour), expected);
            EXPECT_EQ(GetPixel(canvas.dc, 0, 0), expected);
            HBRUSH brush = CreateSolidBrush(c.colour);
            // RECT edges on the right and bottom are exclusive, so this fills only x 1..2 of row
            // 1, as the checks below confirm.
            const RECT r {1, 1, 3, 2};
            FillRect(canvas.dc, &r, brush);
            DeleteObject(brush);
            EXPECT_EQ(GetPixel(canvas.dc, 2, 1), expected) << std::hex << c.colour;
            EXPECT_EQ(GetPixel(canvas.dc, 3, 1), background) << "right edge excluded";
            EXPECT_EQ(GetPixel(canvas.dc, 1, 2), background) << "bottom edge excluded";
            // The canvas is 4 by 3, so x 4, x -1 and y 3 lie just outside it and give CLR_INVALID.
            EXPECT_EQ(GetPixel(canvas.dc, 4, 0), CLR_INVALID);
            EXPECT_EQ(GetPixel(canvas.dc, -1, 0), CLR_INVALID);
            EXPECT_EQ(SetPixel(canvas.dc, 0, 3, Red), CLR_INVALID);
            release(canvas);
        }
    }
}

TEST_F(GdiPixels, FrameRectDrawsTheEdgeOnly)
{
    Canvas canvas = makeCanvas(5, 4, false);
    HBRUSH red = CreateSolidBrush(Red);
    const RECT r {0, 0, 4, 4};
    // Only the one-pixel edge of x 0..3, y 0..3 is painted; column 4 lies outside the rectangle
    // and stays white.
    FrameRect(canvas.dc, &r, red);
    EXPECT_EQ(
        picture(canvas.image()), (std::vector<std::string> {"rrrr.", "r..r.", "r..r.", "rrrr."}));
    DeleteObject(red);
    release(canvas);
}

TEST_F(GdiPixels, SurfaceFloodFillStopsAtOtherColoursAndRefusesAWrongSeed)
{
    for (const bool mono : {false, true}) {
        Canvas canvas = makeCanvas(5, 3, mono);
        HPEN none = GetStockObject(NULL_PEN);
        SelectObject(canvas.dc, none);
        // A black column at x 2 splits the canvas into two white areas.
        for (int y = 0; y < 3; ++y)
            SetPixel(canvas.dc, 2, y, gfx::Black);
        HBRUSH brush = CreateSolidBrush(mono ? gfx::Black : Red);
        SelectObject(canvas.dc, brush);
        const char ink = mono ? '#' : 'r';
        // A surface fill needs the seed to have the given colour; x 2 is black and x 7 is off the
        // 5-wide canvas, so both fail and nothing changes.
        EXPECT_FALSE(ExtFloodFill(canvas.dc, 2, 1, gfx::White, FLOODFILLSURFACE))
            << "seed on black";
        EXPECT_FALSE(ExtFloodFill(canvas.dc, 7, 1, gfx::White, FLOODFILLSURFACE)) << "seed outside";
        EXPECT_EQ(picture(canvas.image())[1], "..#..");
        // The fill spreads only through white, so the black column stops it and columns 3 and 4
        // stay white; on monochrome the brush is black, so filled pixels show as '#'.
        EXPECT_TRUE(ExtFloodFill(canvas.dc, 0, 0, gfx::White, FLOODFILLSURFACE));
        const std::string row = std::string(2, ink) + "#..";
        EXPECT_EQ(picture(canvas.image()), (std::vector<std::string> {row, row, row}));
        // Reselecting a stock brush first makes the brush's delete take effect at once.
        SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(brush);
        release(canvas);
    }
}

TEST_F(GdiPixels, BorderFloodFillCrossesEveryColourButTheBorder)
{
    Canvas canvas = makeCanvas(5, 1, false);
    SetPixel(canvas.dc, 1, 0, Green);
    SetPixel(canvas.dc, 3, 0, gfx::Black);
    HBRUSH brush = CreateSolidBrush(Red);
    SelectObject(canvas.dc, brush);
    // A border fill crosses any colour but black, so the green pixel at x 1 is painted over, and x
    // 4 beyond the border stays white.
    EXPECT_TRUE(ExtFloodFill(canvas.dc, 0, 0, gfx::Black, FLOODFILLBORDER));
    EXPECT_EQ(picture(canvas.image())[0], "rrr#.");
    // A seed that already has the border colour fails.
    EXPECT_FALSE(ExtFloodFill(canvas.dc, 3, 0, gfx::Black, FLOODFILLBORDER));
    SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
    release(canvas);
}

// A window context draws into the window's surface, only inside its clip.
TEST_F(GdiPixels, WindowContextsDrawOnlyInsideTheirClip)
{
    WindowRecord window;
    window.surface = gfx::Image(6, 4, gfx::Format::Colour32);
    // The clip covers x 1..3 and y 1..2; pixels outside it keep the new surface's contents, which
    // show as '#'.
    HDC dc = CreateWindowDeviceContext(&window, RECT {1, 1, 4, 3});
    HBRUSH red = CreateSolidBrush(Red);
    const RECT all {0, 0, 6, 4};
    FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
    FillRect(dc, &all, red);
    SelectObject(dc, red);
    // (0,0) is outside the clip, so it cannot be read.
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    SetPixel(dc, 2, 1, Green);
    // The seed is already red and so is the brush, so the fill changes nothing yet still reports
    // success; the green pixel stays.
    EXPECT_TRUE(ExtFloodFill(dc, 1, 1, Red, FLOODFILLSURFACE)) << "a same-colour fill is no error";
    EXPECT_EQ(picture(window.surface),
        (std::vector<std::string> {"######", "#rgr##", "#rrr##", "######"}));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    // A window context is ended with DestroyWindowDeviceContext rather than DeleteDC.
    DestroyWindowDeviceContext(dc);
    DeleteObject(red);
}

TEST_F(GdiPixels, IconsAreCompositedByTheirAlpha)
{
    IconRecord icon;
    icon.image = QImage(3, 1, QImage::Format_ARGB32);
    icon.image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    icon.image.setPixel(1, 0, qRgba(0, 0, 255, 0));
    icon.image.setPixel(2, 0, qRgba(0, 0, 0, 128));
    // Drawn at x 1, the icon covers x 1..3: opaque red replaces the green, alpha 0 leaves it, and
    // black at alpha 128 scales green to 255 * 127 / 255 = 127, which picture() shows as '?'.
    Canvas canvas = makeCanvas(4, 1, false, Green);
    EXPECT_TRUE(DrawIcon(canvas.dc, 1, 0, &icon));
    EXPECT_EQ(picture(canvas.image())[0], "grg?");
    EXPECT_EQ(GetPixel(canvas.dc, 3, 0), RGB(0, 127, 0));
    release(canvas);
}
