/*
 * Supplies the shared WindowTest machinery: a message log kept for the whole process, a recording
 * window procedure, and helpers that register classes, create windows and drain the queue. Each
 * class registered through registerClass uses recordingProc, which appends every message to log()
 * and then applies the default processing. Tests read the results back with logged(). SetUp resets
 * the platform, installs the fixture's scripted world and clears the log; TearDown resets again
 * and removes the world.
 */
#include "window_test_support.h"

#include <algorithm>

std::vector<LoggedMessage>& WindowTest::log()
{
    // A function-local static lives across all tests, and SetUp clears it for each one.
    static std::vector<LoggedMessage> messages;
    return messages;
}

namespace {

LRESULT recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LoggedMessage entry {window, message, wParam, lParam};
    // The DRAWITEMSTRUCT exists only during the call, so its action and state are copied into the
    // entry.
    if (message == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        entry.itemAction = item->itemAction;
        entry.itemState = item->itemState;
    }
    WindowTest::log().push_back(entry);
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

void WindowTest::SetUp()
{
    // The platform is reset before the world is installed, so no state from the previous test sees
    // the new world.
    TestResetPlatform();
    SetOutsideWorld(&world);
    log().clear();
}

void WindowTest::TearDown()
{
    TestResetPlatform();
    SetOutsideWorld(nullptr);
}

void WindowTest::registerClass(const char* name, UINT style, HBRUSH background, const char* menu)
{
    WNDCLASS wc;
    wc.style = style;
    wc.lpfnWndProc = recordingProc;
    wc.hInstance = TestInstance();
    wc.hbrBackground = background;
    wc.lpszMenuName = menu;
    wc.lpszClassName = name;
    ASSERT_TRUE(RegisterClass(&wc));
}

HWND WindowTest::makeTopLevel(const char* className, DWORD style, int width, int height)
{
    return CreateWindow(
        className, "test", style, 10, 10, width, height, nullptr, nullptr, TestInstance(), nullptr);
}

HWND WindowTest::makeChild(
    const char* className, HWND parent, int x, int y, int width, int height, DWORD style, int id)
{
    return CreateWindow(
        className, "", style, x, y, width, height, parent, CHILD_ID(id), TestInstance(), nullptr);
}

void WindowTest::pumpQueued()
{
    MSG msg;
    // The guard stops after 1000 dispatches, so a message that keeps reposting itself cannot hang
    // the test. WM_QUIT is removed from the queue but not dispatched.
    for (int guard = 0; guard < 1000 && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        if (msg.message == WM_QUIT) break;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

std::vector<LoggedMessage> WindowTest::logged(std::initializer_list<UINT> kinds)
{
    std::vector<LoggedMessage> result;
    for (const LoggedMessage& m : log())
        if (std::find(kinds.begin(), kinds.end(), m.message) != kinds.end()) result.push_back(m);
    return result;
}
