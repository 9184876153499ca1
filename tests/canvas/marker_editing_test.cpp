/*
 * Tests placing, finding, dragging and deleting numbered markers on the canvas in create mode,
 * using simulated mouse messages and menu commands on the CreateModeTest fixture. Each action is
 * followed by Pump so the canvas window handles the queued messages before the test reads the
 * shared globals: MarkerTable, MarkerCount, Validated, Modified and DragIndex, along with the fake
 * platform's beeps, cursor and clip. The fixture's drawing starts with eleven markers, which is
 * why one click leads to twelve. Undo restores the single snapshot taken by the last action that
 * saved one, so several tests check what that snapshot holds.
 */
#include "create_mode_fixture.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "canvas/input_state.h"
#include "document/document.h"
#include "platform/testing.h"
#include "resources/resource.h"

namespace {

using MarkerEditingTest = CreateModeTest;

TEST_F(MarkerEditingTest, ALeftClickPlacesTheCurrentNumber)
{
    // Set every flag to the opposite of what a placement should leave, so the checks below see the
    // change.
    CurrentColour = 5;
    Validated = 1;
    Modified = 0;
    const gfx::Image before = TestSurface(CanvasWindow);
    Click(300, 20);
    // The new marker is appended after the fixture's eleven, at index 11.
    ASSERT_EQ(MarkerCount, 12);
    EXPECT_EQ(MarkerTable[11].x, 300);
    EXPECT_EQ(MarkerTable[11].y, 20);
    EXPECT_EQ(MarkerTable[11].number, 5);
    EXPECT_EQ(MarkerTable[11].filled, 0);
    // Placing a number clears Validated and marks the document as modified.
    EXPECT_EQ(Validated, 0);
    EXPECT_EQ(Modified, 1);
    EXPECT_TRUE(UndoAvailable());
    const gfx::Image after = TestSurface(CanvasWindow);
    int changed = 0;
    // Counts changed pixels in the 32-pixel square centred on the click, 16 each way, where the
    // new label is drawn.
    for (int y = 4; y < 36; ++y)
        for (int x = 284; x < 316; ++x)
            changed += after.pixel(x, y) != before.pixel(x, y);
    EXPECT_GT(changed, 0) << "the new label is painted";

    // Undo returns to the snapshot taken before the click, so the count drops back to eleven.
    Command(CMD_UNDO);
    EXPECT_EQ(MarkerCount, 11);
}

// A label grows with the zoom, and so must the part of the canvas repainted
// when it is placed, dragged or deleted.
TEST_F(MarkerEditingTest, LabelsAreRepaintedWholeAtEveryZoom)
{
    // What a full repaint shows; a label repainted in part leaves the screen different.
    const auto repainted = [this] {
        // Invalidating the whole client area and pumping forces a full repaint, which is then
        // captured for comparison.
        InvalidateRect(CanvasWindow, nullptr, TRUE);
        Pump();
        return TestSurface(CanvasWindow);
    };
    // Two label styles at three zooms give six rounds, each starting from an empty table.
    for (int style : {LabelsNumbers, LabelsShapes})
        for (int zoom : {100, 200, 400}) {
            LabelStyle = static_cast<std::int16_t>(style);
            UseMarkers({});
            // Zoom changes one step per command, so step until the exact percentage is reached.
            while (ZoomPercent != zoom)
                RescaleView(ZoomPercent < zoom ? CMD_ZOOM_IN : CMD_ZOOM_OUT);
            // Scrolls so the picture point used below is visible even at 400 %.
            ScrollTowards(220, 80);
            CurrentColour = 12;
            ClickPicture(240, 100);
            ASSERT_EQ(MarkerCount, 1) << zoom;
            gfx::Image shown = TestSurface(CanvasWindow);
            EXPECT_TRUE(SameImage(shown, repainted())) << "placed at " << zoom;

            // The drag starts from the marker's display position, which depends on zoom and
            // scroll, and moves through three points.
            const POINT at = ToDisplay({240, 100});
            RightDrag(at, {{at.x + 9, at.y + 7}, {at.x + 23, at.y + 13}, {at.x + 40, at.y + 21}});
            ASSERT_NE(MarkerTable[0].x, 240) << zoom;
            shown = TestSurface(CanvasWindow);
            EXPECT_TRUE(SameImage(shown, repainted())) << "dragged at " << zoom;

            // The drag moved the marker, so the double click has to aim at its new display
            // position.
            const POINT moved = ToDisplay({MarkerTable[0].x, MarkerTable[0].y});
            RightDoubleClick(moved.x, moved.y);
            ASSERT_EQ(MarkerCount, 0) << zoom;
            shown = TestSurface(CanvasWindow);
            EXPECT_TRUE(SameImage(shown, repainted())) << "deleted at " << zoom;
        }
}

// Beside the picture only the background erases a label: validation and Undo
// take such numbers away without erasing anything themselves.
TEST_F(MarkerEditingTest, ANumberRemovedBesideThePictureLeavesNoTrace)
{
    // Captures the canvas before any number is placed beside the picture.
    const gfx::Image empty = TestSurface(CanvasWindow);
    Click(560, 100); // the title drawing is 528 wide, the canvas 600
    ASSERT_EQ(MarkerCount, 12);
    // Validation drops the marker that lies beside the picture, taking the count from 12 back to
    // 11.
    Command(CMD_VALIDATE);
    ASSERT_EQ(MarkerCount, 11);
    EXPECT_TRUE(SameImage(TestSurface(CanvasWindow), empty)) << "after validation";

    // A second number beside the picture, this time removed by Undo instead of validation.
    Click(570, 150);
    ASSERT_EQ(MarkerCount, 12);
    Command(CMD_UNDO);
    ASSERT_EQ(MarkerCount, 11);
    EXPECT_TRUE(SameImage(TestSurface(CanvasWindow), empty)) << "after Undo";
}

// Fills the table to MaxMarkers, and AddMarker returns 1 for each one it accepts; the positions i
// % 500 and i / 500 keep every point distinct.
TEST_F(MarkerEditingTest, The301stMarkerIsRefusedSilently)
{
    UseMarkers({});
    for (int i = 0; i < MaxMarkers; ++i)
        ASSERT_EQ(AddMarker(i % 500, i / 500, 1), 1);
    // The full tables, which the refused click must leave unchanged.
    const Tables full = CurrentTables();
    // Undo removes only the last marker, which shows that adding it saved a snapshot.
    Command(CMD_UNDO);
    ASSERT_EQ(MarkerCount, MaxMarkers - 1) << "the 300th marker took a snapshot";
    // Refills the last slot; this saves a snapshot at MaxMarkers - 1, which the final Undo must
    // return to.
    ASSERT_EQ(AddMarker(299, 0, 1), 1);
    world.beeps.clear();
    Modified = 0;
    // A click on a full table is refused with no beep, yet it still sets Modified.
    Click(300, 20);
    EXPECT_EQ(CurrentTables(), full);
    EXPECT_TRUE(world.beeps.empty()) << "no sound";
    EXPECT_EQ(Modified, 1) << "the click still counts as work";
    Command(CMD_UNDO);
    EXPECT_EQ(MarkerCount, MaxMarkers - 1) << "the refusal took no snapshot";
}

// Placing stores the picture point, so the label sits on the same spot at every zoom.
TEST_F(MarkerEditingTest, PlacingAtAnyZoomStoresThePicturePoint)
{
    // Covers zooms both above and below 100 %, with the table emptied each time.
    for (int zoom : {200, 400, 50, 25}) {
        UseMarkers({});
        while (ZoomPercent != zoom)
            RescaleView(ZoomPercent < zoom ? CMD_ZOOM_IN : CMD_ZOOM_OUT);
        // After scrolling, ClickPicture aims at picture point 240,100; the stored marker must hold
        // those picture coordinates.
        ScrollTowards(240, 100);
        ClickPicture(240, 100);
        ASSERT_EQ(MarkerCount, 1) << zoom;
        EXPECT_EQ(MarkerTable[0].x, 240) << zoom;
        EXPECT_EQ(MarkerTable[0].y, 100) << zoom;
    }
}

// Worked reach, with the marker at 100,100: a click at 120,111 is 20 + 11 = 31 away and found,
// while 120,112 is 32 away and missed. At 200 % the marker shows at 200,200, so 262,200 is 62
// display pixels away, which is 31 picture pixels. At 50 % it shows at 50,50, so 60,50 is 20
// picture pixels away and 66,50 is 32. Ties go to the lower table index, whatever the marker
// order.
TEST_F(MarkerEditingTest, TheNearestMarkerWithinReachIsFound)
{
    // The label height is 16: the reach is 32 picture pixels, Manhattan, at every zoom.
    const struct {
        const char* name;
        std::initializer_list<Marker> markers;
        POINT click;
        int zoom;
        int found;
    } cases[] = {
        {"on the marker", {{100, 100, 1}}, {100, 100}, 100, 0},
        {"31 away", {{100, 100, 1}}, {120, 111}, 100, 0},
        {"32 away is out of reach", {{100, 100, 1}}, {120, 112}, 100, -1},
        {"40 away", {{100, 100, 1}}, {140, 100}, 100, -1},
        {"the nearer of two", {{100, 100, 1}, {110, 100, 2}}, {108, 100}, 100, 1},
        {"equal distances: the earlier", {{100, 100, 1}, {110, 100, 2}}, {105, 100}, 100, 0},
        {"equal distances, other order", {{110, 100, 2}, {100, 100, 1}}, {105, 100}, 100, 0},
        {"reach is in picture pixels at 200 %", {{100, 100, 1}}, {262, 200}, 200, 0},
        {"and at 50 %", {{100, 100, 1}}, {60, 50}, 50, 0},
        {"out of reach at 50 %", {{100, 100, 1}}, {66, 50}, 50, -1},
    };
    for (const auto& c : cases) {
        UseMarkers(c.markers);
        // Steps the zoom to each case's value. The table is replaced every round, but the zoom
        // carries over from the case before.
        while (ZoomPercent != c.zoom)
            RescaleView(ZoomPercent < c.zoom ? CMD_ZOOM_IN : CMD_ZOOM_OUT);
        // Validated is set first so the test can see that the search clears it, whether or not a
        // marker is found.
        Validated = 1;
        // The case points are in canvas coordinates; subtracting the scroll origin gives the
        // client point that FindNearestMarker expects, and it returns -1 when no marker is in
        // reach.
        EXPECT_EQ(FindNearestMarker(c.click.x - ScrollX, c.click.y - ScrollY), c.found) << c.name;
        EXPECT_EQ(Validated, 0) << c.name << ": a search always clears it";
    }
}

// The click at 205,104 is 5 + 4 = 9 from the middle marker and 95 or more from the others.
TEST_F(MarkerEditingTest, ARightDoubleClickDeletesTheNearestMarker)
{
    UseMarkers({{100, 100, 1}, {200, 100, 2}, {300, 100, 3}});
    Modified = 0;
    RightDoubleClick(205, 104);
    ASSERT_EQ(MarkerCount, 2);
    EXPECT_EQ(MarkerTable[0].number, 1);
    EXPECT_EQ(MarkerTable[1].number, 3) << "the rest keep their order";
    EXPECT_EQ(Modified, 1);
    // The first press of the double click started a drag on the nearest marker; the deletion must
    // end that drag.
    EXPECT_EQ(DragIndex, -1) << "the first press's drag has ended";

    // Undo brings back the deleted marker in its old place in the table.
    Command(CMD_UNDO);
    ASSERT_EQ(MarkerCount, 3);
    EXPECT_EQ(MarkerTable[1].number, 2);
}

// The click at 300,20 saves a snapshot with one marker. The missed double click beeps, deletes
// nothing, but still saves its own snapshot, so Undo then keeps both markers.
TEST_F(MarkerEditingTest, ADoubleClickOutOfReachBeepsButReplacesTheSnapshot)
{
    UseMarkers({{100, 100, 1}});
    world.beeps.clear();
    Click(300, 20); // a marker to undo
    RightDoubleClick(140, 100); // 40 away from the only marker
    EXPECT_EQ(MarkerCount, 2);
    ASSERT_FALSE(world.beeps.empty());
    EXPECT_EQ(world.beeps.back(), 0u) << "the default beep";
    Command(CMD_UNDO);
    EXPECT_EQ(MarkerCount, 2) << "Undo now restores the state of the double click";
}

// A deleted filled marker becomes a free fill, so its area stays coloured.
TEST_F(MarkerEditingTest, DeletingAFilledMarkerKeepsItsColour)
{
    // CMD_CREATE_MODE is issued before and after the click, so the click fills the first area
    // instead of placing a number; the count of 10 after deletion shows no marker was added.
    Command(CMD_CREATE_MODE);
    ClickPicture(FirstMarker.x, FirstMarker.y); // colour the first letter red
    Command(CMD_CREATE_MODE);
    const gfx::Image coloured = Pixels(DisplayBitmap);
    // Deleting the filled marker moves its point and fill colour into a new free fill.
    RightDoubleClick(FirstMarker.x, FirstMarker.y);
    ASSERT_EQ(MarkerCount, 10);
    ASSERT_EQ(FreeFillCount, 1);
    EXPECT_EQ(FreeFillTable[0].x, FirstMarker.x);
    EXPECT_EQ(FreeFillTable[0].fillColour, RGB(255, 0, 0));

    // Zooming in rebuilds the display bitmap; it must match the coloured picture scaled to 200 %,
    // and zooming back must match the original.
    Command(CMD_ZOOM_IN);
    EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), AtZoom(coloured, 200)));
    Command(CMD_ZOOM_OUT);
    EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), coloured));
}

TEST_F(MarkerEditingTest, DeletingAFilledMarkerIsRefusedWhenNoFreeFillIsLeft)
{
    Command(CMD_CREATE_MODE);
    ClickPicture(FirstMarker.x, FirstMarker.y);
    Command(CMD_CREATE_MODE);
    // Fills only the free-fill slots still open, each a white fill at the background point, until
    // none is left.
    for (int i = FreeFillCount; i < MaxFreeFills; ++i) {
        AreaMarker& fill = FreeFillTable[FreeFillCount++];
        fill = {};
        fill.x = Background.x;
        fill.y = Background.y;
        fill.filled = 1;
        fill.fillColour = RGB(255, 255, 255);
    }
    world.beeps.clear();
    // With no free-fill slot left, the deletion is refused: the marker stays filled and the hand
    // beep sounds.
    RightDoubleClick(FirstMarker.x, FirstMarker.y);
    EXPECT_EQ(MarkerCount, 11);
    EXPECT_EQ(FreeFillCount, MaxFreeFills);
    EXPECT_EQ(MarkerTable[0].filled, 1);
    ASSERT_FALSE(world.beeps.empty());
    EXPECT_EQ(world.beeps.back(), MB_ICONHAND);
}

// A 700 x 400 canvas is bigger than the 528 x 225 picture, so the clip is limited by the picture,
// not the client area.
TEST_F(MarkerEditingTest, ARightDragMovesTheMarkerInsideTheConfinement)
{
    SizeCanvas(700, 400);
    RECT client;
    GetClientRect(CanvasWindow, &client);
    POINT corner {0, 0};
    ClientToScreen(CanvasWindow, &corner);
    Validated = 1;
    Modified = 0;

    // Pressing 3 pixels to the right of the first marker is within reach, so the drag picks up
    // marker 0.
    PointAt(FirstMarker.x + 3, FirstMarker.y);
    TestMouse(CanvasWindow, WM_RBUTTONDOWN, FirstMarker.x + 3, FirstMarker.y);
    Pump();
    EXPECT_EQ(DragIndex, 0);
    EXPECT_TRUE(world.clipped);
    // The picture (528 x 225) is smaller than the canvas: the pointer stays on it.
    EXPECT_EQ(world.clip.left, corner.x);
    EXPECT_EQ(world.clip.top, corner.y);
    EXPECT_EQ(world.clip.right, corner.x + std::min<int>(client.right, 528));
    EXPECT_EQ(world.clip.bottom, corner.y + std::min<int>(client.bottom, 225));
    EXPECT_EQ(Modified, 0) << "a press is not yet work";

    // At 100 % and no scroll, the marker follows the pointer exactly to 90,60.
    PointAt(90, 60);
    TestMouse(CanvasWindow, WM_MOUSEMOVE, 90, 60, MK_RBUTTON);
    Pump();
    EXPECT_EQ(MarkerTable[0].x, 90);
    EXPECT_EQ(MarkerTable[0].y, 60);
    EXPECT_EQ(TestCurrentCursor(), LoadCursor(nullptr, IDC_ARROW)) << "the arrow while dragging";
    // Releasing frees the pointer, ends the drag and only then counts as work, clearing Validated.
    TestMouse(CanvasWindow, WM_RBUTTONUP, 90, 60);
    Pump();
    EXPECT_FALSE(world.clipped) << "the release frees the pointer";
    EXPECT_EQ(DragIndex, -1);
    EXPECT_EQ(Modified, 1);
    EXPECT_EQ(Validated, 0);
    EXPECT_EQ(MarkerCount, 11);

    // One snapshot, taken when the drag started, lets Undo return the marker to its starting
    // point.
    Command(CMD_UNDO);
    EXPECT_EQ(MarkerTable[0].x, FirstMarker.x) << "the drag is undone as one step";
}

// A press 200 + 80 away from the only marker finds nothing, so it beeps and does not confine the
// pointer, but the release still sets Modified.
TEST_F(MarkerEditingTest, ARightPressAwayFromEveryMarkerBeepsAndConfinesNothing)
{
    UseMarkers({{100, 100, 1}});
    world.beeps.clear();
    Modified = 0;
    RightDrag({300, 20}, {{310, 30}});
    ASSERT_FALSE(world.beeps.empty());
    EXPECT_EQ(world.beeps.front(), MB_ICONHAND);
    EXPECT_FALSE(world.clipped);
    EXPECT_EQ(MarkerTable[0].x, 100);
    EXPECT_EQ(Modified, 1) << "the release still counts";
}

// Each case sets the mode and colour, then moves the pointer on the picture and beside it; only
// the first move shows the mode's cursor.
TEST_F(MarkerEditingTest, TheCursorShowsTheNumberThatAClickPlaces)
{
    const struct {
        int mode;
        int colour;
        HCURSOR expected;
    } cases[] = {
        {ModePlacingNumbers, 3, NumberCursors[3]},
        {ModePlacingNumbers, 15, NumberCursors[15]},
        {ModePencil, 3, PencilCursor},
    };
    for (const auto& c : cases) {
        EditMode = static_cast<std::int16_t>(c.mode);
        CurrentColour = static_cast<std::int16_t>(c.colour);
        PointAt(50, 50);
        TestMouse(CanvasWindow, WM_MOUSEMOVE, 50, 50);
        Pump();
        EXPECT_EQ(TestCurrentCursor(), c.expected) << c.mode << " " << c.colour;
        PointAt(550, 50); // beside the picture
        TestMouse(CanvasWindow, WM_MOUSEMOVE, 550, 50);
        Pump();
        EXPECT_EQ(TestCurrentCursor(), LoadCursor(nullptr, IDC_ARROW)) << c.mode;
    }
}

// CMD_PENCIL_SWITCH toggles between pencil and number placing, and from any other mode it goes to
// number placing.
TEST_F(MarkerEditingTest, TheToolBarModeButtonSwitchesBetweenNumbersAndThePencil)
{
    Command(CMD_PENCIL_SWITCH);
    EXPECT_EQ(EditMode, ModePencil);
    Command(CMD_PENCIL_SWITCH);
    EXPECT_EQ(EditMode, ModePlacingNumbers);
    EditMode = ModeColouring;
    Command(CMD_PENCIL_SWITCH);
    EXPECT_EQ(EditMode, ModePlacingNumbers) << "from any other mode it places numbers";
}

} // namespace
