/*
 * Drives the sixteen colour buttons: their size and place at two bar widths, selection by click, a
 * press that slips off, label ink and background, the label styles, and that repainting and
 * recreating them frees every drawing object. The helpers repaint a button or the whole bar and
 * read back its face, and Content trims the bevel so label checks look only inside it.
 */
#include "drawing_helpers.h"
#include "program_fixture.h"

#include "app/app.h"
#include "bars/bars.h"
#include "document/document.h"
#include "platform/testing.h"

#include <cstring>
#include <string>

namespace {

class ColourBarTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Start();
        SizeCanvas(600, 300); // a bar 640 wide: 36 x 32 buttons
    }

    // Button ids are spaced three apart from ColourButtonFirstId, so colour 5 repaints id
    // ColourButtonFirstId + 15. The paint is forced at once so Face reads the new look.
    static void RepaintButton(int colour)
    {
        InvalidateButton(ColourButtonFirstId + 3 * colour);
        UpdateWindow(ColourButtons[colour]);
    }
    // Buttons are repainted first, then the bar itself with its background erased.
    static void RepaintBar()
    {
        for (int c = 0; c < 16; ++c)
            RepaintButton(c);
        InvalidateRect(ColourBarWindow, nullptr, TRUE);
        UpdateWindow(ColourBarWindow);
    }
    static gfx::Image Face(int colour) { return TestSurface(ColourButtons[colour]); }
    // Where the colour and the label go: the bevel takes 4 pixels, 6 on the raised side.
    static gfx::Rect Content(int colour)
    {
        const gfx::Image face = Face(colour);
        // The selected button is drawn pressed, with an even 4-pixel bevel, while the others are
        // raised. For a 36 x 32 face, the raised content is 4..30 by 4..26 and the pressed one is
        // 4..32 by 4..28.
        const int far = colour == CurrentColour ? 4 : 6;
        return {4, 4, face.width() - far, face.height() - far};
    }
    static bool LooksPressed(int colour)
    {
        // A sunken bevel puts the shadow colour in the top-left corner; a raised one puts the
        // white highlight there.
        return Face(colour).pixel(1, 1) == GetSysColor(COLOR_BTNSHADOW);
    }
    static void Click(int colour)
    {
        TestMouse(ColourButtons[colour], WM_LBUTTONDOWN, 8, 8);
        TestMouse(ColourButtons[colour], WM_LBUTTONUP, 8, 8);
    }
};

TEST_F(ColourBarTest, ButtonsFitTheBarWidth)
{
    const struct {
        int canvasWidth;
        int buttonWidth;
    } cases[] = {
        {600, 36}, // bar 640: (632 / 16) - 3
        {260, 16}, // bar 300: 292 / 16 - 3 = 15, raised to 16
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("bar " + std::to_string(c.canvasWidth + 40));
        SizeCanvas(c.canvasWidth, 300);
        RECT bar;
        GetClientRect(ColourBarWindow, &bar);
        ASSERT_EQ(bar.right, c.canvasWidth + 40);
        HWND old[16];
        // The old handles are kept so the loop can check that recreating the buttons destroyed
        // each of them.
        std::memcpy(old, ColourButtons, sizeof old);
        CreateColourButtons(ColourBarWindow);
        Pump();

        RECT barOnScreen;
        GetWindowRect(ColourBarWindow, &barOnScreen);
        for (int colour = 0; colour < 16; ++colour) {
            HWND button = ColourButtons[colour];
            ASSERT_TRUE(IsWindow(button)) << colour;
            EXPECT_FALSE(IsWindow(old[colour])) << "the old button " << colour << " is gone";
            EXPECT_EQ(GetDlgCtrlID(button), 2000 + 3 * colour);
            RECT r;
            GetWindowRect(button, &r);
            // Widths come from (bar - 8) / 16 - 3, at least 16, and button k starts 5 + k * (width
            // + 3) from the bar's left. With width 36, button 15 starts at 590 and ends at 626.
            EXPECT_EQ(r.left - barOnScreen.left, 5 + colour * (c.buttonWidth + 3)) << colour;
            EXPECT_EQ(r.top - barOnScreen.top, 4) << colour;
            EXPECT_EQ(r.right - r.left, c.buttonWidth) << colour;
            EXPECT_EQ(r.bottom - r.top, 32) << colour;
        }
    }
}

TEST_F(ColourBarTest, ClickSelectsTheColourAndPressesItsButton)
{
    ASSERT_EQ(CurrentColour, 1);
    EXPECT_TRUE(LooksPressed(1));
    EXPECT_FALSE(LooksPressed(5));

    Click(5);
    Pump();
    EXPECT_EQ(CurrentColour, 5);
    EXPECT_TRUE(LooksPressed(5));
    EXPECT_FALSE(LooksPressed(1));
    EXPECT_EQ(Face(1).pixel(1, 1), 0xFFFFFFu) << "raised again, with its highlight";
    EXPECT_EQ(GetFocus(), MainWindow) << "the keyboard goes back to the main window";

    // A second click on the selected colour keeps it selected instead of toggling it off.
    Click(5);
    Pump();
    EXPECT_EQ(CurrentColour, 5);
    EXPECT_TRUE(LooksPressed(5));
}

// A small hand slides off the button before letting go: no colour is chosen,
// and the keyboard is not left on the button, where keys do nothing. A click
// on the canvas also gives the keyboard back, wherever it was.
TEST_F(ColourBarTest, ASlippedPressOrACanvasClickLeavesTheKeyboardWithTheMainWindow)
{
    TestMouse(ColourButtons[3], WM_LBUTTONDOWN, 8, 8);
    Pump();
    ASSERT_EQ(GetFocus(), ColourButtons[3]) << "a press takes the focus, as on the old platform";
    // The pointer leaves the button 60 pixels above it with the mouse button held, and is released
    // there.
    TestMouse(ColourButtons[3], WM_MOUSEMOVE, 8, -60, MK_LBUTTON);
    TestMouse(ColourButtons[3], WM_LBUTTONUP, 8, -60);
    Pump();
    EXPECT_EQ(CurrentColour, 1);
    EXPECT_EQ(GetFocus(), MainWindow);

    // Focus is put on another button first, so the right click on the canvas has something to take
    // back.
    SetFocus(ColourButtons[7]);
    TestMouse(CanvasWindow, WM_RBUTTONDOWN, 5, 5);
    TestMouse(CanvasWindow, WM_RBUTTONUP, 5, 5);
    Pump();
    EXPECT_EQ(GetFocus(), MainWindow);
}

// The label must stay readable: white on dark colours, black on light ones and
// wherever the colours are hidden; the selected button is always white on black.
TEST_F(ColourBarTest, LabelColourFollowsTheButtonColour)
{
    // The cases put red 127 and 0, 100, 27 (both summing to 127) on the white side, and red 128
    // and 40, 44, 44 (both summing to 128) on the black side. With colours hidden, the background
    // is grey C0C0C0.
    const struct {
        COLORREF colour;
        int showColours;
        bool selected;
        COLORREF label;
        COLORREF background;
    } cases[] = {
        {RGB(127, 0, 0), 1, false, 0xFFFFFF, RGB(127, 0, 0)},
        {RGB(0, 100, 27), 1, false, 0xFFFFFF, RGB(0, 100, 27)},
        {RGB(127, 0, 0), 0, false, 0x000000, 0xC0C0C0},
        {RGB(128, 0, 0), 1, false, 0x000000, RGB(128, 0, 0)},
        {RGB(40, 44, 44), 1, false, 0x000000, RGB(40, 44, 44)},
        {RGB(255, 255, 255), 1, true, 0xFFFFFF, RGB(255, 255, 255)},
        {RGB(255, 255, 255), 0, true, 0xFFFFFF, 0xC0C0C0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("colour " + std::to_string(c.colour) + " shown "
            + std::to_string(c.showColours) + (c.selected ? " selected" : ""));
        Palette[7] = c.colour;
        ShowColours = static_cast<std::int16_t>(c.showColours);
        // Colour 7 is the button under test; making 1 current otherwise leaves it raised.
        CurrentColour = c.selected ? 7 : 1;
        RepaintButton(7);
        const gfx::Image face = Face(7);
        const gfx::Rect content = Content(7);
        // The corner of the content shows the background, which stays the palette colour even when
        // the button is selected.
        EXPECT_EQ(face.pixel(content.left, content.top), c.background);
        const COLORREF other = c.label == 0xFFFFFF ? 0x000000 : 0xFFFFFF;
        const std::string label = ColourMask(face, content, c.label);
        EXPECT_NE(label.find('#'), std::string::npos) << label;
        // A selected label sits white in a black cell, so both inks appear; only unselected
        // buttons can check that the opposite ink is absent.
        if (c.selected) {
            EXPECT_NE(ColourMask(face, content, 0x000000).find('#'), std::string::npos)
                << "the label's cell is black";
        } else {
            EXPECT_EQ(ColourMask(face, content, other).find('#'), std::string::npos) << label;
        }
    }
}

TEST_F(ColourBarTest, ButtonsShowTheirLetterNumberOrQuestionMark)
{
    const struct {
        int style;
        std::string (*text)(int colour);
    } cases[] = {
        {LabelsNone, [](int) { return std::string("?"); }},
        {LabelsNumbers, [](int c) { return std::to_string(c); }},
        {LabelsLetters, [](int c) { return std::string(1, static_cast<char>('A' + c)); }},
    };
    // With colours hidden, the faces are plain grey, so only the label's ink differs from the
    // background.
    ShowColours = 0;
    HFONT font = ButtonFont();
    for (const auto& c : cases) {
        LabelStyle = static_cast<std::int16_t>(c.style);
        RepaintBar();
        for (int colour = 0; colour < 16; ++colour) {
            const std::string text = c.text(colour);
            SCOPED_TRACE("style " + std::to_string(c.style) + " colour " + std::to_string(colour));
            const gfx::Rect content = Content(colour);
            // The expected label is drawn in black with the same font, single-line and centred in
            // a box the size of the content, then compared mask against mask.
            Scratch expected(content.width(), content.height());
            HGDIOBJ previous = SelectObject(expected.dc(), font);
            SetBkMode(expected.dc(), TRANSPARENT);
            RECT area {0, 0, content.width(), content.height()};
            DrawText(
                expected.dc(), text.c_str(), -1, &area, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
            SelectObject(expected.dc(), previous);
            const COLORREF ink = colour == CurrentColour ? 0xFFFFFF : 0x000000;
            EXPECT_EQ(ColourMask(Face(colour), content, ink),
                ColourMask(expected.image(), expected.image().bounds(), 0x000000));
        }
    }
    // The font from ButtonFont is deleted here, so each call is treated as making a new one.
    DeleteObject(font);
}

TEST_F(ColourBarTest, ShapesAreInverseOnDarkAndSelectedButtons)
{
    LabelStyle = LabelsShapes;
    CurrentColour = 13;
    RepaintBar();
    // Selected: a white filled hexagon on a black square (shape 13).
    const gfx::Image selected = Face(13);
    const gfx::Rect pressed = Content(13);
    const int x = (pressed.left + pressed.right) / 2;
    const int top = (pressed.top + pressed.bottom) / 2 - 8;
    EXPECT_EQ(selected.pixel(x - 8, top), 0x000000u) << "the square's corner";
    EXPECT_EQ(selected.pixel(x, top + 8), 0xFFFFFFu) << "the hexagon's middle";

    // Black (colour 0) is too dark for a black outline: a white triangle on black.
    const gfx::Image dark = Face(0);
    const gfx::Rect raised = Content(0);
    const int darkX = (raised.left + raised.right) / 2;
    const int darkTop = (raised.top + raised.bottom) / 2 - 8;
    EXPECT_EQ(dark.pixel(darkX - 8, darkTop), 0x000000u);
    EXPECT_NE(ColourMask(dark, raised, 0xFFFFFF).find('#'), std::string::npos);

    // Others: a black outline on the button colour (shape 5, a hollow hexagon).
    const gfx::Image plain = Face(5);
    const gfx::Rect content = Content(5);
    const int plainX = (content.left + content.right) / 2;
    const int plainTop = (content.top + content.bottom) / 2 - 8;
    EXPECT_EQ(plain.pixel(plainX, plainTop + 8), Palette[5]);
    EXPECT_NE(ColourMask(plain, content, 0x000000).find('#'), std::string::npos);
}

TEST_F(ColourBarTest, RepaintingTheBarLeavesNoObjectBehind)
{
    // The count is taken after Start. It then covers every label style with colours shown and
    // hidden, a selection change and a full recreation of the buttons.
    const int before = LiveGdiObjectCount();
    for (int style : {LabelsNone, LabelsNumbers, LabelsLetters, LabelsShapes})
        for (int shown : {0, 1}) {
            LabelStyle = static_cast<std::int16_t>(style);
            ShowColours = static_cast<std::int16_t>(shown);
            RepaintBar();
        }
    Click(9);
    CreateColourButtons(ColourBarWindow);
    Pump();
    EXPECT_EQ(LiveGdiObjectCount(), before);
}

} // namespace
