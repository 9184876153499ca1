#pragma once

// The records behind the handles, shared by the window side and the drawing
// side of the platform. Not for program code.

#include "graphics/image.h"
#include "platform/gdi.h"
#include "platform/windows.h"

#include <memory>
#include <string>
#include <vector>

class QWidget;

struct WindowRecord {
    std::string className;
    WNDPROC proc = nullptr;
    UINT classStyle = 0;
    HBRUSH background = nullptr; // a brush or SYSCOLOR_BRUSH(index)
    HCURSOR classCursor = nullptr;
    DWORD style = 0;
    int id = 0;
    HWND parent = nullptr;
    HMENU menu = nullptr;
    HINSTANCE instance = nullptr;
    std::string title;
    bool enabled = true;
    bool visible = false;
    bool destroyed = false;
    // Client area contents, sized to the client rectangle.
    gfx::Image surface;
    // Pending update region (a bounding rectangle) and whether it is to be erased.
    RECT update {};
    bool updateErase = false;
    QWidget* widget = nullptr; // the Qt widget that presents the surface and takes input
};

// Device contexts. A window context draws into the window's surface through its
// clip rectangle; a memory context draws into its selected bitmap.
enum class DcKind { Memory, Window, Screen, Printer };

struct PrinterContext;

struct DeviceContext {
    DcKind kind = DcKind::Memory;
    HWND window = nullptr; // Window kind
    RECT clip {}; // Window kind: client-coordinate clip (the paint's update rectangle)
    HBITMAP bitmap = nullptr; // Memory kind: the selected bitmap (initially a 1 x 1 monochrome one)
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    COLORREF textColour = 0x000000;
    COLORREF bkColour = 0xFFFFFF;
    int bkMode = OPAQUE;
    UINT textAlign = 0;
    POINT position {};
    // Mapping, which only metafile playback follows.
    int mapMode = 1; // MM_TEXT
    SIZE viewportExt {1, 1};
    struct SavedMapping {
        int mode;
        SIZE extent;
    };
    std::vector<SavedMapping> savedMappings;
    // Printer kind: the printer, its job and the page being drawn.
    std::unique_ptr<PrinterContext> printer;
};

// The window side calls these to give out and take back window contexts.
HDC CreateWindowDeviceContext(HWND window, const RECT& clip);
void DestroyWindowDeviceContext(HDC dc);
// The drawing side calls this after drawing into a window's surface so the
// widget shows the change.
void PresentSurface(HWND window, const RECT& changed);
// The image a context draws into (the window surface or the selected bitmap), or null.
gfx::Image* TargetImage(HDC dc);
