/*
 * Turns key messages into menu commands. LoadAccelerators copies a registered table once per name,
 * ignoring case, and keeps it for the rest of the process, so loading the same name again gives
 * the same handle. TranslateAccelerator checks the message against the table's entries in order;
 * on the first match it lets the program update the menu as if the pop-up holding the command were
 * opened, then sends WM_COMMAND unless that command is grayed. A match consumes the message even
 * when the command is grayed.
 */
#include "platform/menus.h"
#include "platform/window/menu_records.h"
#include "platform/window/resource_tables.h"
#include "platform/window/window_state.h"

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct AcceleratorTable {
    std::vector<ACCEL> entries;
};

namespace {

// Keyed by the lower-cased name, so "Main" and "MAIN" share one table.
std::map<std::string, std::unique_ptr<AcceleratorTable>> loadedTables;

bool held(int key)
{
    // A negative key state means the key is down.
    return GetKeyState(key) < 0;
}

bool matches(const ACCEL& entry, const MSG& msg)
{
    const bool virtualKey = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    const bool character = msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
    if (!virtualKey && !character) return false;
    // Virtual-key entries match only key-down messages, character entries only character messages,
    // and the key must equal wParam.
    if (virtualKey != ((entry.fVirt & FVIRTKEY) != 0) || entry.key != msg.wParam) return false;
    const bool alt = (msg.lParam & KF_ALTDOWN_BIT) != 0;
    if (alt != ((entry.fVirt & FALT) != 0)) return false;
    // A character already reflects Shift and Control, so only Alt is checked for it.
    if (character) return true;
    // Shift and Control must match exactly: an entry for Ctrl+S does not fire on Ctrl+Shift+S.
    return held(VK_SHIFT) == ((entry.fVirt & FSHIFT) != 0)
        && held(VK_CONTROL) == ((entry.fVirt & FCONTROL) != 0);
}

// Lets the program bring the menu up to date first, as if the pop-up were opened.
void announcePopup(HWND window, HMENU bar, UINT command)
{
    int index = 0;
    HMENU popup = FindPopupHolding(bar, command, &index, nullptr);
    // Nothing is announced when the command sits in no pop-up or the window is minimised.
    if (!popup || IsIconic(window)) return;
    SendMessage(window, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
    SendMessage(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
        MAKELPARAM(static_cast<unsigned>(index), 0));
}

} // namespace

HACCEL LoadAccelerators(HINSTANCE, const char* name)
{
    int count = 0;
    const ACCEL* entries = FindAcceleratorResource(name, &count);
    // Null when no accelerator resource has that name.
    if (!entries) return nullptr;
    std::string key(name);
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto& table = loadedTables[key];
    if (!table) {
        table = std::make_unique<AcceleratorTable>();
        table->entries.assign(entries, entries + count);
    }
    return table.get();
}

int TranslateAccelerator(HWND window, HACCEL table, const MSG* msg)
{
    if (!table || !msg || !LiveWindow(window)) return 0;
    for (const ACCEL& entry : table->entries) {
        if (!matches(entry, *msg)) continue;
        HMENU bar = GetMenu(window);
        announcePopup(window, bar, entry.cmd);
        const UINT state = GetMenuState(bar, entry.cmd, MF_BYCOMMAND);
        // A command absent from the menu (0xFFFFFFFF) is not treated as grayed, so it is still
        // sent.
        const bool grayed = state != 0xFFFFFFFF && (state & (MF_GRAYED | MF_DISABLED));
        // Checked again because the menu-init messages just sent may have destroyed the window.
        if (!grayed && LiveWindow(window))
            SendMessage(window, WM_COMMAND, entry.cmd, ACCELERATOR_COMMAND);
        return 1;
    }
    return 0;
}
