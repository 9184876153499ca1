/*
 * Checks dialogs built from a registered template: their placement in dialog units, default focus,
 * the keys a dialog handles, and modal ownership. RecordingDialog sets item 12's text on
 * WM_INITDIALOG and records every WM_COMMAND in the shared commands vector. On IDCANCEL it ends
 * the dialog with 7. SetUp registers the template and clears that vector, so each test sees only
 * its own commands. Key feeds a key to whatever has the focus and routes the queue through
 * IsDialogMessage, as a dialog's loop would.
 */
#include "window_test_support.h"

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<WPARAM> commands;
std::vector<std::string> initialTexts;

BOOL RecordingDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    // Returning TRUE leaves the choice of focus to the dialog, which gives it to the default
    // button.
    case WM_INITDIALOG: SetDlgItemText(dialog, 12, "Laser"); return TRUE;
    case WM_COMMAND:
        commands.push_back(wParam);
        if (wParam == IDCANCEL) EndDialog(dialog, 7);
        return TRUE;
    default: return FALSE;
    }
}

const DialogItemTemplate Items[] = {
    {"static", "Printing to", -1, SS_CENTER, 0, 3, 90, 8},
    {"static", "default printer", 12, SS_CENTER, 0, 13, 90, 8},
    {"static", "ptn_icon", 13, SS_ICON, 4, 24, 16, 17},
    {"button", "Go", 5, BS_DEFPUSHBUTTON, 29, 45, 32, 14},
};
// Position and size are in dialog units, so the client area is 90 by 63 units.
const DialogTemplate Form {WS_POPUP | WS_CAPTION, 10, 30, 90, 63, "Test", Items, 4};

class DialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        RegisterDialogResource("TESTFORM", &Form);
        commands.clear();
        registerClass("owner");
        owner = makeTopLevel("owner");
        ShowWindow(owner, SW_SHOW);
    }

    void Key(HWND dialog, int key)
    {
        TestKey(GetFocus(), key, true);
        TestKey(GetFocus(), key, false);
        // Qt's pending events are processed first so that the key messages are queued before the
        // loop below reads them.
        TestProcessQtEvents();
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            if (!IsDialogMessage(dialog, &msg)) DispatchMessage(&msg);
    }

    HWND owner = nullptr;
};

TEST_F(DialogTest, ControlsArePlacedInDialogUnitsOfTheDialogFont)
{
    HWND dialog = CreateDialog(nullptr, "testform", owner, RecordingDialog);
    ASSERT_NE(dialog, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    DeleteDC(dc);
    RECT client, button;
    GetClientRect(dialog, &client);
    // A horizontal dialog unit is a quarter of the font's average character width and a vertical
    // one an eighth of its height; with an 8-pixel-wide font, 90 units give 90 * 8 / 4 = 180
    // pixels.
    EXPECT_EQ(client.right, 90 * metrics.tmAveCharWidth / 4);
    EXPECT_EQ(client.bottom, 63 * metrics.tmHeight / 8);
    GetClientRect(GetDlgItem(dialog, 5), &button);
    EXPECT_EQ(button.right, 32 * metrics.tmAveCharWidth / 4);
    EXPECT_EQ(button.bottom, 14 * metrics.tmHeight / 8);
    GetClientRect(GetDlgItem(dialog, 13), &button);
    EXPECT_EQ(button.right, 32) << "an icon control takes its icon's size";
    char text[32];
    GetDlgItemText(dialog, 12, text, sizeof text);
    EXPECT_EQ(std::string(text), "Laser");
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 5)) << "the default button takes the focus";
    DestroyWindow(dialog);
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonEscapeAndClosingCancel)
{
    HWND dialog = CreateDialog(nullptr, "TESTFORM", owner, RecordingDialog);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    Key(dialog, VK_RETURN);
    Key(dialog, VK_SPACE);
    SendMessage(dialog, WM_CLOSE, 0, 0);
    // Enter and Space both press button 5, the default button that holds the focus. WM_CLOSE
    // arrives as IDCANCEL, which calls EndDialog.
    EXPECT_EQ(commands, (std::vector<WPARAM> {5, 5, IDCANCEL}));
    EXPECT_TRUE(IsWindow(dialog)) << "a modeless dialog stays until it is destroyed";
    DestroyWindow(dialog);
}

TEST_F(DialogTest, AModalDialogDisablesItsOwnerUntilItEnds)
{
    bool ownerEnabled = true;
    // Once the dialog's button has the focus, a person presses Escape.
    std::function<void()> press = [&] {
        // The press waits, rescheduling itself with TestAfter, until the focus is on a control,
        // which has the dialog as its parent.
        if (!GetFocus() || GetParent(GetFocus()) == nullptr) {
            TestAfter(5, press);
            return;
        }
        // Read while the modal loop is still running, just before Escape ends it with 7.
        ownerEnabled = IsWindowEnabled(owner);
        TestKey(GetFocus(), VK_ESCAPE, true);
    };
    TestAfter(0, press);
    EXPECT_EQ(DialogBox(nullptr, "TESTFORM", owner, RecordingDialog), 7);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    // An unknown template name makes DialogBox return -1.
    EXPECT_EQ(DialogBox(nullptr, "NO SUCH FORM", owner, RecordingDialog), -1);
}

} // namespace
