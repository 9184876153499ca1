/*
 * Checks menus built from static tables: their structure and state queries, enabling and checking,
 * choosing items, and disabled windows. The fixture registers the three-entry bar as a menu
 * resource and creates a window whose class names that menu. Each test then works on the handle
 * that GetMenu returns.
 */
#include "window_test_support.h"

#include "platform/window/window_state.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

// Each entry gives its text, command id, flags, sub-item table and sub-item count. A separator has
// no text and no id.
const MenuTemplate fileItems[] = {
    {"&Open...", 101, 0, nullptr, 0},
    {nullptr, 0, MF_SEPARATOR, nullptr, 0},
    {"E&xit", 105, 0, nullptr, 0},
};
const MenuTemplate editItems[] = {
    {"&Undo\tCtrl+BKSP", 110, MF_GRAYED, nullptr, 0},
    {"C&opy\tCtrl+C", 116, 0, nullptr, 0},
};
const MenuTemplate helpItems[] = {
    {"&Contents\tF1", 141, 0, nullptr, 0},
};
// Each pop-up's count must match the length of its table (3, 2 and 1). Help carries MF_HELP as
// well as MF_POPUP.
const MenuTemplate testBar[] = {
    {"&File", 0, MF_POPUP, fileItems, 3},
    {"&Edit", 0, MF_POPUP, editItems, 2},
    {"&Help", 0, MF_POPUP | MF_HELP, helpItems, 1},
};

class Menus : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        RegisterMenuResource("TestMenu", testBar, 3);
        // The class names "testmenu" while the resource is registered as "TestMenu". GetMenu is
        // still expected to find it, so the name lookup ignores case.
        registerClass("withmenu", 0, SYSCOLOR_BRUSH(COLOR_WINDOW), "testmenu");
        window = makeTopLevel("withmenu");
        pumpQueued();
        log().clear();
    }
    HWND window = nullptr;
};

TEST_F(Menus, TheClassMenuIsBuiltFromTheTable)
{
    HMENU bar = GetMenu(window);
    ASSERT_TRUE(bar);
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    HMENU file = GetSubMenu(bar, 0);
    ASSERT_TRUE(file);
    EXPECT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(GetMenuItemID(file, 2), 105u);
    // A pop-up entry has no command id and reports all bits set.
    EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFFFFFFu) << "a pop-up has no id";
    EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), MF_SEPARATOR);
    // A search by command looks inside the pop-ups: 110 is Undo in Edit, grayed by the table.
    EXPECT_EQ(GetMenuState(bar, 110, MF_BYCOMMAND), MF_GRAYED) << "found in a pop-up";
    EXPECT_EQ(GetMenuState(bar, 999, MF_BYCOMMAND), 0xFFFFFFFFu);

    RECT client;
    GetClientRect(window, &client);
    // The menu bar's height comes out of the window's client area, so the client area is expected
    // to be less than 200 high.
    EXPECT_LT(client.bottom, 200) << "the menu bar is not client area";
}

TEST_F(Menus, EnableAndCheckReturnThePreviousState)
{
    HMENU bar = GetMenu(window);
    // Undo starts grayed, so enabling it returns MF_GRAYED. Graying it again returns 0, meaning it
    // had been enabled.
    EXPECT_EQ(EnableMenuItem(bar, 110, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(bar, 110, MF_GRAYED), 0u);
    EXPECT_EQ(CheckMenuItem(bar, 116, MF_CHECKED), 0u);
    EXPECT_EQ(GetMenuState(bar, 116, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(bar, 116, MF_UNCHECKED), MF_CHECKED);
    // An id no pop-up holds returns all bits set, as GetMenuState does.
    EXPECT_EQ(EnableMenuItem(bar, 999, MF_GRAYED), 0xFFFFFFFFu);
}

TEST_F(Menus, ChoosingAnItemAnnouncesItsPopupThenPostsTheCommand)
{
    HMENU bar = GetMenu(window);
    // A check mark is set first so that the test can show that choosing the item leaves it alone.
    CheckMenuItem(bar, 141, MF_CHECKED);
    ASSERT_TRUE(TestChooseMenu(window, 141));
    pumpQueued();
    const auto seen = logged({WM_INITMENUPOPUP, WM_COMMAND});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, WM_INITMENUPOPUP);
    EXPECT_EQ(seen[0].wParam, reinterpret_cast<WPARAM>(GetSubMenu(bar, 2)));
    // Contents is in Help, the pop-up at position 2 of the bar. The low word is that position and
    // the high word is 0.
    EXPECT_EQ(seen[0].lParam, MAKELPARAM(2, 0));
    EXPECT_EQ(seen[1].message, WM_COMMAND);
    EXPECT_EQ(seen[1].wParam, 141u);
    // A command from a menu has lParam 0 and wParam equal to the item's id.
    EXPECT_EQ(seen[1].lParam, 0);
    EXPECT_EQ(GetMenuState(bar, 141, MF_BYCOMMAND), MF_CHECKED) << "choosing changes no check mark";

    log().clear();
    // Undo (110) is still grayed from the table, so choosing it fails and posts no command.
    EXPECT_FALSE(TestChooseMenu(window, 110)) << "grayed";
    pumpQueued();
    EXPECT_TRUE(logged({WM_COMMAND}).empty());
}

// The old platform draws a disabled window's menu bar as it was; it only
// refuses it input.
TEST_F(Menus, ADisabledWindowKeepsItsMenuBarLookButNotItsInput)
{
    const WindowState* record = LiveWindow(window);
    ASSERT_TRUE(record->menuBar);
    EnableWindow(window, FALSE);
    EXPECT_TRUE(record->menuBar->isEnabled()) << "not greyed";
    EXPECT_FALSE(record->widget->isEnabled());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 5),
        record->menuBar->mapToGlobal(QPointF(10, 5)), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    // The press goes straight to the menu bar widget, so only the bar's own handling decides
    // whether a menu opens.
    QApplication::sendEvent(record->menuBar, &press);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opens";
    EXPECT_FALSE(TestChooseMenu(window, 141));
    EnableWindow(window, TRUE);
    EXPECT_TRUE(record->widget->isEnabled());
    // Enabling the window again restores menu input, which shows that the earlier refusal came
    // from the disabled state.
    EXPECT_TRUE(TestChooseMenu(window, 141));
}

} // namespace
