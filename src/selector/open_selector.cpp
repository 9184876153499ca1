#include "app/app.h"
#include "document/handles.h"
#include "selector/selector_parts.h"

SelectorState Selector;

namespace {

void ShowError(const char* text)
{
    MessageBox(MainWindow, text, "Error", MB_OK | MB_ICONSTOP);
}

void ReadDisplayMetrics()
{
    HDC screen = GetDC(nullptr);
    TEXTMETRIC metrics;
    GetTextMetrics(screen, &metrics);
    ReleaseDC(nullptr, screen);
    Selector.textHeight = metrics.tmHeight;
    Selector.charWidth = metrics.tmAveCharWidth;
    Selector.screenWidth = GetSystemMetrics(SM_CXSCREEN);
    Selector.screenHeight = GetSystemMetrics(SM_CYSCREEN);
}

// Near the canvas's top-left corner, pushed back onto the screen.
POINT SelectorOrigin(int height)
{
    POINT origin {Selector.textHeight, Selector.textHeight};
    ClientToScreen(CanvasWindow, &origin);
    if (origin.x + SelectorWidth > Selector.screenWidth)
        origin.x = Selector.screenWidth - SelectorWidth;
    else if (origin.x < 0)
        origin.x = 0;
    if (origin.y + height > Selector.screenHeight)
        origin.y = Selector.screenHeight - height;
    else if (origin.y < 0)
        origin.y = 0;
    return origin;
}

HWND CreateButton(int k, const char* text, int id)
{
    const RECT place = SelectorButtonRect(k, Selector.textHeight, Selector.charWidth);
    return CreateWindow("button", text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, place.left,
        place.top, place.right - place.left, place.bottom - place.top, Selector.window,
        reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), AppInstance, nullptr);
}

void ReleaseList()
{
    Selector.names.clear();
    Selector.names.shrink_to_fit();
    Selector.thumbnailReported.clear();
    Selector.thumbnailReported.shrink_to_fit();
}

} // namespace

void OpenDrawingSelector()
{
    if (IsWindow(Selector.window)) return;
    ReadDisplayMetrics();
    Selector.first = 0;
    Selector.selection = 0;
    Selector.names = ListDrawings();
    if (Selector.names.empty()) {
        ShowError("No drawings in current directory");
        return;
    }
    Selector.thumbnailReported.assign(Selector.names.size(), false);

    const int height = SelectorHeight(Selector.textHeight);
    const POINT origin = SelectorOrigin(height);
    // The height is the whole window's; the window system adds the caption
    // above the client area we ask for.
    const int clientHeight = height - GetSystemMetrics(SM_CYCAPTION);
    Selector.window = CreateWindow(SelectorClassName, "Select Drawing", WS_POPUP | WS_CAPTION,
        origin.x, origin.y, SelectorWidth, clientHeight, MainWindow, nullptr, AppInstance, nullptr);
    if (!Selector.window) {
        ShowError("Can't Create Window");
        ReleaseList();
        return;
    }
    Selector.prevButton = CreateButton(0, "&Prev", SelectorPrevId);
    Selector.nextButton = CreateButton(1, "&Next", SelectorNextId);
    Selector.okButton = CreateButton(2, "OK", SelectorOkId);
    Selector.cancelButton = CreateButton(3, "Cancel", SelectorCancelId);
    EnableWindow(Selector.prevButton, FALSE);
    EnableWindow(Selector.nextButton, Selector.hasNext());

    EnableWindow(MainWindow, FALSE);
    ShowWindow(Selector.window, SW_SHOW);
    SetFocus(Selector.window);
    UpdateWindow(Selector.window);
}

// Every way out comes through here: the main window takes input again and
// the list goes. Returns nothing to do with the choice; OK reads it first.
void CloseDrawingSelector()
{
    EnableWindow(MainWindow, TRUE);
    HWND window = Selector.window;
    Selector.window = nullptr;
    Selector.prevButton = Selector.nextButton = Selector.okButton = Selector.cancelButton = nullptr;
    DestroyWindow(window);
    ReleaseList();
    // The owner takes the keyboard back, as it does when a dialog ends.
    if (!GetFocus()) SetFocus(MainWindow);
}
