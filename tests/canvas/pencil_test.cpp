#include "create_mode_fixture.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "canvas/input_state.h"
#include "document/document.h"
#include "platform/testing.h"
#include "resources/resource.h"

namespace {

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);

class PencilTest : public CreateModeTest {
protected:
    void SetUp() override
    {
        CreateModeTest::SetUp();
        Command(CMD_PENCIL_SWITCH);
        ASSERT_EQ(EditMode, ModePencil);
    }
    void ZoomTo(int zoom)
    {
        while (ZoomPercent != zoom)
            RescaleView(ZoomPercent < zoom ? CMD_ZOOM_IN : CMD_ZOOM_OUT);
        Pump();
    }
    static void Paint(gfx::Image& image, int x, int y, int size, COLORREF colour)
    {
        for (int dy = 0; dy < size; ++dy)
            for (int dx = 0; dx < size; ++dx)
                image.setPixel(x + dx, y + dy, colour);
    }
};

// A pixel of line can join two areas into one with two numbers; a drawing
// saved like that could never be finished, so it must be validated again.
TEST_F(PencilTest, AStrokeAfterValidationMakesTheDrawingUnvalidated)
{
    Command(CMD_VALIDATE);
    ASSERT_EQ(Validated, 1);
    if (EditMode != ModePencil) Command(CMD_PENCIL_SWITCH);
    const POINT line = OutlinePoint();
    ClickPicture(line.x, line.y, true); // white: the outline opened
    EXPECT_EQ(Validated, 0);
}

// One click writes the picture itself and the three places it is shown, and
// nothing else: below 100 % a display pixel stands for a block of picture
// pixels, above it one picture pixel shows as a block.
TEST_F(PencilTest, OneClickSetsExactlyItsPixelsOnAllFourSurfaces)
{
    const POINT picture {20, 8}; // white background, on the grid of every zoom
    for (int zoom : {25, 50, 100, 200, 400}) {
        ZoomTo(zoom);
        const int block = zoom < 100 ? 100 / zoom : 1;
        const int shownBlock = zoom > 100 ? zoom / 100 : 1;
        const POINT shown {picture.x * zoom / 100, picture.y * zoom / 100};
        gfx::Image clean = Pixels(CleanBitmap);
        gfx::Image full = zoom < 100 ? Pixels(FullSizeBitmap) : gfx::Image();
        gfx::Image display = Pixels(DisplayBitmap);
        gfx::Image screen = TestSurface(CanvasWindow);
        const COLORREF colour = Palette[1 + zoom % 7];
        CurrentColour = static_cast<std::int16_t>(1 + zoom % 7);

        Click(shown.x, shown.y);
        Paint(clean, picture.x, picture.y, block, colour);
        if (zoom < 100) Paint(full, picture.x, picture.y, block, colour);
        Paint(display, shown.x, shown.y, shownBlock, colour);
        Paint(screen, shown.x, shown.y, shownBlock, colour);
        EXPECT_TRUE(SameImage(Pixels(CleanBitmap), clean)) << zoom;
        if (zoom < 100) {
            EXPECT_TRUE(SameImage(Pixels(FullSizeBitmap), full)) << zoom;
        }
        EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), display)) << zoom;
        EXPECT_TRUE(SameImage(TestSurface(CanvasWindow), screen)) << zoom;
    }
}

TEST_F(PencilTest, TheRightButtonPaintsWhiteAndShowsTheArrow)
{
    const POINT line = OutlinePoint();
    PointAt(line.x, line.y);
    TestMouse(CanvasWindow, WM_RBUTTONDOWN, line.x, line.y);
    TestMouse(CanvasWindow, WM_MOUSEMOVE, line.x, line.y, MK_RBUTTON);
    Pump();
    EXPECT_EQ(Pixels(CleanBitmap).pixel(line.x, line.y), White);
    EXPECT_EQ(TestCurrentCursor(), LoadCursor(nullptr, IDC_ARROW));
    TestMouse(CanvasWindow, WM_RBUTTONUP, line.x, line.y);
    TestMouse(CanvasWindow, WM_MOUSEMOVE, line.x, line.y);
    Pump();
    EXPECT_EQ(TestCurrentCursor(), PencilCursor) << "the pencil again once the button is up";
}

TEST_F(PencilTest, AStrokePaintsEveryMoveAndOnlyTheReleaseCountsAsWork)
{
    Modified = 0;
    PointAt(10, 10);
    TestMouse(CanvasWindow, WM_LBUTTONDOWN, 10, 10);
    for (int x = 11; x <= 14; ++x)
        TestMouse(CanvasWindow, WM_MOUSEMOVE, x, 10, MK_LBUTTON);
    Pump();
    EXPECT_EQ(Modified, 0);
    TestMouse(CanvasWindow, WM_LBUTTONUP, 15, 10);
    Pump();
    EXPECT_EQ(Modified, 1);
    const gfx::Image clean = Pixels(CleanBitmap);
    for (int x = 11; x <= 15; ++x)
        EXPECT_EQ(clean.pixel(x, 10), Red) << x;
    EXPECT_EQ(clean.pixel(10, 10), White) << "the press itself paints nothing";
}

TEST_F(PencilTest, PixelsBesideThePictureAreIgnored)
{
    EXPECT_EQ(PaintPixel(528, 10, Red), 0);
    EXPECT_EQ(PaintPixel(10, 225, Red), 0);
    EXPECT_EQ(PaintPixel(527, 224, Red), 1);
}

// The pencil writes the picture, which neither Undo nor Clear takes back.
TEST_F(PencilTest, PencilPixelsSurviveUndoAndClear)
{
    Click(30, 10);
    ASSERT_EQ(Pixels(CleanBitmap).pixel(30, 10), Red);
    Command(CMD_UNDO);
    EXPECT_EQ(Pixels(CleanBitmap).pixel(30, 10), Red);
    EXPECT_EQ(Pixels(DisplayBitmap).pixel(30, 10), Red);
    Command(CMD_CLEAR);
    EXPECT_EQ(Pixels(CleanBitmap).pixel(30, 10), Red);
    EXPECT_EQ(Pixels(DisplayBitmap).pixel(30, 10), Red);
    EXPECT_EQ(MarkerCount, 0);
}

// In pencil mode a right double click paints one white pixel, then deletes.
TEST_F(PencilTest, ARightDoubleClickPaintsOnceThenDeletesTheNearestMarker)
{
    const POINT line = OutlinePoint();
    UseMarkers({{line.x + 5, line.y, 1}});
    RightDoubleClick(line.x, line.y);
    EXPECT_EQ(Pixels(CleanBitmap).pixel(line.x, line.y), White);
    EXPECT_EQ(MarkerCount, 0);
}

} // namespace
