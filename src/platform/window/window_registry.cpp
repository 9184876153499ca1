/*
 * Owns every window record until ForgetAllWindows, and keeps a set of the live ones so handle
 * lookups can check membership before casting. AddWindowRecord and MarkWindowDestroyed keep the
 * vector and the set in step.
 */
#include "platform/window/window_state.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace {

// Destroyed windows stay here (marked) until the platform is reset, so a stale
// handle never points at freed memory or at a newer window.
std::vector<std::unique_ptr<WindowState>> everyWindow;
std::unordered_set<const WindowRecord*> liveWindows;
// Serials start at 1, and ForgetAllWindows does not reset them.
int nextSerial = 1;

} // namespace

WindowState* AddWindowRecord()
{
    everyWindow.push_back(std::make_unique<WindowState>());
    WindowState* window = everyWindow.back().get();
    window->serial = nextSerial++;
    liveWindows.insert(window);
    return window;
}

void MarkWindowDestroyed(WindowState* window)
{
    window->destroyed = true;
    liveWindows.erase(window);
}

WindowState* LiveWindow(HWND window)
{
    // The set lookup comes before the cast, so a destroyed or foreign handle gives null and is
    // never dereferenced.
    if (!window || !liveWindows.contains(window)) return nullptr;
    return static_cast<WindowState*>(window);
}

std::vector<WindowState*> LiveWindows()
{
    std::vector<WindowState*> result;
    for (const auto& w : everyWindow)
        if (!w->destroyed) result.push_back(w.get());
    return result;
}

WindowState* TopLevelOf(WindowState* window)
{
    while (window && !window->isTopLevel())
        window = LiveWindow(window->parent);
    return window;
}

bool AcceptsInput(const WindowState* window)
{
    for (const WindowState* w = window; w;) {
        if (!w->enabled || w->destroyed) return false;
        if (w->isTopLevel()) return true;
        w = LiveWindow(w->parent);
    }
    // A parent chain that ends at a window that is not live counts as accepting input.
    return true;
}

void ForgetAllWindows()
{
    liveWindows.clear();
    everyWindow.clear();
}
