#pragma once

#include "platform/types.h"

// Dialog boxes made from templates the program registers, modal and modeless,
// with the system's static and push-button controls. Positions and sizes in a
// template are dialog units: a quarter of the dialog font's average character
// width across, an eighth of its height down.

struct MSG;
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);

// Dialog window styles.
inline constexpr DWORD DS_MODALFRAME = 0x0080;
// Styles of the system "static" class.
inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_RIGHT = 0x0002;
inline constexpr DWORD SS_ICON = 0x0003; // the text names the icon resource

struct DialogItemTemplate {
    const char* className = nullptr; // "static" or "button"
    const char* text = nullptr;
    int id = -1;
    DWORD style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogTemplate {
    DWORD style = 0; // WS_CAPTION gives a title bar showing the caption
    int x = 0, y = 0, cx = 0, cy = 0; // x, y from the owner's client origin
    const char* caption = nullptr;
    const DialogItemTemplate* items = nullptr;
    int itemCount = 0;
};

// Names match without regard to case. The template must outlive the program.
void RegisterDialogResource(const char* name, const DialogTemplate* dialog);

// A modeless dialog, shown when the template has WS_VISIBLE; null when the
// template is unknown. The procedure gets WM_INITDIALOG before this returns.
HWND CreateDialog(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc);
// A modal dialog: the owner is disabled until the procedure calls EndDialog.
// Returns EndDialog's result, or -1 when the dialog cannot be made.
int DialogBox(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc);
BOOL EndDialog(HWND dialog, int result);
// Takes the message when it belongs to the dialog: Escape is Cancel, Enter the
// default button, Space clicks the focused button; the rest is dispatched.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
BOOL SetDlgItemText(HWND dialog, int id, const char* text);
int GetDlgItemText(HWND dialog, int id, char* buffer, int size);
