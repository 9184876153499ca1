/*
 * Drives the main window through menu commands, accelerator keys and the fixture's fake world
 * (clipboard, font dialog). It checks that gray and check marks, zoom, label style, mode and fills
 * follow. The fixture's helpers read menu state by command id and type keys on the main window,
 * pumping messages so each key has taken effect before the checks.
 */
#include "canvas_fixture.h"

#include "app/app.h"
#include "bars/bars.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "platform/testing.h"
#include "resources/resource.h"

#include <cstring>
#include <map>

namespace {

class CommandsTest : public CanvasTest {
protected:
    static UINT State(int id) { return GetMenuState(GetMenu(MainWindow), id, MF_BYCOMMAND); }
    static bool Grayed(int id) { return (State(id) & MF_GRAYED) != 0; }
    static bool Checked(int id) { return (State(id) & MF_CHECKED) != 0; }

    // A key with Ctrl held, typed on the main window where the accelerators live.
    void CtrlKey(int key)
    {
        TestKey(MainWindow, VK_CONTROL, true);
        TestKey(MainWindow, key, true, MK_CONTROL);
        TestKey(MainWindow, key, false, MK_CONTROL);
        TestKey(MainWindow, VK_CONTROL, false);
        Pump();
    }
    void Key(int key)
    {
        TestKey(MainWindow, key, true);
        TestKey(MainWindow, key, false);
        Pump();
    }
    static std::map<int, bool> GrayedItems(std::initializer_list<int> ids)
    {
        // Builds a map, so one EXPECT_EQ compares every item and reports each one that differs.
        std::map<int, bool> grayed;
        for (int id : ids)
            grayed[id] = Grayed(id);
        return grayed;
    }
};

// These are the items whose gray state the first test compares in full.
constexpr std::initializer_list<int> GatedItems
    = {CMD_PASTE, CMD_CHANGE_COLOUR, CMD_RESET_COLOURS, CMD_SELECT_DRAWING, CMD_VALIDATE,
        CMD_SHOW_COMPLETED, CMD_COPY, CMD_CLEAR, CMD_SAVE, CMD_SAVE_AS, CMD_PRINT, CMD_ZOOM_IN,
        CMD_ZOOM_OUT, CMD_FIT_IN_WINDOW, CMD_ACTUAL_SIZE, CMD_OPEN};

TEST_F(CommandsTest, MenuItemsFollowTheModeThePictureAndTheZoom)
{
    // Puts a picture on the clipboard, so Paste is grayed here only by the mode.
    world.clipboardPicture = gfx::Image(4, 4, gfx::Format::Colour32);
    // Colouring mode at 100 %, as the program starts.
    std::map<int, bool> expected = {{CMD_PASTE, true}, {CMD_CHANGE_COLOUR, true},
        {CMD_RESET_COLOURS, true}, {CMD_SELECT_DRAWING, false}, {CMD_VALIDATE, true},
        {CMD_SHOW_COMPLETED, false}, {CMD_COPY, false}, {CMD_CLEAR, false}, {CMD_SAVE, false},
        {CMD_SAVE_AS, false}, {CMD_PRINT, false}, {CMD_ZOOM_IN, false}, {CMD_ZOOM_OUT, false},
        {CMD_FIT_IN_WINDOW, false}, {CMD_ACTUAL_SIZE, false}, {CMD_OPEN, false}};
    EXPECT_EQ(GrayedItems(GatedItems), expected);

    // Create mode opens the palette, Validate and (with a picture on the clipboard) Paste.
    Command(CMD_CREATE_MODE);
    // Create mode ungrays these four and grays Select Drawing.
    for (int id : {CMD_PASTE, CMD_CHANGE_COLOUR, CMD_RESET_COLOURS, CMD_VALIDATE})
        expected[id] = false;
    expected[CMD_SELECT_DRAWING] = true;
    EXPECT_EQ(GrayedItems(GatedItems), expected);
    world.clipboardPicture.reset();
    // SyncToolButtons recomputes the gray states after the clipboard is emptied.
    SyncToolButtons();
    EXPECT_TRUE(Grayed(CMD_PASTE)) << "nothing to paste";
    // Returns to colouring mode for the zoom checks.
    Command(CMD_CREATE_MODE);

    // The zoom limits.
    for (int i = 0; i < 2; ++i)
        Command(CMD_ZOOM_IN);
    // Zoom doubles per step, 100 to 200 to 400; four steps out reach 25 through 200, 100 and 50.
    ASSERT_EQ(ZoomPercent, 400);
    EXPECT_TRUE(Grayed(CMD_ZOOM_IN));
    EXPECT_FALSE(Grayed(CMD_ZOOM_OUT));
    for (int i = 0; i < 4; ++i)
        Command(CMD_ZOOM_OUT);
    ASSERT_EQ(ZoomPercent, 25);
    EXPECT_FALSE(Grayed(CMD_ZOOM_IN));
    EXPECT_TRUE(Grayed(CMD_ZOOM_OUT));

    // Without a picture nothing that needs one is offered; the view sizes still are.
    HBITMAP picture = DisplayBitmap;
    // The picture is saved first and put back at the end, so the fixture keeps it.
    DisplayBitmap = nullptr;
    SyncToolButtons();
    for (int id : {CMD_ZOOM_IN, CMD_ZOOM_OUT, CMD_CLEAR, CMD_SAVE, CMD_COPY, CMD_PRINT})
        EXPECT_TRUE(Grayed(id)) << id;
    EXPECT_FALSE(Grayed(CMD_FIT_IN_WINDOW));
    EXPECT_FALSE(Grayed(CMD_ACTUAL_SIZE));
    DisplayBitmap = picture;
}

// Accelerators and tool-bar buttons carry the mark that makes a grayed item refuse them.
TEST_F(CommandsTest, AcceleratorsObeyTheMenu)
{
    Key(VK_TAB);
    // The zoom starts from 100 %.
    EXPECT_EQ(ZoomPercent, 200) << "Tab zooms in like Ctrl+I";
    CtrlKey('I');
    EXPECT_EQ(ZoomPercent, 400);
    CtrlKey('I');
    EXPECT_EQ(ZoomPercent, 400) << "grayed at 400 %";
    // Even sent directly with the mark, the command is refused while its item is grayed.
    SendMessage(MainWindow, WM_COMMAND, CMD_ZOOM_IN, ACCELERATOR_COMMAND);
    EXPECT_EQ(ZoomPercent, 400) << "a marked command obeys the gray item";
    CtrlKey('O');
    // Ctrl+O zooms out, as its item is not grayed at 400 %.
    EXPECT_EQ(ZoomPercent, 200);

    // Paste stands grayed in colouring mode: Ctrl+V changes nothing, though
    // the clipboard holds a picture that create mode would paste.
    world.clipboardPicture = gfx::Image(40, 30, gfx::Format::Colour32);
    SyncToolButtons();
    // Tables and pixels are captured so the test can show Ctrl+V changes neither.
    const Tables before = CurrentTables();
    const gfx::Image picture = Pixels(DisplayBitmap);
    CtrlKey('V');
    EXPECT_EQ(CurrentTables(), before);
    EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), picture));
    EXPECT_EQ(ZoomPercent, 200);
}

TEST_F(CommandsTest, LabelStylesToggleWithOneCheckMarkAtMost)
{
    // Numbers starts checked, so the first CMD_NUMBERS unchecks it and leaves no style; Letters
    // and Shapes each replace the mark, and Numbers checks it again.
    const struct {
        int command, style;
        bool numbers, letters, shapes;
    } steps[] = {
        {CMD_NUMBERS, LabelsNone, false, false, false},
        {CMD_LETTERS, LabelsLetters, false, true, false},
        {CMD_SHAPES, LabelsShapes, false, false, true},
        {CMD_NUMBERS, LabelsNumbers, true, false, false},
    };
    EXPECT_TRUE(Checked(CMD_NUMBERS));
    for (const auto& s : steps) {
        Command(s.command);
        EXPECT_EQ(LabelStyle, s.style) << s.command;
        EXPECT_EQ(Checked(CMD_NUMBERS), s.numbers) << s.command;
        EXPECT_EQ(Checked(CMD_LETTERS), s.letters) << s.command;
        EXPECT_EQ(Checked(CMD_SHAPES), s.shapes) << s.command;
    }
}

TEST_F(CommandsTest, CreateModeShowsNumbersAndLeavingItRebuildsTheView)
{
    // Shapes, 200 % and a filled first area are set up before entering create mode, so each can be
    // checked on leaving.
    Command(CMD_SHAPES);
    Command(CMD_ZOOM_IN);
    ClickPicture(FirstMarker.x, FirstMarker.y);
    const gfx::Image coloured = Pixels(DisplayBitmap);
    Command(CMD_CREATE_MODE);
    EXPECT_EQ(EditMode, ModePlacingNumbers);
    EXPECT_TRUE(Checked(CMD_CREATE_MODE));
    // Create mode shows numbers whatever style was chosen.
    EXPECT_EQ(LabelStyle, LabelsNumbers);
    EXPECT_TRUE(Checked(CMD_NUMBERS));

    Command(CMD_CREATE_MODE);
    EXPECT_EQ(EditMode, ModeColouring);
    EXPECT_FALSE(Checked(CMD_CREATE_MODE));
    // The zoom, the fill and the coloured pixels are rebuilt as they were.
    EXPECT_EQ(ZoomPercent, 200);
    EXPECT_EQ(MarkerTable[0].filled, 1);
    EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), coloured));
}

TEST_F(CommandsTest, OptionTogglesKeepTheirCheckMarks)
{
    const struct {
        int command;
        std::int16_t* option;
    } toggles[] = {
        {CMD_BEEP_ON_WRONG, &BeepOnWrong},
        {CMD_COLOURS, &ShowColours},
        {CMD_CENTRE_HOT_SPOT, &CentreHotSpot},
    };
    // Each toggle is applied twice: the value flips along with its check mark, then returns.
    for (const auto& t : toggles) {
        const std::int16_t before = *t.option;
        Command(t.command);
        EXPECT_EQ(*t.option, before ? 0 : 1) << t.command;
        EXPECT_EQ(Checked(t.command), *t.option != 0) << t.command;
        Command(t.command);
        EXPECT_EQ(*t.option, before) << t.command;
    }
}

TEST_F(CommandsTest, ResetColoursLeavesFillsAsTheyWere)
{
    Palette[1] = RGB(0, 200, 0);
    CurrentColour = 1;
    // Fills the first area in green before the palette reset.
    ClickPicture(FirstMarker.x, FirstMarker.y);
    Command(CMD_CREATE_MODE);
    Command(CMD_RESET_COLOURS);
    Command(CMD_CREATE_MODE);
    EXPECT_EQ(Palette[1], DefaultPalette[1]);
    // Palette entry 1 returns to its default, yet the area filled with it stays green.
    EXPECT_EQ(Pixels(DisplayBitmap).pixel(FirstMarker.x, FirstMarker.y), RGB(0, 200, 0));
}

TEST_F(CommandsTest, TheChosenFontTakesEffectWholeUntilTheNextZoom)
{
    Command(CMD_ZOOM_IN);
    LOGFONT chosen;
    // The fake font dialog returns this choice: height -32 at 100 %, bold and italic.
    chosen.lfHeight = -32;
    chosen.lfWeight = FW_BOLD;
    chosen.lfItalic = 1;
    std::strcpy(chosen.lfFaceName, "DejaVu Serif");
    world.fontChoices.push_back(chosen);
    const int objects = LiveGdiObjectCount();
    Command(CMD_FONT);
    // The count is unchanged because the new label font replaces the old one.
    EXPECT_EQ(LiveGdiObjectCount(), objects) << "the old label font was deleted";
    EXPECT_EQ(LabelFont.height, -32);
    EXPECT_EQ(LabelFont.weight, FW_BOLD);
    EXPECT_STREQ(LabelFont.face, "DejaVu Serif");
    LOGFONT made;
    ASSERT_EQ(GetObject(LabelFontObject, sizeof made, &made), static_cast<int>(sizeof made));
    // At 200 % the created font is twice the stored height.
    EXPECT_EQ(made.lfHeight, -64);
    EXPECT_EQ(made.lfItalic, 1);

    Command(CMD_ZOOM_OUT);
    ASSERT_EQ(GetObject(LabelFontObject, sizeof made, &made), static_cast<int>(sizeof made));
    EXPECT_EQ(made.lfHeight, -32);
    EXPECT_EQ(made.lfWeight, FW_BOLD);
    EXPECT_EQ(made.lfItalic, 0) << "a zoom change keeps only face, height and weight";

    // nullopt makes the dialog report a cancel.
    world.fontChoices.push_back(std::nullopt);
    Command(CMD_FONT);
    EXPECT_EQ(LabelFont.height, -32) << "cancel changes nothing";
}

} // namespace
