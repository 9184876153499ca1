/*
 * Keeps each window's pixel surface and its pending update rectangle, following the old platform's
 * painting rules. Invalidation grows the update rectangle (and the children under a window without
 * WS_CLIPCHILDREN); BeginPaint takes and clears it, asks WM_ERASEBKGND to erase when asked to, and
 * EndPaint hands the painted area to the Qt client widget to show. Anything drawn into the surface
 * reaches the screen only through PresentSurface.
 */
#include "platform/window/painting.h"

#include "graphics/raster.h"
#include "platform/window/qt_window_widget.h"
#include "platform/window/rect_math.h"
#include "platform/window/window_state.h"

#include <QWidget>

#include <algorithm>

namespace {

RECT clientRect(const WindowState* window)
{
    return {0, 0, window->clientWidth, window->clientHeight};
}

// A brush value of a system colour index plus one names that system colour; zero is no brush.
bool isSystemColourBrush(HBRUSH brush)
{
    const auto value = reinterpret_cast<std::intptr_t>(brush);
    return value > 0 && value <= COLOR_BTNHIGHLIGHT + 1;
}

// The colour new surface pixels start with, so that a resize never flashes black.
gfx::Colour startColour(const WindowState* window)
{
    // Undoes the plus one: a brush whose value is 6 starts pixels with GetSysColor(5).
    if (isSystemColourBrush(window->background))
        return GetSysColor(
            static_cast<int>(reinterpret_cast<std::intptr_t>(window->background)) - 1);
    return gfx::White;
}

} // namespace

void ResizeSurface(WindowState* window, int width, int height)
{
    // Needs the window's client size already set to the new size, since clientRect reads it to
    // clip the update rectangle.
    const gfx::Image old = std::move(window->surface);
    window->surface = gfx::Image(width, height, gfx::Format::Colour32);
    gfx::fillRect(window->surface, window->surface.bounds(), startColour(window));
    // Old pixels stay at the top left; only what lies beyond them keeps the start colour.
    if (!old.empty()) gfx::blit(window->surface, 0, 0, old.width(), old.height(), old, 0, 0);
    window->update = IntersectRects(window->update, clientRect(window));
    // Classes that redraw on resize get the whole client area invalid.
    if (window->classStyle & (CS_HREDRAW | CS_VREDRAW)) {
        InvalidateRect(window, nullptr, TRUE);
        return;
    }
    // Otherwise only the strips the resize uncovered: going from 100 by 50 to 120 by 60
    // invalidates {100, 0, 120, 60} and {0, 50, 120, 60}.
    const RECT right {old.width(), 0, width, height};
    const RECT below {0, old.height(), width, height};
    InvalidateRect(window, &right, TRUE);
    InvalidateRect(window, &below, TRUE);
}

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL erase)
{
    WindowState* window = LiveWindow(handle);
    if (!window) return FALSE;
    // A null rect means the whole client area; anything outside it is dropped, and an empty result
    // leaves the state as it was.
    const RECT area = IntersectRects(rect ? *rect : clientRect(window), clientRect(window));
    if (IsEmptyRect(area)) return TRUE;
    window->update = UnionRects(window->update, area);
    if (erase) window->updateErase = true;
    // A window that does not clip its children paints under them, so the
    // children it covers are invalid too (as on the old platform).
    if (!(window->style & WS_CLIPCHILDREN)) {
        for (WindowState* child : window->children) {
            if (!LiveWindow(child) || !child->visible || !child->frame) continue;
            const QRect place = child->frame->geometry();
            // Children's frame geometry is relative to this window, so shifting by its position
            // gives the area in the child's coordinates; the call recurses through grandchildren
            // the same way.
            const RECT inChild = OffsetRectBy(area, -place.x(), -place.y());
            if (!IsEmptyRect(IntersectRects(inChild, clientRect(child))))
                InvalidateRect(child, &inChild, erase);
        }
    }
    return TRUE;
}

BOOL ValidateRect(HWND handle, const RECT* rect)
{
    WindowState* window = LiveWindow(handle);
    if (!window) return FALSE;
    // A null rect validates everything; once nothing is left the erase request goes too.
    window->update = rect ? SubtractRects(window->update, *rect) : RECT {};
    if (IsEmptyRect(window->update)) {
        window->update = {};
        window->updateErase = false;
    }
    return TRUE;
}

BOOL UpdateWindow(HWND handle)
{
    WindowState* window = LiveWindow(handle);
    if (!window) return FALSE;
    if (!IsEmptyRect(window->update)) SendMessage(window, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL GetUpdateRect(HWND handle, RECT* rect, BOOL)
{
    WindowState* window = LiveWindow(handle);
    if (!window) return FALSE;
    if (rect) *rect = window->update;
    // The erase argument is ignored; FALSE means nothing waits to be painted.
    return IsEmptyRect(window->update) ? FALSE : TRUE;
}

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint)
{
    WindowState* window = LiveWindow(handle);
    if (!window || !paint) return nullptr;
    const RECT area = window->update;
    const bool erase = window->updateErase;
    // The old platform validates at BeginPaint: what the paint itself invalidates comes back.
    window->update = {};
    window->updateErase = false;
    paint->rcPaint = area;
    paint->hdc = CreateWindowDeviceContext(window, area);
    paint->fErase = FALSE;
    // The handler's result is nonzero when it erased, so fErase stays TRUE only when it did not.
    if (erase && !IsEmptyRect(area))
        paint->fErase = SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0)
            ? FALSE
            : TRUE;
    return paint->hdc;
}

BOOL EndPaint(HWND handle, const PAINTSTRUCT* paint)
{
    if (!paint) return FALSE;
    DestroyWindowDeviceContext(paint->hdc);
    if (WindowState* window = LiveWindow(handle)) PresentSurface(window, paint->rcPaint);
    return TRUE;
}

// Fills the context's clip with the class background: what WM_ERASEBKGND does by default.
LRESULT EraseBackground(WindowState* window, HDC dc)
{
    // Without a class background nothing is erased and 0 is returned; otherwise 1, even when the
    // clip misses the client area.
    if (!dc || !window->background) return 0;
    RECT area = IntersectRects(dc->clip, clientRect(window));
    if (IsEmptyRect(area)) return 1;
    FillRect(dc, &area, window->background);
    PresentSurface(window, area);
    return 1;
}

HDC GetDC(HWND handle)
{
    // A null window gets a context with an empty rectangle.
    if (!handle) return CreateWindowDeviceContext(nullptr, RECT {});
    WindowState* window = LiveWindow(handle);
    return window ? CreateWindowDeviceContext(window, clientRect(window)) : nullptr;
}

int ReleaseDC(HWND, HDC dc)
{
    if (!dc) return 0;
    DestroyWindowDeviceContext(dc);
    return 1;
}

void PresentSurface(HWND handle, const RECT& changed)
{
    WindowState* window = LiveWindow(handle);
    if (!window || !window->client) return;
    const RECT area = IntersectRects(changed, clientRect(window));
    // Asks Qt to repaint only the changed part, clipped to the client area.
    if (!IsEmptyRect(area))
        window->client->update(area.left, area.top, area.right - area.left, area.bottom - area.top);
}
