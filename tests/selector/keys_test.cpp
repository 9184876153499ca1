/*
 * Drives the drawing selector from the keyboard and checks which drawing its page starts at
 * (first) and which cell is highlighted (selection). Each case writes its numbered drawings, opens
 * the selector through the menu and presses its keys in order. It then checks Prev and Next
 * against the page, closes with Escape and deletes the files. A page has six cells in two rows of
 * three, so cells 0 to 2 are the top row and 3 to 5 the bottom.
 */
#include "selector_fixture.h"

#include "document/document.h"

#include <string>
#include <vector>

namespace {

struct Press {
    int key;
    bool alt = false;
};

// One scenario: with `drawings` files on disk, pressing `keys` in turn must leave the page
// starting at drawing `first` with cell `selection` highlighted.
struct KeyCase {
    const char* what;
    int drawings;
    std::vector<Press> keys;
    // Index of the drawing in the page's first cell, a multiple of six in every case.
    int first;
    int selection;
};

const Press AltP {'P', true};
const Press AltN {'N', true};

} // namespace

TEST_F(SelectorTest, KeysMoveTheSelectionAndTurnThePages)
{
    // Page turns put the selection back on cell 0, and moves past a page edge carry into the
    // neighbouring page. With 8 drawings, End gives page 6 cell 1 (drawing 7) and Page Up gives
    // page 0 cell 0. Down, Right, Right, Right then walks 3, 4, 5 and over to page 6 cell 0. A
    // move onto a cell with no drawing is refused, as Down from cell 1 with 4 drawings shows.
    const std::vector<KeyCase> cases {
        {"six drawings: one page", 6, {{VK_NEXT}, AltN, {VK_END}}, 0, 5},
        {"six: Right stops at the last", 6,
            {{VK_RIGHT}, {VK_RIGHT}, {VK_RIGHT}, {VK_RIGHT}, {VK_RIGHT}, {VK_RIGHT}}, 0, 5},
        {"seven: the second page holds one", 7, {{VK_NEXT}}, 6, 0},
        {"fourteen: End", 14, {{VK_END}}, 12, 1},
        {"fourteen: End then Home", 14, {{VK_END}, {VK_HOME}}, 0, 0},
        {"Home on the first page", 14, {{VK_DOWN}, {VK_HOME}}, 0, 0},
        {"Page Up and Alt+P on the first page", 14, {{VK_RIGHT}, {VK_PRIOR}, AltP}, 0, 1},
        {"Page Down and Alt+N on the last page", 14, {{VK_END}, {VK_NEXT}, AltN}, 12, 1},
        {"Alt+Page Down", 14, {{VK_NEXT, true}}, 6, 0},
        {"Alt+N and Alt+P", 14, {AltN, AltN, AltP}, 6, 0},
        {"P and N without Alt", 14, {{'N'}, {'N'}, {'P'}}, 0, 0},
        {"Right off cell 5", 8,
            {{VK_END}, {VK_PRIOR}, {VK_DOWN}, {VK_RIGHT}, {VK_RIGHT}, {VK_RIGHT}}, 6, 0},
        {"Right on the last drawing", 8, {{VK_END}, {VK_RIGHT}}, 6, 1},
        {"Left off cell 0 of the second page", 8, {{VK_NEXT}, {VK_LEFT}}, 0, 5},
        {"Left on the first cell", 8, {{VK_LEFT}}, 0, 0},
        {"Up on cell 1 of the second page", 8, {{VK_NEXT}, {VK_RIGHT}, {VK_UP}}, 0, 4},
        {"Up on the top row of the first page", 8, {{VK_RIGHT}, {VK_UP}}, 0, 1},
        {"Up from the bottom row", 8, {{VK_DOWN}, {VK_RIGHT}, {VK_UP}}, 0, 1},
        {"Down on cell 4 when the next page holds one", 7, {{VK_DOWN}, {VK_RIGHT}, {VK_DOWN}}, 6,
            0},
        {"Down on cell 5 to the same column", 12,
            {{VK_END}, {VK_HOME}, {VK_DOWN}, {VK_RIGHT}, {VK_RIGHT}, {VK_DOWN}}, 6, 2},
        {"Down with no drawing below", 4, {{VK_RIGHT}, {VK_DOWN}}, 0, 1},
        {"Down on the last page's bottom row", 12, {{VK_END}, {VK_DOWN}}, 6, 5},
        {"other keys do nothing", 8, {{VK_TAB}, {'A'}, {VK_F5}}, 0, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDrawings(c.drawings);
        OpenSelector();
        ASSERT_NE(Selector.window, nullptr);
        for (const Press& press : c.keys)
            Key(press.key, press.alt);
        EXPECT_EQ(Selector.first, c.first);
        EXPECT_EQ(Selector.selection, c.selection);
        EXPECT_EQ(IsWindowEnabled(Selector.prevButton) != 0, Selector.first > 0);
        // Next is enabled only while a later page exists: 14 drawings on page 12 give 18 < 14, so
        // it is off.
        EXPECT_EQ(IsWindowEnabled(Selector.nextButton) != 0, Selector.first + 6 < c.drawings);
        Key(VK_ESCAPE);
        ASSERT_EQ(Selector.window, nullptr);
        // Removing the files keeps a smaller later case, such as the 4-drawing one after a
        // 12-drawing one, from listing drawings left behind.
        for (int i = 0; i < c.drawings; ++i)
            std::remove((folder + "/" + NumberedName(i)).c_str());
    }
}

TEST_F(SelectorTest, EnterOpensTheSelectedDrawingAndEscOpensNothing)
{
    WriteDrawings(8);
    OpenSelector();
    EXPECT_FALSE(IsWindowEnabled(MainWindow));
    Key(VK_ESCAPE);
    EXPECT_EQ(Selector.window, nullptr);
    EXPECT_TRUE(Selector.names.empty());
    EXPECT_TRUE(IsWindowEnabled(MainWindow));
    EXPECT_STREQ(FileName, "");

    OpenSelector();
    Key(VK_NEXT);
    Key(VK_RIGHT);
    Key(VK_RETURN);
    EXPECT_EQ(Selector.window, nullptr);
    EXPECT_TRUE(IsWindowEnabled(MainWindow));
    EXPECT_STREQ(FileName, "07.PTN");
    EXPECT_EQ(world.boxes.size(), 0u);
    EXPECT_EQ(PictureWidth, 2);
}

TEST_F(SelectorTest, ACloseRequestIsCancel)
{
    WriteDrawings(2);
    OpenSelector();
    SendMessage(Selector.window, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_EQ(Selector.window, nullptr);
    EXPECT_TRUE(IsWindowEnabled(MainWindow));
    EXPECT_STREQ(FileName, "");
}

TEST_F(SelectorTest, ASelectionChangeRepaintsOnlyTheTwoCells)
{
    WriteDrawings(8);
    OpenSelector();
    const int tmH = Selector.textHeight;
    // Sent straight to the window rather than through Key, so no pump runs and the invalidated
    // area is still pending for GetUpdateRect.
    SendMessage(Selector.window, WM_KEYDOWN, VK_RIGHT, 1);
    RECT update {};
    GetUpdateRect(Selector.window, &update, FALSE);
    // The bounding box of the redraw areas of cells 0 and 1.
    EXPECT_EQ(update.left, 8);
    // Cell 1's area begins one column pitch of 159 right of cell 0's left edge at 8 and is 138
    // wide.
    EXPECT_EQ(update.right, 159 + 8 + 138);
    EXPECT_EQ(update.top, tmH - 2);
    // The height is tmH + 138, room for the frame and a line of text below it.
    EXPECT_EQ(update.bottom, tmH - 2 + tmH + 138);
}
