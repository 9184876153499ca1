/*
 * Tests view rescaling through RescaleView, which returns 1 when the view changes and 0 when it
 * stays as it was. The zoom doubles or halves between 25% and 400%; Actual Size returns to 100%,
 * and Fit in Window picks a zoom from the canvas size. The checks compare the display bitmap with
 * AtZoom of the clean picture and cover the full-size copy kept below 100%, the window title, and
 * whether the canvas paints the new bitmap. Further tests check that one-pixel outlines stay
 * closed when shrunk, that thin sides keep a pixel, and that an impossible size falls back to
 * 100%.
 */
#include "canvas_fixture.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "graphics/raster.h"
#include "platform/testing.h"
#include "resources/resource.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Adds a reader for the main window's title to the canvas fixture.
class ZoomTest : public CanvasTest {
protected:
    static std::string Title()
    {
        // A zeroed buffer, with its size passed to GetWindowText, always gives a terminated
        // string.
        char text[256] = {};
        GetWindowText(MainWindow, text, sizeof text);
        return text;
    }
};

TEST_F(ZoomTest, ZoomStepsStopAtTheLimitsAndKeepAFullSizeCopyBelow100)
{
    // Sizes are taken from the 528 x 225 full size and rounded: 225 x 0.5 = 112.5 gives 113 and
    // 225 x 0.25 = 56.25 gives 56. Halving 113 instead would give 57. The limit steps and a
    // repeated Actual Size return 0.
    const struct {
        int request, result, zoom, width, height;
    } steps[] = {
        {CMD_ZOOM_IN, 1, 200, 1056, 450},
        {CMD_ZOOM_IN, 1, 400, 2112, 900},
        {CMD_ZOOM_IN, 0, 400, 2112, 900},
        {CMD_ACTUAL_SIZE, 1, 100, 528, 225},
        {CMD_ACTUAL_SIZE, 0, 100, 528, 225},
        {CMD_ZOOM_OUT, 1, 50, 264, 113},
        {CMD_ZOOM_OUT, 1, 25, 132, 56},
        {CMD_ZOOM_OUT, 0, 25, 132, 56},
        {CMD_ZOOM_IN, 1, 50, 264, 113},
    };
    const gfx::Image clean = Pixels(CleanBitmap);
    for (const auto& step : steps) {
        // The old handle is kept so that a step which changes nothing can be shown to have rebuilt
        // nothing.
        HBITMAP before = DisplayBitmap;
        EXPECT_EQ(RescaleView(step.request), step.result) << step.request << " to " << step.zoom;
        Pump();
        EXPECT_EQ(ZoomPercent, step.zoom);
        EXPECT_EQ(PictureWidth, step.width);
        EXPECT_EQ(PictureHeight, step.height);
        if (step.result == 0) {
            EXPECT_EQ(DisplayBitmap, before) << "nothing is rebuilt";
        }
        EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), AtZoom(clean, step.zoom))) << step.zoom;
        // The full-size copy exists exactly when the zoom is below 100%, and it then matches the
        // clean picture.
        EXPECT_EQ(FullSizeBitmap != nullptr, step.zoom < 100) << step.zoom;
        if (FullSizeBitmap) {
            EXPECT_TRUE(SameImage(Pixels(FullSizeBitmap), clean));
        }
        EXPECT_EQ(Title(), "Pintora - (untitled)   " + std::to_string(step.zoom) + "%");
        // A row through the tops of the letters, clear of the labels.
        const gfx::Image surface = TestSurface(CanvasWindow);
        const gfx::Image picture = Pixels(DisplayBitmap);
        // Picture row 20, scaled to the zoom: 80 at 400%, 5 at 25%. It is compared only over the
        // columns where the scrolled picture is visible.
        const int row = 20 * step.zoom / 100;
        int differing = 0;
        for (int x = 0; x < std::min(surface.width(), picture.width() - ScrollX); ++x)
            differing += surface.pixel(x, row - ScrollY) != picture.pixel(x + ScrollX, row);
        EXPECT_EQ(differing, 0) << "the canvas shows the new picture at " << step.zoom;
    }
}

TEST_F(ZoomTest, MenuCommandsZoomAndTheTitleNamesTheFile)
{
    // The title shows the file name in place of "(untitled)". The name is cleared at the end so
    // that later tests start untitled.
    std::strcpy(FileName, "/home/kim/pics/cat.ptn");
    Command(CMD_ZOOM_IN);
    EXPECT_EQ(ZoomPercent, 200);
    EXPECT_EQ(Title(), "Pintora - /home/kim/pics/cat.ptn   200%");
    Command(CMD_ZOOM_OUT);
    Command(CMD_ZOOM_OUT);
    EXPECT_EQ(ZoomPercent, 50);
    EXPECT_EQ(Title(), "Pintora - /home/kim/pics/cat.ptn   50%");
    FileName[0] = '\0';
}

// Fit in Window works on the halved or doubled size, shrinking first and then
// growing only while the picture is under half the canvas both ways.
TEST_F(ZoomTest, FitInWindowFollowsItsWorkedExamples)
{
    // In the second case 528 x 225 is under half of 1200 x 800 (600 x 400), so the picture doubles
    // to 1056 x 450. That is not under 600 wide, so growing stops at 200%.
    const struct {
        int pictureWidth, pictureHeight, canvasWidth, canvasHeight, result, zoom;
    } cases[] = {
        {528, 225, 600, 400, 0, 100}, // fits, and 225 is not below 200
        {528, 225, 1200, 800, 1, 200},
        {528, 225, 300, 200, 1, 50}, // 264 x 112 fits; 112 is not below 100
        {300, 100, 600, 400, 0, 100}, // 300 is not below half of 600
    };
    for (const auto& c : cases) {
        gfx::Image picture(c.pictureWidth, c.pictureHeight, gfx::Format::Colour32);
        gfx::fillRect(picture, picture.bounds(), gfx::White);
        // Each case replaces the drawing with a plain white picture with no markers, then resizes
        // the canvas.
        UseDrawing(picture, {});
        SizeCanvas(c.canvasWidth, c.canvasHeight);
        EXPECT_EQ(RescaleView(CMD_FIT_IN_WINDOW), c.result) << c.canvasWidth;
        EXPECT_EQ(ZoomPercent, c.zoom) << c.pictureWidth << " in " << c.canvasWidth;
    }
}

TEST_F(ZoomTest, OneLineOutlinesStayClosedWhenShrunk)
{
    // A diamond and a box of one-pixel lines at offsets that shrinking drops.
    gfx::Image picture(203, 203, gfx::Format::Colour32);
    gfx::fillRect(picture, picture.bounds(), gfx::White);
    // The diamond's four one-pixel diagonals meet at (101, 41), (161, 101), (101, 161) and (41,
    // 101). The box is a one-pixel frame at 5 and 197.
    for (int i = 0; i <= 60; ++i) {
        picture.setPixel(101 + i, 41 + i, gfx::Black);
        picture.setPixel(101 - i, 41 + i, gfx::Black);
        picture.setPixel(101 + i, 161 - i, gfx::Black);
        picture.setPixel(101 - i, 161 - i, gfx::Black);
    }
    gfx::fillRect(picture, {5, 5, 198, 6}, gfx::Black);
    gfx::fillRect(picture, {5, 197, 198, 198}, gfx::Black);
    gfx::fillRect(picture, {5, 5, 6, 198}, gfx::Black);
    gfx::fillRect(picture, {197, 5, 198, 198}, gfx::Black);
    UseDrawing(picture, {});

    // Two zoom-outs from 100% give 50% and then 25%, and each must succeed.
    for (int zoom : {50, 25}) {
        ASSERT_EQ(RescaleView(CMD_ZOOM_OUT), 1);
        ASSERT_EQ(ZoomPercent, zoom);
        // Each display pixel covers the picture pixels from its own times 100 / zoom.
        const auto shown = [zoom](int picture) { return picture * zoom / 100; };
        gfx::Image image = Pixels(DisplayBitmap);
        const gfx::Colour mark = gfx::rgb(1, 2, 3);
        // Flooding from the diamond's centre must not reach (20, 20), which lies between the
        // diamond and the box. Flooding from there must not reach (0, 0) outside the box. At 25%,
        // shown(101) is 25 and shown(20) is 5.
        gfx::floodFillSurface(image, shown(101), shown(101), gfx::White, mark);
        EXPECT_EQ(image.pixel(shown(20), shown(20)), gfx::White) << "the diamond leaks at " << zoom;
        gfx::floodFillSurface(image, shown(20), shown(20), gfx::White, mark);
        EXPECT_EQ(image.pixel(0, 0), gfx::White) << "the box leaks at " << zoom;
    }
}

// A side that rounds to nothing keeps one pixel; it is no reason to fail.
TEST_F(ZoomTest, AThinPictureShrinksToAtLeastOnePixel)
{
    const struct {
        int width, height, zoom, shownWidth, shownHeight;
    } cases[] = {{1, 40, 25, 1, 10}, {1, 1, 25, 1, 1}, {40, 1, 50, 20, 1}, {3, 2, 25, 1, 1}};
    for (const auto& c : cases) {
        gfx::Image picture(c.width, c.height, gfx::Format::Colour32);
        gfx::fillRect(picture, picture.bounds(), gfx::White);
        UseDrawing(picture, {});
        // The message boxes are cleared so that any failure reported during the zoom-outs would
        // show up.
        world.boxes.clear();
        while (ZoomPercent > c.zoom)
            ASSERT_EQ(RescaleView(CMD_ZOOM_OUT), 1) << c.width << "x" << c.height;
        EXPECT_TRUE(world.boxes.empty()) << c.width << "x" << c.height;
        EXPECT_EQ(PictureWidth, c.shownWidth);
        EXPECT_EQ(PictureHeight, c.shownHeight);
        EXPECT_EQ(Pixels(DisplayBitmap).width(), c.shownWidth);
    }
}

TEST_F(ZoomTest, APictureTooLargeToScaleFallsBackTo100Percent)
{
    gfx::Image picture(10000, 2, gfx::Format::Colour32);
    gfx::fillRect(picture, picture.bounds(), gfx::White);
    UseDrawing(picture, {});
    // At 200% the picture is 20000 pixels wide, which can be made; the object count is taken in
    // that state.
    ASSERT_EQ(RescaleView(CMD_ZOOM_IN), 1);
    const int objects = LiveGdiObjectCount();

    EXPECT_EQ(RescaleView(CMD_ZOOM_IN), 0); // 40000 pixels wide cannot be made
    ASSERT_EQ(world.boxes.size(), 1u);
    EXPECT_EQ(world.boxes[0].text, "Not Enough Memory");
    EXPECT_EQ(world.boxes[0].caption, "Pintora");
    EXPECT_EQ(world.boxes[0].style & MB_ICONSTOP, MB_ICONSTOP);
    // After the failure the view falls back to 100%, not to the 200% it was at, with no full-size
    // copy and with the title to match.
    EXPECT_EQ(ZoomPercent, 100);
    EXPECT_EQ(PictureWidth, 10000);
    EXPECT_EQ(Pixels(DisplayBitmap).width(), 10000);
    EXPECT_EQ(FullSizeBitmap, nullptr);
    EXPECT_EQ(Title(), "Pintora - (untitled)   100%");
    EXPECT_EQ(LiveGdiObjectCount(), objects);
    // The wait cursor is not left showing after the failure.
    EXPECT_NE(TestCurrentCursor(), LoadCursor(nullptr, IDC_WAIT));
}

} // namespace
