#pragma once

#include <cstdint>

// The basic types and handles of our Win16-style layer. Handles are pointers
// to records owned by the platform; null is "no object".

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using BOOL = int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t; // 0x00BBGGRR

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

struct WindowRecord;
struct DeviceContext;
struct GdiObject;
struct MenuRecord;
struct CursorRecord;
struct IconRecord;
struct AcceleratorTable;
struct InstanceRecord;
struct DropRecord;

using HWND = WindowRecord*;
using HDC = DeviceContext*;
using HGDIOBJ = GdiObject*;
// Bitmaps, brushes, pens and fonts are all GDI objects; the aliases say which kind a call expects.
using HBITMAP = GdiObject*;
using HBRUSH = GdiObject*;
using HPEN = GdiObject*;
using HFONT = GdiObject*;
using HMENU = MenuRecord*;
using HCURSOR = CursorRecord*;
using HICON = IconRecord*;
using HACCEL = AcceleratorTable*;
using HINSTANCE = InstanceRecord*;
using HDROP = DropRecord*;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);

struct POINT {
    int x = 0;
    int y = 0;
};

struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct SIZE {
    int cx = 0;
    int cy = 0;
};

constexpr WORD LOWORD(std::uintptr_t v)
{
    return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(std::uintptr_t v)
{
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr LPARAM MAKELPARAM(unsigned low, unsigned high)
{
    return static_cast<LPARAM>(static_cast<DWORD>((low & 0xFFFF) | ((high & 0xFFFF) << 16)));
}
// Client coordinates in a mouse message's lParam are signed 16-bit.
constexpr int GET_X_LPARAM(LPARAM l)
{
    return static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(l)));
}
constexpr int GET_Y_LPARAM(LPARAM l)
{
    return static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(l)));
}

constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

// A child window's id travels where a top-level window's menu would.
inline HMENU CHILD_ID(int id)
{
    return reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id));
}
