#pragma once

#include "platform/menus.h"
#include "platform/types.h"

// Resources by id or name. Menus, accelerators and strings are C++ tables the
// program registers once at start; bitmaps, cursors and icons are files in
// the Qt resource system under :/bitmaps/<id>.bmp, :/cursors/<id>.png (hot
// spots in :/cursors/hotspots.txt, one "id x y" a line) and :/icons/<id>.png.

struct StringResource {
    UINT id = 0;
    const char* text = nullptr;
};

// Names match without regard to case. Tables must outlive the program.
void RegisterMenuResource(const char* name, const MenuTemplate* bar, int count);
void RegisterAcceleratorResource(const char* name, const ACCEL* entries, int count);
void RegisterStringResources(const StringResource* strings, int count);

// Null when the bitmap does not exist. 1-bit resources load as monochrome bitmaps.
HBITMAP LoadBitmap(HINSTANCE instance, int id);
HICON LoadIcon(HINSTANCE instance, int id);
// A named icon: :/icons/<name in lower case>.png.
HICON LoadIcon(HINSTANCE instance, const char* name);
// Copies at most size - 1 characters and a NUL; returns the count copied (0 when missing).
int LoadString(HINSTANCE instance, UINT id, char* buffer, int size);

// The path of the running executable; returns its length.
int GetModuleFileName(HINSTANCE instance, char* buffer, int size);

// The profile: an INI file in the user's XDG config folder, named by the program
// before its first use; until then reads give the fallback and writes fail.
void SetProfileFile(const char* name);
int GetProfileString(
    const char* section, const char* key, const char* fallback, char* buffer, int size);
BOOL WriteProfileString(const char* section, const char* key, const char* value);

// Dropped files.
void DragAcceptFiles(HWND window, BOOL accept);
// index 0xFFFF gives the count; otherwise copies the path (at most size - 1 chars) and returns its
// length.
UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT size);
void DragFinish(HDROP drop);
