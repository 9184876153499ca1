/*
 * Checks the selector's painting pixel by pixel on a capture of its window. A cell is a sunken
 * frame in the button shadow and highlight colours around a 128 by 128 thumbnail combined with the
 * face colour, with the drawing's name in a band below. The selected cell gets a 3-pixel black
 * frame and a white-on-black name. Further tests cover repainting after a move, an unreadable
 * thumbnail, long names and where the window opens.
 */
#include "drawing_helpers.h"
#include "selector_fixture.h"

#include "selector/selector_parts.h"

#include <string>

namespace {

// Same four edges, for the helpers below that take a gfx::Rect.
gfx::Rect ToRect(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

// Whether every pixel of the area has the colour.
bool AllOf(const gfx::Image& image, gfx::Rect area, COLORREF colour)
{
    // InkBox is given the pixels that differ from the colour, so an empty result means none
    // differ.
    return InkBox(image, area, [&](int x, int y) { return image.pixel(x, y) != colour; }).empty();
}

bool AnyOf(const gfx::Image& image, gfx::Rect area, COLORREF colour)
{
    // Here the predicate matches the colour, so a non-empty result means at least one pixel has
    // it.
    return !InkBox(image, area, [&](int x, int y) { return image.pixel(x, y) == colour; }).empty();
}

constexpr COLORREF Black = 0x000000;
constexpr COLORREF White = 0xFFFFFF;

} // namespace

TEST_F(SelectorTest, ACellIsASunkenFrameWithTheThumbnailAndedOntoTheFace)
{
    // 64 of the 128 thumbnail rows are black.
    WriteFile("a.PTN", DrawingBytes(64)); // top half black
    WriteFile("b.PTN", DrawingBytes(64));
    OpenSelector();
    const gfx::Image surface = Surface();
    const int tmH = Selector.textHeight;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);

    // Cell 1, not selected.
    const RECT f = CellFrame(1, tmH);
    EXPECT_EQ(surface.pixel(f.left, f.top + 50), shadow);
    EXPECT_EQ(surface.pixel(f.left + 50, f.top), shadow);
    // A sunken frame: shadow on the left and top edges, highlight on the right and bottom.
    EXPECT_EQ(surface.pixel(f.right, f.top + 50), highlight);
    EXPECT_EQ(surface.pixel(f.left + 50, f.bottom), highlight);
    const int tx = f.left + ThumbnailInset, ty = f.top + ThumbnailInset;
    EXPECT_TRUE(AllOf(surface, {tx, ty, tx + 128, ty + 64}, Black));
    // The thumbnail's white lower half shows the face colour: white turns into face while black
    // stays black.
    EXPECT_TRUE(AllOf(surface, {tx, ty + 64, tx + 128, ty + 128}, face));
    // The strip between the frame's inner top edge and the thumbnail is plain face.
    EXPECT_TRUE(AllOf(surface, {f.left + 1, f.top + 1, f.right, ty}, face));
    const gfx::Rect band = ToRect(NameBand(1, tmH));
    EXPECT_TRUE(AnyOf(surface, band, Black)); // the name, black on the face
    EXPECT_FALSE(AnyOf(surface, band, White));

    // Cell 0, selected: a 3-pixel black frame and the name white on black.
    const RECT s = CellFrame(0, tmH);
    // d = -1, 0 and 1 cover the three pixels of the selection frame on each edge line.
    for (int d = -1; d <= 1; ++d) {
        EXPECT_EQ(surface.pixel(s.left + 50, s.top + d), Black) << d;
        EXPECT_EQ(surface.pixel(s.right + d, s.top + 50), Black) << d;
        EXPECT_EQ(surface.pixel(s.left + 50, s.bottom + d), Black) << d;
        EXPECT_EQ(surface.pixel(s.left + d, s.top + 50), Black) << d;
    }
    const gfx::Rect selectedBand = ToRect(NameBand(0, tmH));
    EXPECT_TRUE(AnyOf(surface, selectedBand, White));
    const POINT middle = Centre(NameBand(0, tmH));
    // Near the middle of the band some pixels are black, the name's background beside the white
    // letters.
    EXPECT_TRUE(
        AnyOf(surface, {middle.x - 3, selectedBand.top, middle.x + 3, selectedBand.bottom}, Black));

    // Cells without a drawing show nothing at all.
    for (int cell = 2; cell < SelectorPageSize; ++cell) {
        const RECT e = CellFrame(cell, tmH);
        // A 2-pixel margin and the name band below the frame are included, so neither a frame, a
        // thumbnail nor a name is drawn.
        EXPECT_TRUE(AllOf(surface, {e.left - 2, e.top - 2, e.right + 2, e.bottom + 2 + tmH}, face))
            << cell;
    }
}

TEST_F(SelectorTest, MovingTheSelectionRedrawsBothCells)
{
    WriteDrawings(2);
    OpenSelector();
    Key(VK_RIGHT);
    const gfx::Image surface = Surface();
    const int tmH = Selector.textHeight;
    const RECT old = CellFrame(0, tmH);
    // The pixel just above cell 0's frame belonged to its selection frame and is face again.
    EXPECT_EQ(surface.pixel(old.left + 50, old.top - 1), GetSysColor(COLOR_BTNFACE));
    EXPECT_FALSE(AnyOf(surface, ToRect(NameBand(0, tmH)), White));
    const RECT now = CellFrame(1, tmH);
    EXPECT_EQ(surface.pixel(now.left + 50, now.top - 1), Black);
}

TEST_F(SelectorTest, AnUnreadableThumbnailIsWhiteAndToldOncePerOpening)
{
    WriteFile("a.PTN", DrawingBytes());
    WriteFile("b.PTN", {'B', 'M', 0, 0});
    OpenSelector();
    ASSERT_EQ(world.boxes.size(), 1u);
    EXPECT_EQ(world.boxes[0].text, "File b.PTN is not a PTN file!");
    EXPECT_EQ(world.boxes[0].caption, "Error");

    InvalidateRect(Selector.window, nullptr, TRUE);
    Pump();
    // A later repaint in the same opening draws the white thumbnail again without a second box.
    EXPECT_EQ(world.boxes.size(), 1u);
    const gfx::Image surface = Surface();
    const RECT f = CellFrame(1, Selector.textHeight);
    const int tx = f.left + ThumbnailInset, ty = f.top + ThumbnailInset;
    EXPECT_TRUE(AllOf(surface, {tx, ty, tx + 128, ty + 128}, White));
    EXPECT_EQ(surface.pixel(f.left, f.top + 50), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_TRUE(AnyOf(surface, ToRect(NameBand(1, Selector.textHeight)), Black));

    Key(VK_ESCAPE);
    OpenSelector();
    // A new opening reports the file once more.
    EXPECT_EQ(world.boxes.size(), 2u);
}

TEST_F(SelectorTest, ALongNameIsShortenedInItsMiddleToFitTheBand)
{
    const std::string longName = "my-very-big-dinosaur-with-a-long-tail-and-spikes.PTN";
    WriteFile(longName, DrawingBytes());
    WriteFile("z.PTN", DrawingBytes());
    OpenSelector();
    EXPECT_EQ(Selector.names[0], longName); // the list keeps it whole
    // Selecting cell 1 leaves cell 0's name black on the face, where it can be found by colour.
    Key(VK_RIGHT);
    const gfx::Image surface = Surface();
    const RECT band = NameBand(0, Selector.textHeight);
    // Up to the next cell, whose selected band is black.
    const gfx::Rect ink = InkBox(surface, {0, band.top, 159, band.bottom},
        [&](int x, int y) { return surface.pixel(x, y) == Black; });
    // The ink stays within the band's edges.
    EXPECT_GE(ink.left, band.left);
    EXPECT_LE(ink.right, band.right);
    EXPECT_GT(ink.width(), 100); // not dropped, only shortened
}

TEST_F(SelectorTest, TheWindowSitsBelowTheCanvasCornerOverADisabledMainWindow)
{
    WriteDrawings(1);
    OpenSelector();
    const int tmH = Selector.textHeight;
    POINT corner {tmH, tmH};
    ClientToScreen(CanvasWindow, &corner);
    RECT client {};
    GetClientRect(Selector.window, &client);
    EXPECT_EQ(client.right, SelectorWidth);
    // The window's height holds its caption too: no empty band under the buttons.
    ASSERT_GT(GetSystemMetrics(SM_CYCAPTION), 0);
    EXPECT_EQ(client.bottom + GetSystemMetrics(SM_CYCAPTION), SelectorHeight(tmH));
    POINT origin {0, 0};
    ClientToScreen(Selector.window, &origin);
    // The client area's top-left corner lands on the canvas point (tmH, tmH).
    EXPECT_EQ(origin.x, corner.x);
    EXPECT_EQ(origin.y, corner.y);
    EXPECT_FALSE(IsWindowEnabled(MainWindow));
    EXPECT_EQ(GetFocus(), Selector.window);
    // With one drawing there is no second page, so Next starts disabled.
    EXPECT_FALSE(IsWindowEnabled(Selector.nextButton));
}
