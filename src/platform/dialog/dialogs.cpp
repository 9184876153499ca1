/*
 * Builds dialogs from templates registered by case-insensitive name and runs them modelessly or
 * modally. makeDialog turns dialog units into pixels from the current font's metrics, creates a
 * hidden popup and its controls, then records a DialogState for the window in a map keyed by its
 * handle. It sends WM_INITDIALOG before showing the dialog. DialogBox disables the owner and pumps
 * messages until EndDialog marks the record ended or the window dies, then destroys the window and
 * erases the record. IsDialogMessage turns Escape, Return and Space into button clicks.
 */
#include "platform/dialog/dialog_state.h"

#include "platform/gdi.h"
#include "platform/outside.h"
#include "platform/window/window_state.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>

namespace {

std::map<std::string, const DialogTemplate*> templates;
std::map<HWND, DialogState> dialogs;

std::string lowerCase(const char* name)
{
    std::string result(name ? name : "");
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// Dialog units in pixels: a quarter of the dialog font's average character
// width across and an eighth of its height down.
struct BaseUnits {
    // Used when no memory DC can be made or the font metrics come back empty.
    int x = 8;
    int y = 16;
};

BaseUnits dialogBaseUnits()
{
    BaseUnits units;
    HDC dc = CreateCompatibleDC(nullptr);
    TEXTMETRIC metrics;
    if (dc && GetTextMetrics(dc, &metrics) && metrics.tmAveCharWidth > 0 && metrics.tmHeight > 0) {
        units.x = metrics.tmAveCharWidth;
        units.y = metrics.tmHeight;
    }
    if (dc) DeleteDC(dc);
    return units;
}

int across(int units, const BaseUnits& base)
{
    // Integer division truncates: with an average width of 8, 50 units give 50 * 8 / 4 = 100
    // pixels.
    return units * base.x / 4;
}

int down(int units, const BaseUnits& base)
{
    // With a height of 16, 20 units give 20 * 16 / 8 = 40 pixels.
    return units * base.y / 8;
}

bool isPushButton(const DialogItemTemplate& item)
{
    // The low four style bits hold the button type; the class name is compared case-insensitively.
    const DWORD type = item.style & 0x0F;
    return lowerCase(item.className) == "button"
        && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

void createControls(HWND dialog, const DialogTemplate& form, HINSTANCE instance,
    const BaseUnits& base, DialogState& state)
{
    for (int i = 0; i < form.itemCount; ++i) {
        const DialogItemTemplate& item = form.items[i];
        int width = across(item.cx, base);
        int height = down(item.cy, base);
        // An icon control takes the size of its icon.
        if (lowerCase(item.className) == "static" && (item.style & 0x0F) == SS_ICON)
            width = height = GetSystemMetrics(SM_CXICON);
        CreateWindow(item.className, item.text, WS_CHILD | WS_VISIBLE | item.style,
            across(item.x, base), down(item.y, base), width, height, dialog, CHILD_ID(item.id),
            instance, nullptr);
        // When several buttons are marked default, the last one in template order wins.
        if (isPushButton(item) && (item.style & 0x0F) == BS_DEFPUSHBUTTON)
            state.defaultId = item.id;
    }
}

// The control that takes the focus first: the default button, else the first push button.
HWND firstFocus(HWND dialog, const DialogTemplate& form, const DialogState& state)
{
    // defaultId is 1 (IDOK) unless a control set it; GetDlgItem is null when no such control
    // exists.
    if (HWND button = GetDlgItem(dialog, state.defaultId)) return button;
    for (int i = 0; i < form.itemCount; ++i)
        if (isPushButton(form.items[i])) return GetDlgItem(dialog, form.items[i].id);
    return nullptr;
}

HWND makeDialog(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc, bool show)
{
    const auto found = templates.find(lowerCase(name));
    if (found == templates.end()) return nullptr;
    const DialogTemplate& form = *found->second;
    const BaseUnits base = dialogBaseUnits();
    POINT origin {across(form.x, base), down(form.y, base)};
    if (owner) ClientToScreen(owner, &origin);
    // WS_VISIBLE is removed so nothing shows before WM_INITDIALOG; it is shown afterwards if asked
    // for or if the template had it.
    const DWORD style = (form.style | WS_POPUP) & ~WS_VISIBLE;
    HWND dialog = CreateWindow(DialogClassName, form.caption, style, origin.x, origin.y,
        across(form.cx, base), down(form.cy, base), owner, nullptr, instance, nullptr);
    if (!dialog) return nullptr;
    DialogState& state = dialogs[dialog];
    // Resets any record left under a reused handle. proc is set only after the controls exist, so
    // messages the dialog gets while they are created never reach it.
    state = DialogState {};
    createControls(dialog, form, instance, base, state);
    state.proc = proc;
    HWND focus = firstFocus(dialog, form, state);
    const BOOL wantsFocus
        = proc ? proc(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), 0) : TRUE;
    // The dialog procedure may destroy the window while handling WM_INITDIALOG.
    if (!IsWindow(dialog)) return nullptr;
    if (show || (form.style & WS_VISIBLE)) {
        ShowWindow(dialog, SW_SHOW);
        BringWindowToTop(dialog);
    }
    // A zero return from WM_INITDIALOG means the procedure placed the focus itself.
    if (wantsFocus && focus) SetFocus(focus);
    return dialog;
}

bool isWithin(HWND handle, HWND ancestor)
{
    // Walks up the parent chain but stops at a top-level window, so a separate popup owned by the
    // dialog does not count as inside it.
    for (WindowState* w = LiveWindow(handle); w; w = LiveWindow(w->parent)) {
        if (w == ancestor) return true;
        if (w->isTopLevel()) break;
    }
    return false;
}

void pressButton(HWND dialog, int id)
{
    // Sent, not posted, so the dialog procedure handles the command before this returns.
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(0, BN_CLICKED));
}

} // namespace

DialogState* DialogOf(HWND window)
{
    // A destroyed window has no record even while its map entry remains.
    if (!LiveWindow(window)) return nullptr;
    const auto found = dialogs.find(window);
    return found == dialogs.end() ? nullptr : &found->second;
}

void ForgetAllDialogs()
{
    dialogs.clear();
}

void RegisterDialogResource(const char* name, const DialogTemplate* dialog)
{
    templates[lowerCase(name)] = dialog;
}

HWND CreateDialog(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc)
{
    return makeDialog(instance, name, owner, proc, false);
}

int DialogBox(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc)
{
    // Remembered so that only an owner this call disabled is enabled again.
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled) EnableWindow(owner, FALSE);
    HWND dialog = makeDialog(instance, name, owner, proc, true);
    // Stays -1 when the dialog cannot be made or is destroyed without EndDialog.
    int result = -1;
    while (DialogState* state = DialogOf(dialog)) {
        if (state->ended) {
            result = state->result;
            break;
        }
        MSG msg;
        // GetMessage returns zero on the quit message, which this loop consumes and so must post
        // again.
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            // The quit request belongs to the loop outside.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    if (ownerWasEnabled) EnableWindow(owner, TRUE);
    if (IsWindow(dialog)) DestroyWindow(dialog);
    dialogs.erase(dialog);
    if (owner && IsWindow(owner)) {
        BringWindowToTop(owner);
        SetFocus(owner);
    }
    return result;
}

BOOL EndDialog(HWND dialog, int result)
{
    // Only marks the record; DialogBox sees it on its next pass and destroys the window. A dialog
    // from CreateDialog is only hidden.
    DialogState* state = DialogOf(dialog);
    if (!state) return FALSE;
    state->ended = true;
    state->result = result;
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg)
{
    // Returns FALSE only for messages outside the dialog; everything else is dispatched here, so
    // the caller must not dispatch it again.
    if (!msg || !DialogOf(dialog) || !isWithin(msg->hwnd, dialog)) return FALSE;
    if (msg->message == WM_KEYDOWN) {
        switch (msg->wParam) {
        case VK_ESCAPE: pressButton(dialog, IDCANCEL); return TRUE;
        case VK_RETURN: pressButton(dialog, DialogOf(dialog)->defaultId); return TRUE;
        case VK_SPACE:
            if (HWND focus = GetFocus(); focus && focus != dialog && isWithin(focus, dialog)
                && LiveWindow(focus)->className == "button") {
                pressButton(dialog, GetDlgCtrlID(focus));
                return TRUE;
            }
            break;
        default: break;
        }
    }
    // VK_ESCAPE and VK_RETURN equal the Escape and carriage-return characters, so the characters
    // produced by keys handled above are dropped.
    if (msg->message == WM_CHAR
        && (msg->wParam == VK_ESCAPE || msg->wParam == VK_RETURN || msg->wParam == ' '))
        return TRUE;
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? SetWindowText(item, text) : FALSE;
}

int GetDlgItemText(HWND dialog, int id, char* buffer, int size)
{
    HWND item = GetDlgItem(dialog, id);
    if (!item) {
        // Leaves an empty string, so the caller never reads an unwritten buffer.
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return GetWindowText(item, buffer, size);
}

LRESULT DialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogState* state = DialogOf(window);
    // A nonzero return from the dialog procedure means it handled the message, and the default
    // handling below is skipped.
    if (state && state->proc && state->proc(window, message, wParam, lParam)) return TRUE;
    switch (message) {
    // A dialog closes through its Cancel command, never by itself.
    case WM_CLOSE: pressButton(window, IDCANCEL); return 0;
    // Returns without DefWindowProc.
    case WM_DESTROY: return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}
