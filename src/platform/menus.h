#pragma once

#include "platform/messages.h"
#include "platform/types.h"

// Menus and keyboard accelerators, built from the program's resource tables.

inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_SEPARATOR = 0x0800;
// On a menu-bar pop-up: this and the following pop-ups stand at the right end.
inline constexpr UINT MF_HELP = 0x4000;

// One item of a menu table. A pop-up (MF_POPUP) lists its items in `items`.
// Text marks the mnemonic with '&' and separates the shortcut with '\t'.
struct MenuTemplate {
    const char* text = nullptr;
    UINT id = 0;
    UINT flags = 0;
    const MenuTemplate* items = nullptr;
    int itemCount = 0;
};

HMENU LoadMenu(HINSTANCE instance, const char* name);
HMENU GetMenu(HWND window);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position); // -1 (as UINT) for a pop-up
// Returns the previous state (MF_GRAYED / MF_DISABLED bits), or -1 (as UINT) when there is no such
// item.
UINT EnableMenuItem(HMENU menu, UINT item, UINT flags);
// Returns the previous check state (MF_CHECKED or 0), or -1 (as UINT).
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
// MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR bits, or -1 (as UINT).
UINT GetMenuState(HMENU menu, UINT item, UINT flags);

// Accelerators.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt = 0; // FVIRTKEY: key is a virtual key; else key is a character (WM_CHAR)
    WORD key = 0;
    WORD cmd = 0;
};

// The lParam of a WM_COMMAND sent by an accelerator: a high word of 1 marks it.
inline constexpr LPARAM ACCELERATOR_COMMAND = MAKELPARAM(0, 1);
constexpr bool IsAcceleratorCommand(LPARAM lParam)
{
    return HIWORD(static_cast<std::uintptr_t>(lParam)) == 1;
}

HACCEL LoadAccelerators(HINSTANCE instance, const char* name);
// For a key message that matches an entry, sends WM_COMMAND (wParam = cmd,
// lParam = ACCELERATOR_COMMAND) to window and returns
// TRUE. A command whose item stands grayed in window's menu is not sent, but
// the key is still taken.
int TranslateAccelerator(HWND window, HACCEL table, const MSG* msg);
