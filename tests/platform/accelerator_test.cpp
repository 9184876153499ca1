/*
 * Checks that accelerator tables turn key presses into menu commands the way the program's main
 * loop needs them. SetUp gives a shown top-level window a menu and loads an accelerator table
 * registered under the same name. commandsFor presses and releases one key, runs the queue through
 * TranslateAccelerator before normal dispatch, and returns the commands the window logged. The
 * tests cover exact modifier matching, character entries and a grayed item.
 */
#include "window_test_support.h"

namespace {

const MenuTemplate editItems[] = {
    {"&Undo\tCtrl+BKSP", 110, MF_GRAYED, nullptr, 0},
    {"C&opy\tCtrl+C", 116, 0, nullptr, 0},
    {"Zoom &In\tCtrl+I", 122, 0, nullptr, 0},
};
const MenuTemplate bar[] = {{"&Edit", 0, MF_POPUP, editItems, 3}};
// Entries with FVIRTKEY match a key together with exactly its modifiers. Entries without it match
// the character the key makes, so command 122 is reached both by Tab and by Ctrl+I.
const ACCEL keys[] = {
    {FVIRTKEY | FCONTROL, VK_BACK, 110},
    {0, 3, 116},
    {0, 9, 122},
    {FVIRTKEY | FSHIFT, VK_F2, 130},
};

class Accelerators : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        RegisterMenuResource("KeysMenu", bar, 1);
        RegisterAcceleratorResource("KeysMenu", keys, 4);
        registerClass("keyed", 0, SYSCOLOR_BRUSH(COLOR_WINDOW), "KeysMenu");
        window = makeTopLevel("keyed");
        ShowWindow(window, SW_SHOW);
        // The resource was registered as "KeysMenu", so this load also shows that resource names
        // match regardless of case.
        table = LoadAccelerators(TestInstance(), "keysmenu");
        pumpQueued();
        log().clear();
    }

    // Runs the program's loop on what is queued: accelerators first, as the main window does.
    std::vector<WPARAM> commandsFor(int key, WPARAM modifiers, bool alt = false)
    {
        log().clear();
        TestKey(window, key, true, modifiers, alt);
        TestKey(window, key, false, modifiers, alt);
        MSG msg;
        int translated = 0;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // A translated message is consumed here and never dispatched, so a key the table takes
            // cannot also reach the window as a keystroke.
            if (TranslateAccelerator(window, table, &msg)) {
                ++translated;
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        std::vector<WPARAM> commands;
        for (const auto& m : logged({WM_COMMAND})) {
            EXPECT_EQ(m.lParam, ACCELERATOR_COMMAND) << "accelerators mark their commands";
            commands.push_back(m.wParam);
        }
        // Kept so a test can tell a key the table swallowed apart from one it never matched.
        lastTranslated = translated;
        return commands;
    }

    HWND window = nullptr;
    HACCEL table = nullptr;
    int lastTranslated = 0;
};

TEST_F(Accelerators, KeysMatchTheirEntriesExactly)
{
    ASSERT_TRUE(table);
    struct Case {
        int key;
        WPARAM modifiers;
        std::vector<WPARAM> commands;
    };
    const Case cases[] = {
        {'C', MK_CONTROL, {116}},
        {'C', 0, {}},
        {'I', MK_CONTROL, {122}},
        {VK_TAB, 0, {122}}, // Tab makes the same character as Ctrl+I
        {VK_F2, MK_SHIFT, {130}},
        {VK_F2, 0, {}},
        {VK_F2, MK_SHIFT | MK_CONTROL, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(commandsFor(c.key, c.modifiers), c.commands) << "key " << c.key;
}

TEST_F(Accelerators, AGrayedItemsKeyIsTakenButItsCommandIsNotSent)
{
    EXPECT_TRUE(commandsFor(VK_BACK, MK_CONTROL).empty());
    // The key counts as translated although no command arrives: the grayed item still takes its
    // key.
    EXPECT_EQ(lastTranslated, 1);
    EXPECT_EQ(logged({WM_INITMENUPOPUP}).size(), 1u) << "the menu is brought up to date first";
    EnableMenuItem(GetMenu(window), 110, MF_ENABLED);
    EXPECT_EQ(commandsFor(VK_BACK, MK_CONTROL), std::vector<WPARAM> {110});
}

} // namespace
