/*
 * Checks how pixels are copied and stretched between device contexts, colour and monochrome. Each
 * test builds canvases with makeCanvas, draws a few pixels, blits, and compares the destination
 * through picture(). In that picture '.' is white, '#' is black, and r, g and b are red, green and
 * blue. Every canvas is released at the end of its test.
 */
#include "gdi_test_support.h"

using GdiBlits = GdiTest;

TEST_F(GdiBlits, ColourToMonochromeMapsTheSourceBackgroundToWhite)
{
    struct Case {
        COLORREF sourceBackground;
        std::string expected;
    };
    const Case cases[] = {{gfx::White, ".###"}, {Red, "#.##"}, {Blue, "###."}};
    for (const Case& c : cases) {
        Canvas source = makeCanvas(4, 1, false);
        SetPixel(source.dc, 1, 0, Red);
        SetPixel(source.dc, 2, 0, Green);
        SetPixel(source.dc, 3, 0, Blue);
        Canvas mono = makeCanvas(4, 1, true);
        // Source pixels equal to this colour become white and all others become black. With Red,
        // only pixel 1 turns white and the white pixel 0 turns black, giving "#.##".
        SetBkColor(source.dc, c.sourceBackground);
        SetBkColor(mono.dc, Green); // the destination's colours play no part
        EXPECT_TRUE(BitBlt(mono.dc, 0, 0, 4, 1, source.dc, 0, 0, SRCCOPY));
        EXPECT_EQ(picture(mono.image())[0], c.expected);
        release(source);
        release(mono);
    }
}

TEST_F(GdiBlits, MonochromeToColourUsesTheDestinationsColours)
{
    Canvas mono = makeCanvas(3, 1, true);
    SetPixel(mono.dc, 1, 0, gfx::Black);
    Canvas colour = makeCanvas(3, 1, false);
    SetBkColor(colour.dc, Green);
    SetTextColor(colour.dc, Blue);
    SetBkColor(mono.dc, Red);
    // Black source pixels take the destination's text colour and white ones take its background
    // colour, so black pixel 1 becomes blue and the rest green; the source's own background plays
    // no part.
    EXPECT_TRUE(BitBlt(colour.dc, 0, 0, 3, 1, mono.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(picture(colour.image())[0], "gbg");
    release(mono);
    release(colour);
}

// The sprite technique: AND with a mask (black where the sprite is), then OR
// the sprite (black elsewhere); the background shows around the sprite.
TEST_F(GdiBlits, MaskAndPaintCompositeASprite)
{
    Canvas background = makeCanvas(4, 1, false, Green);
    SetPixel(background.dc, 3, 0, Blue);
    Canvas mask = makeCanvas(4, 1, true);
    SetPixel(mask.dc, 1, 0, gfx::Black);
    SetPixel(mask.dc, 2, 0, gfx::Black);
    Canvas sprite = makeCanvas(4, 1, false, gfx::Black);
    SetPixel(sprite.dc, 1, 0, Red);
    SetPixel(sprite.dc, 2, 0, gfx::White);
    Canvas work = makeCanvas(4, 1, false);
    BitBlt(work.dc, 0, 0, 4, 1, background.dc, 0, 0, SRCCOPY);
    BitBlt(work.dc, 0, 0, 4, 1, mask.dc, 0, 0, SRCAND);
    BitBlt(work.dc, 0, 0, 4, 1, sprite.dc, 0, 0, SRCPAINT);
    // Traced pixel by pixel: the copy gives g g g b, and the AND with the mask blacks out pixels 1
    // and 2. The OR with the sprite then puts red and white there and leaves pixels 0 and 3 as
    // they were.
    EXPECT_EQ(picture(work.image())[0], "gr.b");
    for (Canvas* c : {&background, &mask, &sprite, &work})
        release(*c);
}

TEST_F(GdiBlits, RefusesRasterOperationsItDoesNotHave)
{
    // 0x00660046 combines with XOR; only copy, AND and OR exist.
    constexpr DWORD SourceInvert = 0x00660046;
    Canvas dest = makeCanvas(2, 1, false);
    SetPixel(dest.dc, 0, 0, Red);
    Canvas source = makeCanvas(2, 1, false);
    SetPixel(source.dc, 1, 0, gfx::Black);
    EXPECT_FALSE(BitBlt(dest.dc, 0, 0, 2, 1, source.dc, 0, 0, SourceInvert));
    EXPECT_FALSE(StretchBlt(dest.dc, 0, 0, 2, 1, source.dc, 0, 0, 1, 1, SourceInvert));
    // The refused calls leave the destination as it was.
    EXPECT_EQ(picture(dest.image())[0], "r.");
    release(dest);
    release(source);
}

TEST_F(GdiBlits, BlitsClipToBothBitmaps)
{
    Canvas source = makeCanvas(2, 2, false, Red);
    Canvas dest = makeCanvas(3, 3, false);
    // Clipped to the 2 x 2 source and the 3 x 3 destination, this fills rows and columns 1 and 2.
    // In the next call column -1 is cut off, so source pixel 1 lands at column 0, and both calls
    // still report success.
    EXPECT_TRUE(BitBlt(dest.dc, 1, 1, 5, 5, source.dc, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dest.dc, -1, 0, 2, 1, source.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(picture(dest.image()), (std::vector<std::string> {"r..", ".rr", ".rr"}));
    release(source);
    release(dest);
}

// Shrinking ANDs the merged pixels, so one-pixel black lines survive at 50 %,
// also into a monochrome bitmap (the thumbnail's road); enlarging repeats.
TEST_F(GdiBlits, StretchKeepsThinLinesWhenShrinking)
{
    Canvas source = makeCanvas(8, 8, false);
    HPEN pen = GetStockObject(BLACK_PEN);
    SelectObject(source.dc, pen);
    MoveTo(source.dc, 3, 0);
    LineTo(source.dc, 3, 8);
    MoveTo(source.dc, 0, 5);
    LineTo(source.dc, 8, 5);
    for (const bool mono : {false, true}) {
        Canvas half = makeCanvas(4, 4, mono);
        // The previous mode is returned, so this also shows that a new canvas already uses
        // BLACKONWHITE.
        EXPECT_EQ(SetStretchBltMode(half.dc, BLACKONWHITE), BLACKONWHITE);
        EXPECT_TRUE(StretchBlt(half.dc, 0, 0, 4, 4, source.dc, 0, 0, 8, 8, SRCCOPY));
        // Each destination pixel ANDs a 2 x 2 source block, so the line at column 3 falls in
        // column 1 and the line at row 5 falls in row 2.
        EXPECT_EQ(
            picture(half.image()), (std::vector<std::string> {".#..", ".#..", "####", ".#.."}));
        release(half);
    }
    Canvas block = makeCanvas(1, 1, false);
    EXPECT_TRUE(StretchBlt(block.dc, 0, 0, 1, 1, source.dc, 2, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(GetPixel(block.dc, 0, 0), gfx::Black) << "one black pixel in a 2 x 2 block";
    Canvas wide = makeCanvas(6, 1, false);
    EXPECT_TRUE(StretchBlt(wide.dc, 0, 0, 6, 1, source.dc, 2, 0, 3, 1, SRCCOPY));
    // Source columns 2 to 4 of row 0 are white, black and white, and doubling gives each of them
    // two pixels.
    EXPECT_EQ(picture(wide.image())[0], "..##..");
    for (Canvas* c : {&source, &block, &wide})
        release(*c);
}
