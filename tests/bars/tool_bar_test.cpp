/*
 * Checks the ten owner-drawn tool bar buttons: where they stand, which face bitmap each shows for
 * its state, the command a click posts, and where the keyboard returns. It also covers the pencil
 * switch, option and label toggles, grey undo and zoom ends, and that drawing frees what it loads.
 * Shows compares a face pixel by pixel with a bitmap resource. Press and Release deliver only the
 * button's own messages, so a posted command can be taken and inspected, or run with Pump.
 */
#include "canvas_fixture.h"
#include "drawing_helpers.h"

#include "app/app.h"
#include "bars/bars.h"
#include "document/document.h"
#include "platform/testing.h"
#include "resources/resource.h"

#include <functional>
#include <string>

namespace {

// Button numbers, top to bottom.
constexpr int SelectDrawingButton = 0;
constexpr int UndoButton = 1;
constexpr int ClearButton = 2;
constexpr int NumbersButton = 3;
constexpr int LettersButton = 4;
constexpr int ShapesButton = 5;
constexpr int ColoursButton = 6;
constexpr int BeepButton = 7;
constexpr int ZoomInButton = 8;
constexpr int ZoomOutButton = 9;

class ToolBarTest : public CanvasTest {
protected:
    // Whether the button shows exactly the face bitmap, pixel for pixel.
    static ::testing::AssertionResult Shows(int button, int faceId)
    {
        // The face is loaded, copied to an image and deleted at once, so a failed check leaves no
        // bitmap behind.
        HBITMAP bitmap = LoadBitmap(AppInstance, faceId);
        if (!bitmap) return ::testing::AssertionFailure() << "no face " << faceId;
        const gfx::Image expected = *TestBitmapImage(bitmap);
        DeleteObject(bitmap);
        const gfx::Image shown = TestSurface(ToolButtons[button]);
        // A size mismatch is reported before any pixel, giving the button's actual size.
        if (shown.width() != expected.width() || shown.height() != expected.height())
            return ::testing::AssertionFailure()
                << "button " << button << " is " << shown.width() << " x " << shown.height();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != expected.pixel(x, y))
                    return ::testing::AssertionFailure()
                        << "button " << button << " differs from face " << faceId << " at " << x
                        << ", " << y;
        return ::testing::AssertionSuccess();
    }

    // Each button is invalidated with its background erased and painted at once.
    static void RepaintButtons()
    {
        for (HWND button : ToolButtons) {
            InvalidateRect(button, nullptr, TRUE);
            UpdateWindow(button);
        }
    }

    // Runs the button's own messages only, so what it posts to the main window waits in the queue.
    static void Deliver(HWND window)
    {
        TestProcessQtEvents();
        MSG msg;
        while (PeekMessage(&msg, window, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    }
    static void Press(int button)
    {
        TestMouse(ToolButtons[button], WM_LBUTTONDOWN, 10, 10);
        Deliver(ToolButtons[button]);
    }
    static void Release(int button)
    {
        TestMouse(ToolButtons[button], WM_LBUTTONUP, 10, 10);
        Deliver(ToolButtons[button]);
    }

    // A click, and the command it posted taken from the queue before anyone runs it.
    static MSG ClickAndTakeCommand(int button)
    {
        Press(button);
        Release(button);
        MSG msg {};
        // The filter takes only a WM_COMMAND for the main window; with none posted, msg stays
        // zeroed.
        PeekMessage(&msg, MainWindow, WM_COMMAND, WM_COMMAND, PM_REMOVE);
        return msg;
    }

    void ClickAndRun(int button)
    {
        Press(button);
        Release(button);
        // Pump then runs the posted command.
        Pump();
    }
};

TEST_F(ToolBarTest, TenButtonsStandInFourGroups)
{
    // Tops step 32 within a group and 40 between groups: 3, 35, 67 | 107, 139, 171 | 211, 243 |
    // 283, 315.
    const int tops[ToolButtonCount] = {3, 35, 67, 107, 139, 171, 211, 243, 283, 315};
    RECT bar;
    GetWindowRect(ToolBarWindow, &bar);
    for (int k = 0; k < ToolButtonCount; ++k) {
        ASSERT_TRUE(IsWindow(ToolButtons[k])) << k;
        // Control ids run 1100, 1103, 1106 and so on, three apart.
        EXPECT_EQ(GetDlgCtrlID(ToolButtons[k]), 1100 + 3 * k);
        RECT r;
        GetWindowRect(ToolButtons[k], &r);
        EXPECT_EQ(r.left - bar.left, 5) << k;
        EXPECT_EQ(r.top - bar.top, tops[k]) << k;
        EXPECT_EQ(r.right - r.left, 32) << k;
        EXPECT_EQ(r.bottom - r.top, 32) << k;
    }
}

TEST_F(ToolBarTest, AtStartEveryButtonShowsItsFace)
{
    // Numbers and Colors are on, Beep On Wrong is off, nothing to undo yet.
    const int faces[ToolButtonCount] = {1100, 1105, 1106, 1110, 1112, 1115, 1119, 1121, 1124, 1127};
    for (int k = 0; k < ToolButtonCount; ++k)
        EXPECT_TRUE(Shows(k, faces[k]));
}

// Each button posts its menu command with the accelerator mark, so a greyed
// menu item refuses it, and hands the keyboard back to the main window.
TEST_F(ToolBarTest, AClickPostsTheButtonsCommandAsAnAccelerator)
{
    // Filling the first marker enables Undo, so its click posts a command like the others.
    ClickPicture(FirstMarker.x, FirstMarker.y); // something to undo
    ASSERT_TRUE(IsWindowEnabled(ToolButtons[UndoButton]));
    const int commands[ToolButtonCount] = {CMD_SELECT_DRAWING, CMD_UNDO, CMD_CLEAR, CMD_NUMBERS,
        CMD_LETTERS, CMD_SHAPES, CMD_COLOURS, CMD_BEEP_ON_WRONG, CMD_ZOOM_IN, CMD_ZOOM_OUT};
    for (int k = 0; k < ToolButtonCount; ++k) {
        SCOPED_TRACE("button " + std::to_string(k));
        // Focus starts on the canvas, so the check below shows the click handing it to the main
        // window.
        SetFocus(CanvasWindow);
        const MSG msg = ClickAndTakeCommand(k);
        EXPECT_EQ(msg.message, WM_COMMAND);
        EXPECT_EQ(msg.wParam, static_cast<WPARAM>(commands[k]));
        EXPECT_EQ(msg.lParam, ACCELERATOR_COMMAND);
        MSG second;
        // A click posts exactly one command.
        EXPECT_FALSE(PeekMessage(&second, MainWindow, WM_COMMAND, WM_COMMAND, PM_NOREMOVE));
        EXPECT_EQ(GetFocus(), MainWindow);
    }
}

TEST_F(ToolBarTest, InCreateModeTheFirstButtonIsThePencilSwitch)
{
    ASSERT_TRUE(TestChooseMenu(MainWindow, CMD_CREATE_MODE));
    Pump();
    EXPECT_TRUE(Shows(SelectDrawingButton, 1130));

    // With create mode on, the button posts the pencil switch, which is run by hand after it is
    // inspected.
    const MSG msg = ClickAndTakeCommand(SelectDrawingButton);
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(CMD_PENCIL_SWITCH));
    EXPECT_EQ(msg.lParam, ACCELERATOR_COMMAND);
    ProcessMessage(msg);
    Pump();
    EXPECT_EQ(EditMode, ModePencil);
    EXPECT_TRUE(Shows(SelectDrawingButton, 1131));

    // A second click leaves pencil mode for placing numbers and brings back the unpressed face
    // 1130.
    ClickAndRun(SelectDrawingButton);
    EXPECT_EQ(EditMode, ModePlacingNumbers);
    EXPECT_TRUE(Shows(SelectDrawingButton, 1130));

    // Holding it down in pencil mode or not shows the pressed pencil.
    Press(SelectDrawingButton);
    EXPECT_TRUE(Shows(SelectDrawingButton, 1131));
    Release(SelectDrawingButton);
    Pump();

    // Choosing Create Mode again ends it, returning to colouring and the first button's ordinary
    // face.
    ASSERT_TRUE(TestChooseMenu(MainWindow, CMD_CREATE_MODE));
    Pump();
    EXPECT_EQ(EditMode, ModeColouring);
    EXPECT_TRUE(Shows(SelectDrawingButton, 1100));
}

TEST_F(ToolBarTest, HoldingAnOptionThatIsOnKeepsItPressedAndReleasingTurnsItOff)
{
    // Beep starts off, so it is turned on first; the three options then all start on.
    ExecuteCommand(CMD_BEEP_ON_WRONG, 0);
    Pump();
    const struct {
        int button;
        // Each toggle's pressed face is its raised face id plus one.
        int raised;
        const std::int16_t* option;
    } cases[] = {
        {NumbersButton, 1109, &LabelStyle},
        {ColoursButton, 1118, &ShowColours},
        {BeepButton, 1121, &BeepOnWrong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        ASSERT_NE(*c.option, 0);
        EXPECT_TRUE(Shows(c.button, c.raised + 1));
        Press(c.button);
        EXPECT_TRUE(Shows(c.button, c.raised + 1));
        Release(c.button);
        Pump();
        EXPECT_EQ(*c.option, 0);
        EXPECT_TRUE(Shows(c.button, c.raised));
        // An option that is off shows pressed only while held, and turns on.
        Press(c.button);
        EXPECT_TRUE(Shows(c.button, c.raised + 1));
        Release(c.button);
        Pump();
        EXPECT_NE(*c.option, 0);
        EXPECT_TRUE(Shows(c.button, c.raised + 1));
    }
}

TEST_F(ToolBarTest, AtMostOneLabelButtonIsPressed)
{
    const struct {
        const char* how;
        std::function<void()> act;
        int style;
    } steps[] = {
        {"start", [] {}, LabelsNumbers},
        {"letters button", [&] { ClickAndRun(LettersButton); }, LabelsLetters},
        {"shapes menu", [] { EXPECT_TRUE(TestChooseMenu(MainWindow, CMD_SHAPES)); }, LabelsShapes},
        {"shapes button again", [&] { ClickAndRun(ShapesButton); }, LabelsNone},
        {"numbers button", [&] { ClickAndRun(NumbersButton); }, LabelsNumbers},
    };
    // Choosing the selected style's button again turns labels off, as the shapes step shows.
    const int buttons[] = {NumbersButton, LettersButton, ShapesButton};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.how);
        step.act();
        Pump();
        ASSERT_EQ(LabelStyle, step.style);
        for (int i = 0; i < 3; ++i) {
            // Buttons and styles line up by offset: index i matches LabelsNumbers + i and shows
            // face 1109 + 3 * i, plus one when on.
            const bool on = step.style == LabelsNumbers + i;
            EXPECT_TRUE(Shows(buttons[i], 1109 + 3 * i + (on ? 1 : 0))) << buttons[i];
        }
    }
}

TEST_F(ToolBarTest, GreyUndoIgnoresClicksAndAFillEnablesIt)
{
    // The tables are kept to show that a click on grey Undo changes nothing.
    const Tables before = CurrentTables();
    EXPECT_FALSE(IsWindowEnabled(ToolButtons[UndoButton]));
    EXPECT_TRUE(Shows(UndoButton, 1105));
    ClickAndRun(UndoButton);
    EXPECT_TRUE(CurrentTables() == before);
    EXPECT_TRUE(Shows(UndoButton, 1105));

    ClickPicture(FirstMarker.x, FirstMarker.y);
    ASSERT_EQ(MarkerTable[0].filled, 1);
    EXPECT_TRUE(IsWindowEnabled(ToolButtons[UndoButton]));
    // Enabled, Undo shows 1103; held down it shows 1104, and grey it shows 1105.
    EXPECT_TRUE(Shows(UndoButton, 1103));

    Press(UndoButton);
    EXPECT_TRUE(Shows(UndoButton, 1104)) << "held down, the face smiles";
    Release(UndoButton);
    Pump();
    EXPECT_EQ(MarkerTable[0].filled, 0);
    // Undoing the fill puts white back at the marker's pixel on the display bitmap.
    EXPECT_EQ(Pixels(DisplayBitmap).pixel(FirstMarker.x, FirstMarker.y), 0xFFFFFFu);
    EXPECT_FALSE(IsWindowEnabled(ToolButtons[UndoButton]));
    EXPECT_TRUE(Shows(UndoButton, 1105));
}

TEST_F(ToolBarTest, ZoomButtonsGreyAtTheEndsOfTheRange)
{
    const struct {
        int button;
        int zoom;
        int zoomInFace, zoomOutFace;
    } clicks[] = {
        {ZoomInButton, 200, 1124, 1127},
        {ZoomInButton, 400, 1126, 1127},
        {ZoomInButton, 400, 1126, 1127}, // grey: the click does nothing
        {ZoomOutButton, 200, 1124, 1127},
        {ZoomOutButton, 100, 1124, 1127},
        {ZoomOutButton, 50, 1124, 1127},
        {ZoomOutButton, 25, 1124, 1129},
        {ZoomOutButton, 25, 1124, 1129},
    };
    // The zoom doubles or halves between 25 and 400. At 400, Zoom In turns grey (1126); at 25,
    // Zoom Out does (1129). A click on the grey one keeps the zoom.
    for (const auto& c : clicks) {
        ClickAndRun(c.button);
        SCOPED_TRACE("zoom " + std::to_string(ZoomPercent));
        EXPECT_EQ(ZoomPercent, c.zoom);
        EXPECT_TRUE(Shows(ZoomInButton, c.zoomInFace));
        EXPECT_TRUE(Shows(ZoomOutButton, c.zoomOutFace));
        // Clear keeps face 1106 at every zoom.
        EXPECT_TRUE(Shows(ClearButton, 1106));
    }
}

// Faces are loaded for every drawing: repainting must free each one.
TEST_F(ToolBarTest, RepaintingTheBarLeavesNoObjectBehind)
{
    const int before = LiveGdiObjectCount();
    RepaintButtons();
    ClickPicture(FirstMarker.x, FirstMarker.y);
    for (int k = 0; k < ToolButtonCount; ++k) {
        Press(k);
        Release(k);
        MSG msg;
        // Posted commands are thrown away, so only the drawing of pressed and released faces is
        // counted.
        while (PeekMessage(&msg, MainWindow, WM_COMMAND, WM_COMMAND, PM_REMOVE)) { }
    }
    // Create mode brings in the pencil faces, which are drawn and counted too.
    ASSERT_TRUE(TestChooseMenu(MainWindow, CMD_CREATE_MODE));
    Pump();
    RepaintButtons();
    InvalidateRect(ToolBarWindow, nullptr, TRUE);
    UpdateWindow(ToolBarWindow);
    EXPECT_EQ(LiveGdiObjectCount(), before);
}

// Toggle buttons have no grey face, and a focus change draws nothing: either
// way the button keeps what is on screen.
TEST_F(ToolBarTest, AMissingFaceOrAFocusChangeDrawsNothing)
{
    const struct {
        // Each case hands a hand-built DRAWITEMSTRUCT for a 32 x 32 scratch surface; nothing drawn
        // means no pixel other than white and no new object.
        UINT id, action, state;
    } cases[] = {
        {1109, ODA_DRAWENTIRE, ODS_DISABLED},
        {1121, ODA_DRAWENTIRE, ODS_DISABLED},
        {1103, ODA_FOCUS, ODS_FOCUS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id));
        Scratch scratch(32, 32);
        const int before = LiveGdiObjectCount();
        DRAWITEMSTRUCT item;
        item.CtlType = ODT_BUTTON;
        item.CtlID = c.id;
        item.itemAction = c.action;
        item.itemState = c.state;
        item.hDC = scratch.dc();
        item.rcItem = {0, 0, 32, 32};
        // DrawBarButton is called directly with the tool bar as owner, outside any paint.
        DrawBarButton(ToolBarWindow, &item);
        EXPECT_EQ(LiveGdiObjectCount(), before);
        // InkBox is asked for the box of pixels that are not white; an empty box means nothing was
        // drawn.
        EXPECT_EQ(InkBox(scratch.image(), scratch.image().bounds(),
                      [&](int x, int y) { return scratch.image().pixel(x, y) != 0xFFFFFFu; })
                      .empty(),
            true);
    }
}

} // namespace
