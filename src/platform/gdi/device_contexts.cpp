/*
 * Creates, tracks and tears down device contexts of four kinds (memory, printer, window, screen)
 * and sets their text and background state. Each context is registered and given its initial
 * objects when made, and releases its selections before it is unregistered and freed. Each setter
 * checks the context is live and returns the value it replaced.
 */
#include "platform/gdi/gdi_objects.h"
#include "platform/internal/records.h"
#include "platform/print/printer_context.h"

namespace {

HDC newContext(DcKind kind, HWND window, const RECT& clip)
{
    auto* dc = new DeviceContext;
    dc->kind = kind;
    dc->window = window;
    dc->clip = clip;
    RegisterDeviceContext(dc);
    SelectInitialObjects(dc);
    return dc;
}

void destroyContext(HDC dc)
{
    // Selections are released first, so that objects selected here can be deleted once the context
    // is gone.
    ReleaseSelections(dc);
    UnregisterDeviceContext(dc);
    delete dc;
}

} // namespace

HDC CreateCompatibleDC(HDC dc)
{
    // A null dc stands for the screen; a dead one gives null. The result is always a memory
    // context with an empty clip.
    if (dc && !IsLiveDeviceContext(dc)) return nullptr;
    return newContext(DcKind::Memory, nullptr, {});
}

BOOL DeleteDC(HDC dc)
{
    // Window and screen contexts are refused here; they end through DestroyWindowDeviceContext.
    if (!IsLiveDeviceContext(dc) || (dc->kind != DcKind::Memory && dc->kind != DcKind::Printer))
        return FALSE;
    // A job never ended is abandoned, so nothing half-made reaches the printer.
    if (dc->kind == DcKind::Printer) DeletePrinterContext(dc);
    destroyContext(dc);
    return TRUE;
}

// A null window gives the screen context, which draws nowhere.
HDC CreateWindowDeviceContext(HWND window, const RECT& clip)
{
    return newContext(window ? DcKind::Window : DcKind::Screen, window, clip);
}

void DestroyWindowDeviceContext(HDC dc)
{
    if (IsLiveDeviceContext(dc) && (dc->kind == DcKind::Window || dc->kind == DcKind::Screen))
        destroyContext(dc);
}

COLORREF SetTextColor(HDC dc, COLORREF colour)
{
    if (!IsLiveDeviceContext(dc)) return CLR_INVALID;
    const COLORREF previous = dc->textColour;
    // The top byte is dropped: 0x01FF0000 is stored as 0x00FF0000.
    dc->textColour = colour & 0x00FFFFFF;
    return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF colour)
{
    if (!IsLiveDeviceContext(dc)) return CLR_INVALID;
    const COLORREF previous = dc->bkColour;
    dc->bkColour = colour & 0x00FFFFFF;
    return previous;
}

int SetBkMode(HDC dc, int mode)
{
    if (!IsLiveDeviceContext(dc) || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    const int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}

UINT SetTextAlign(HDC dc, UINT align)
{
    if (!IsLiveDeviceContext(dc)) return 0xFFFFFFFF;
    const UINT previous = dc->textAlign;
    dc->textAlign = align;
    return previous;
}

int SetStretchBltMode(HDC dc, int)
{
    // Black-on-white is the only mode, so the requested one is ignored.
    return IsLiveDeviceContext(dc) ? BLACKONWHITE : 0;
}
