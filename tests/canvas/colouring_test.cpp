/*
 * Tests colouring on the canvas through the CanvasTest fixture. They cover a click filling a
 * numbered area, fills being the same at every zoom and scroll position, refused clicks, which
 * marker speaks for an area, the last pixels of an enlarged picture, probe colours, the full
 * free-fill table, right-button erase, the reward, Show Completed, Clear and GDI object leaks.
 * ClickPicture takes picture coordinates and Click takes display coordinates. Results are read
 * back from globals such as MarkerTable, FreeFillCount and RewardBlocked, and from bitmaps through
 * Pixels. DisplayBitmap shows the fills, while CleanBitmap is the uncoloured picture, which every
 * fill must leave unchanged.
 */
#include "canvas_fixture.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "graphics/raster.h"
#include "platform/testing.h"
#include "resources/resource.h"

namespace {

// Red is the colour a first-marker fill is expected to show here, and White is an empty area of
// the picture.
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);

using ColouringTest = CanvasTest;

TEST_F(ColouringTest, AClickFillsTheNumberedAreaWithTheCurrentColour)
{
    // Validated starts at 1 so the test can see a fill clear it while setting Modified.
    Validated = 1;
    ClickPicture(FirstMarker.x, FirstMarker.y);
    EXPECT_EQ(MarkerTable[0].filled, 1);
    EXPECT_EQ(MarkerTable[0].fillColour, Red);
    EXPECT_EQ(FreeFillCount, 0);
    EXPECT_EQ(RewardBlocked, 0);
    EXPECT_EQ(Validated, 0);
    EXPECT_EQ(Modified, 1);
    EXPECT_EQ(Pixels(DisplayBitmap).pixel(FirstMarker.x, FirstMarker.y), Red);
    EXPECT_EQ(TestSurface(CanvasWindow).pixel(FirstMarker.x, FirstMarker.y), Red);
    EXPECT_EQ(Pixels(CleanBitmap).pixel(FirstMarker.x, FirstMarker.y), White)
        << "the clean picture is never coloured";
}

// A fill is worked out on the picture at 100 % whatever the view shows, so
// it covers the same pixels at every zoom and scroll position.
TEST_F(ColouringTest, AFillAtAnyZoomCoversExactlyWhatItCoversAt100Percent)
{
    SizeCanvas(240, 160);
    // Two reference fills at 100 % (the area at 464,72 and a free fill) give the expected image
    // and tables for every other zoom.
    const POINT freePoint {484, 90}; // the background beside the second marker
    ClickPicture(464, 72);
    ClickPicture(freePoint.x, freePoint.y);
    const gfx::Image expected = Pixels(DisplayBitmap);
    const Tables tables = CurrentTables();
    ASSERT_EQ(tables.freeFills.size(), 1u);

    for (int zoom : {25, 50, 200, 400}) {
        Command(CMD_CLEAR);
        // Zoom changes one command at a time until the wanted percentage is reached.
        while (ZoomPercent != zoom)
            RescaleView(ZoomPercent < zoom ? CMD_ZOOM_IN : CMD_ZOOM_OUT);
        // The view scrolls to the point so the click lands on screen. The scroll position is
        // recorded to check that filling does not move the view.
        ScrollTowards(464, 72);
        const int scrollX = ScrollX;
        const int scrollY = ScrollY;
        ClickPicture(464, 72);
        ClickPicture(freePoint.x, freePoint.y);

        // At each zoom the display bitmap must equal the 100 % result scaled with AtZoom. Below
        // 100 %, the full-size bitmap must also equal it pixel for pixel.
        EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), AtZoom(expected, zoom))) << zoom;
        if (zoom < 100) {
            EXPECT_TRUE(SameImage(Pixels(FullSizeBitmap), expected)) << zoom;
        }
        EXPECT_EQ(CurrentTables().markers, tables.markers) << zoom;
        ASSERT_EQ(FreeFillCount, 1);
        EXPECT_EQ(ScrollX, scrollX);
        EXPECT_EQ(ScrollY, scrollY);
        EXPECT_EQ(ZoomPercent, zoom);
        const POINT shown = ToDisplay({464, 72});
        EXPECT_EQ(TestSurface(CanvasWindow).pixel(shown.x, shown.y), Red) << zoom;
    }
}

TEST_F(ColouringTest, RefusedFillsChangeNothing)
{
    const POINT outline = OutlinePoint();
    ASSERT_GE(outline.x, 0);
    // Outline clicks are never recorded, whatever BeepOnWrong is. Clicks on an unnumbered area or
    // with the wrong number are refused only while BeepOnWrong is on. With it off they are
    // recorded, which changes the tables and the picture and sets RewardBlocked.
    const struct {
        const char* what;
        POINT point;
        bool beepOnWrong, recorded;
    } cases[] = {
        {"outline", outline, false, false},
        {"outline", outline, true, false},
        {"unnumbered area", Background, true, false},
        {"wrong number", ThirdMarker, true, false},
        {"unnumbered area", Background, false, true},
        {"wrong number", ThirdMarker, false, true},
    };
    for (const auto& c : cases) {
        Command(CMD_CLEAR);
        BeepOnWrong = c.beepOnWrong;
        const Tables tables = CurrentTables();
        const gfx::Image picture = Pixels(DisplayBitmap);
        const gfx::Image clean = Pixels(CleanBitmap);
        ClickPicture(c.point.x, c.point.y);
        EXPECT_EQ(CurrentTables() != tables, c.recorded) << c.what << ", " << c.beepOnWrong;
        EXPECT_EQ(!SameImage(Pixels(DisplayBitmap), picture), c.recorded) << c.what;
        EXPECT_EQ(RewardBlocked, c.recorded) << c.what;
        // Whether a click is refused or recorded, the clean picture never changes.
        EXPECT_TRUE(SameImage(Pixels(CleanBitmap), clean)) << c.what;
    }
    BeepOnWrong = 0;
}

TEST_F(ColouringTest, TheFirstMarkerInTableOrderSpeaksForItsArea)
{
    gfx::Image picture(100, 60, gfx::Format::Colour32);
    gfx::fillRect(picture, picture.bounds(), gfx::White);
    gfx::fillRect(picture, {50, 0, 51, 60}, gfx::Black);
    // The outline at x = 50 splits the picture. The left area holds markers 1 (number 3) and 2
    // (number 1), and marker 0 is on the right.
    UseDrawing(picture, {{70, 30, 2}, {20, 10, 3}, {30, 40, 1}});
    CurrentColour = 1;

    BeepOnWrong = 1;
    // The click at 25,25 is in the left area. Marker 1 comes first in table order, so the area
    // counts as number 3 and colour 1 is refused, even though marker 2 carries number 1.
    Click(25, 25);
    EXPECT_EQ(CurrentTables().markers[1].filled, 0) << "refused: the area's number is 3";
    BeepOnWrong = 0;
    // With BeepOnWrong off the wrong colour is accepted. The fill is recorded on marker 1 only and
    // blocks the reward.
    Click(25, 25);
    EXPECT_EQ(MarkerTable[1].filled, 1);
    EXPECT_EQ(MarkerTable[2].filled, 0);
    EXPECT_EQ(RewardBlocked, 1);
}

// The last display column and row of an enlarged picture belong to the area
// shown there, not to a pixel past the picture.
TEST_F(ColouringTest, TheEdgeOfAnEnlargedPictureFillsTheAreaShownThere)
{
    gfx::Image picture(100, 60, gfx::Format::Colour32);
    gfx::fillRect(picture, picture.bounds(), gfx::White);
    gfx::fillRect(picture, {50, 0, 51, 60}, gfx::Black);
    UseDrawing(picture, {{80, 30, 1}});
    RescaleView(CMD_ZOOM_IN);
    RescaleView(CMD_ZOOM_IN);
    // Two zoom-ins take the 100-pixel-wide picture to 400 %, so its right edge is at display
    // column 400. That makes 399,239 the last display pixel, which belongs to picture pixel 99,59
    // in the marked area.
    ASSERT_EQ(PictureWidth - ScrollX, 400);
    Click(399, 239);
    EXPECT_EQ(MarkerTable[0].filled, 1);
    EXPECT_EQ(FreeFillCount, 0);
}

// The probe must leave the clean picture exactly as it was, also next to
// areas of the probe colours themselves.
TEST_F(ColouringTest, AreasOfTheProbeColoursAreFoundAndLeftAlone)
{
    gfx::Image picture(100, 60, gfx::Format::Colour32);
    gfx::fillRect(picture, picture.bounds(), gfx::White);
    // There are three areas: white with marker 0, red with marker 1 and green with no marker. The
    // clicks hit each one, giving two marker fills and one free fill.
    gfx::fillRect(picture, {50, 0, 75, 60}, Red);
    gfx::fillRect(picture, {75, 0, 100, 60}, RGB(0, 255, 0));
    UseDrawing(picture, {{20, 20, 1}, {60, 20, 2}});
    const gfx::Image clean = Pixels(CleanBitmap);
    for (const POINT point : {POINT {10, 10}, POINT {60, 50}, POINT {90, 5}}) {
        Click(point.x, point.y);
        EXPECT_TRUE(SameImage(Pixels(CleanBitmap), clean)) << point.x;
    }
    EXPECT_EQ(MarkerTable[0].filled, 1);
    EXPECT_EQ(MarkerTable[1].filled, 1) << "the red area is probed with green";
    EXPECT_EQ(FreeFillCount, 1);
    EXPECT_EQ(Pixels(DisplayBitmap).pixel(60, 50), Red) << "painted with colour 1";
}

TEST_F(ColouringTest, TheFreeFillTableHoldsThreeHundredAndThenBeeps)
{
    gfx::Image picture(40, 20, gfx::Format::Colour32);
    gfx::fillRect(picture, picture.bounds(), gfx::White);
    gfx::fillRect(picture, {20, 0, 21, 20}, gfx::Black);
    UseDrawing(picture, {{30, 10, 1}});
    // The table is filled to MaxFreeFills with entries at 5,5, each a different colour.
    // RebuildOnly then redraws the display from the tables so the picture matches them.
    for (int i = 0; i < MaxFreeFills; ++i) {
        FreeFillTable[i] = {};
        FreeFillTable[i].x = 5;
        FreeFillTable[i].y = 5;
        FreeFillTable[i].filled = 1;
        FreeFillTable[i].fillColour = RGB(i, 0, 0);
    }
    FreeFillCount = MaxFreeFills;
    RescaleView(RebuildOnly);
    const gfx::Image filled = Pixels(DisplayBitmap);

    // 10,10 is in the unnumbered left area. With the table full the click gives one MB_ICONHAND
    // beep and changes neither the count nor the picture.
    Click(10, 10);
    EXPECT_EQ(FreeFillCount, MaxFreeFills);
    EXPECT_EQ(world.beeps, std::vector<UINT> {MB_ICONHAND});
    EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), filled));

    Click(30, 10);
    EXPECT_EQ(MarkerTable[0].filled, 1) << "numbered areas still take fills";
}

TEST_F(ColouringTest, TheRightButtonErasesUnlessBeepOnWrongIsOn)
{
    ClickPicture(FirstMarker.x, FirstMarker.y);
    // With BeepOnWrong on, the right-button erase is refused with a beep, and the fill and its
    // colour stay.
    BeepOnWrong = 1;
    const gfx::Image picture = Pixels(DisplayBitmap);
    ClickPicture(FirstMarker.x, FirstMarker.y, true);
    EXPECT_EQ(world.beeps, std::vector<UINT> {MB_ICONHAND});
    EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), picture));
    EXPECT_EQ(MarkerTable[0].fillColour, Red);

    BeepOnWrong = 0;
    ClickPicture(FirstMarker.x, FirstMarker.y, true);
    EXPECT_EQ(MarkerTable[0].filled, 0) << "an erased area is empty again";
    EXPECT_EQ(Pixels(DisplayBitmap).pixel(FirstMarker.x, FirstMarker.y), White);
    // Erasing the empty third marker while the current colour differs from its number is recorded
    // as wrong, so RewardBlocked is set.
    ClickPicture(ThirdMarker.x, ThirdMarker.y, true);
    EXPECT_EQ(RewardBlocked, 1) << "the erase compares the current colour";
}

TEST_F(ColouringTest, TheRewardIsDueOnlyForACorrectlyCompletedDrawing)
{
    SizeCanvas(300, 250); // a short ribbon ride
    // BeepOnWrong stays on, so every click is either correct or refused. RewardDue must stay false
    // until the last marker is filled.
    BeepOnWrong = 1;
    for (int i = 0; i < MarkerCount; ++i) {
        EXPECT_FALSE(RewardDue());
        CurrentColour = MarkerTable[i].number;
        ClickPicture(MarkerTable[i].x, MarkerTable[i].y);
    }
    EXPECT_EQ(RewardBlocked, 1) << "the reward has been shown, and only once";

    Command(CMD_CLEAR);
    BeepOnWrong = 0;
    // A free fill made with BeepOnWrong off stops a later full and correct colouring from earning
    // the reward.
    ClickPicture(Background.x, Background.y);
    BeepOnWrong = 1;
    for (int i = 0; i < MarkerCount; ++i) {
        CurrentColour = MarkerTable[i].number;
        ClickPicture(MarkerTable[i].x, MarkerTable[i].y);
    }
    EXPECT_FALSE(RewardDue()) << "a free fill was made";
    BeepOnWrong = 0;
}

TEST_F(ColouringTest, ShowCompletedPictureFillsTheEmptyAreasAtEveryZoom)
{
    for (int zoom : {50, 100, 200}) {
        Command(CMD_CLEAR);
        while (ZoomPercent != zoom)
            RescaleView(ZoomPercent < zoom ? CMD_ZOOM_IN : CMD_ZOOM_OUT);
        CurrentColour = 5;
        ClickPicture(FirstMarker.x, FirstMarker.y);
        CurrentColour = 3;
        ClickPicture(Background.x, Background.y);

        // Show Completed keeps the existing fill and the free fill. It fills every other marker
        // with the palette colour of its own number and leaves the zoom as it was.
        Command(CMD_SHOW_COMPLETED);
        EXPECT_EQ(ZoomPercent, zoom);
        EXPECT_EQ(MarkerTable[0].fillColour, Palette[5]) << "filled areas keep their colour";
        for (int i = 1; i < MarkerCount; ++i) {
            EXPECT_EQ(MarkerTable[i].filled, 1);
            EXPECT_EQ(MarkerTable[i].fillColour, Palette[MarkerTable[i].number]);
        }
        EXPECT_EQ(FreeFillCount, 1);
        const gfx::Image shown = Pixels(DisplayBitmap);
        // MarkerTable[10] is the last of the 11 markers. ToDisplay is offset by the scroll
        // position to index the display bitmap.
        const POINT last = ToDisplay({MarkerTable[10].x, MarkerTable[10].y});
        EXPECT_EQ(shown.pixel(last.x + ScrollX, last.y + ScrollY), Palette[MarkerTable[10].number]);
        // Rebuilding from the tables alone must give the same picture.
        RescaleView(RebuildOnly);
        EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), shown))
            << "the picture agrees with the tables at " << zoom;
    }
}

TEST_F(ColouringTest, ClearRemovesEveryFillAndInCreateModeEveryMarker)
{
    RescaleView(CMD_ZOOM_OUT);
    for (POINT point : {FirstMarker, ThirdMarker, Background})
        ClickPicture(point.x, point.y);
    ASSERT_EQ(RewardBlocked, 1);
    // The clean bitmap handle and the GDI object count are kept so the test can check that Clear
    // leaks nothing and keeps the same clean bitmap in Create Mode.
    const HBITMAP clean = CleanBitmap;
    const int objects = LiveGdiObjectCount();

    Command(CMD_CLEAR);
    // In colouring mode Clear keeps all 11 markers, removes every fill, resets RewardBlocked and
    // keeps the 50 % zoom.
    EXPECT_EQ(MarkerCount, 11);
    for (int i = 0; i < MarkerCount; ++i)
        EXPECT_EQ(MarkerTable[i].filled, 0);
    EXPECT_EQ(FreeFillCount, 0);
    EXPECT_EQ(RewardBlocked, 0);
    EXPECT_EQ(ZoomPercent, 50);
    EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), AtZoom(Pixels(CleanBitmap), 50)));
    EXPECT_EQ(LiveGdiObjectCount(), objects);

    ClickPicture(FirstMarker.x, FirstMarker.y);
    // In number-placing mode Clear also removes the markers.
    EditMode = ModePlacingNumbers;
    Command(CMD_CLEAR);
    EXPECT_EQ(MarkerCount, 0);
    EXPECT_EQ(FreeFillCount, 0);
    EXPECT_EQ(CleanBitmap, clean);
    EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), AtZoom(Pixels(CleanBitmap), 50)));
    EditMode = ModeColouring;
}

TEST_F(ColouringTest, ColouringAndZoomingLeaveNoGdiObjectBehind)
{
    const int objects = LiveGdiObjectCount();
    // Refused clicks on the outline and background run first, then fills after every zoom change.
    // The count must match the starting count at the end.
    BeepOnWrong = 1;
    ClickPicture(OutlinePoint().x, OutlinePoint().y);
    ClickPicture(Background.x, Background.y);
    BeepOnWrong = 0;
    for (int request : {CMD_ZOOM_IN, CMD_ZOOM_OUT, CMD_ZOOM_OUT, CMD_ZOOM_OUT, CMD_FIT_IN_WINDOW}) {
        Command(request);
        ClickPicture(FirstMarker.x, FirstMarker.y);
        ClickPicture(Background.x, Background.y);
    }
    Command(CMD_SHOW_COMPLETED);
    Command(CMD_CLEAR);
    Command(CMD_ACTUAL_SIZE);
    EXPECT_EQ(ZoomPercent, 100);
    EXPECT_EQ(LiveGdiObjectCount(), objects);
}

} // namespace
