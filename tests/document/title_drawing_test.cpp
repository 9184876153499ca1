/*
 * Checks the title drawing's bitmap with GDI calls in the program fixture. Each marker's point
 * must be white and lie in an area that no other marker's flood fill reaches. DuplicateBitmap must
 * give a separate bitmap with the same pixels. Both tests call Start first and work on a memory
 * context made compatible with WorkDC. They put back the previously selected object before
 * deleting the context, so no bitmap is still selected when it is deleted.
 */
#include "program_fixture.h"

#include "document/document.h"
#include "platform/testing.h"

#include <set>

namespace {

// Every marker must sit on white in an area of its own: probe each area with a
// flood fill of a marker-specific colour and see which markers it reaches.
TEST_F(ProgramTest, EveryTitleMarkerHasAWhiteAreaOfItsOwn)
{
    Start();
    // The fills go into a duplicate, leaving CleanBitmap as it was.
    HBITMAP probe = DuplicateBitmap(CleanBitmap);
    HDC dc = CreateCompatibleDC(WorkDC);
    HGDIOBJ previous = SelectObject(dc, probe);
    for (int i = 0; i < MarkerCount; ++i) {
        const AreaMarker& m = MarkerTable[i];
        ASSERT_EQ(GetPixel(dc, m.x, m.y), 0xFFFFFFu) << "marker " << i;
        // Marker i gets red value 10 + i, e.g. marker 3 gets RGB(13, 0, 0). Distinct values make a
        // fill that spreads into another marker's area show up in the second loop.
        HBRUSH brush = CreateSolidBrush(RGB(10 + i, 0, 0));
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        // FLOODFILLSURFACE spreads over every connected pixel of the given white, so each fill
        // stops at the letter outlines.
        EXPECT_TRUE(ExtFloodFill(dc, m.x, m.y, 0xFFFFFF, FLOODFILLSURFACE)) << "marker " << i;
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
    }
    std::set<COLORREF> seen;
    for (int i = 0; i < MarkerCount; ++i) {
        const AreaMarker& m = MarkerTable[i];
        // If a later marker's fill reached an earlier marker's point, that point now holds the
        // later colour and fails here.
        EXPECT_EQ(GetPixel(dc, m.x, m.y), RGB(10 + i, 0, 0)) << "marker " << i << " shares an area";
        seen.insert(GetPixel(dc, m.x, m.y));
    }
    // Eleven distinct colours, one per marker of the title drawing.
    EXPECT_EQ(seen.size(), 11u);
    // The letters are closed: the background outside them is still white.
    EXPECT_EQ(GetPixel(dc, 0, 0), 0xFFFFFFu);
    // The probe is deselected before the context and the bitmap are deleted.
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(probe);
}

TEST_F(ProgramTest, DuplicateBitmapIsAnIndependentCopy)
{
    Start();
    // Counting live GDI objects before and after shows the copy is the only object DuplicateBitmap
    // leaves behind.
    const int before = LiveGdiObjectCount();
    HBITMAP copy = DuplicateBitmap(CleanBitmap);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, CleanBitmap);
    EXPECT_EQ(LiveGdiObjectCount(), before + 1) << "only the copy stays alive";
    const gfx::Image* original = TestBitmapImage(CleanBitmap);
    const gfx::Image* duplicate = TestBitmapImage(copy);
    ASSERT_EQ(duplicate->width(), 528);
    ASSERT_EQ(duplicate->height(), 225);
    // Samples every 5th column of every 7th row of the 528 by 225 picture, not every pixel.
    for (int y = 0; y < 225; y += 7)
        for (int x = 0; x < 528; x += 5)
            ASSERT_EQ(duplicate->pixel(x, y), original->pixel(x, y)) << x << ',' << y;

    HDC dc = CreateCompatibleDC(WorkDC);
    HGDIOBJ previous = SelectObject(dc, copy);
    // Writing one pixel of the copy, then finding CleanBitmap's pixel 0,0 still white, shows the
    // two share no pixels.
    SetPixel(dc, 0, 0, RGB(1, 2, 3));
    SelectObject(dc, previous);
    DeleteDC(dc);
    EXPECT_EQ(TestBitmapImage(copy)->pixel(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(TestBitmapImage(CleanBitmap)->pixel(0, 0), 0xFFFFFFu);
    DeleteObject(copy);
    // Deleting the copy brings the count back to where it started.
    EXPECT_EQ(LiveGdiObjectCount(), before);
}

} // namespace
