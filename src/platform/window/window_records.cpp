/*
 * Creates, destroys and queries the platform's window records and their Qt frames. CreateWindow
 * fills a record from its class, builds the widgets, places them and lays them out, then sends
 * WM_CREATE and WM_SIZE. After each message it checks that the window still lives, since a handler
 * may destroy it. DestroyWindow sends WM_DESTROY from the window down through its children, then
 * releases timers, queued messages, focus and the menu bar from the children up, and leaves the
 * frame to Qt's deferred deletion. The other functions look the handle up through LiveWindow
 * first, so a dead handle gives a false, zero, null or empty result.
 */
#include "platform/internal/copy_text.h"
#include "platform/window/menu_records.h"
#include "platform/window/message_queue.h"
#include "platform/window/painting.h"
#include "platform/window/qt_window_widget.h"
#include "platform/window/timers.h"
#include "platform/window/window_state.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cstring>

WindowState* AddWindowRecord();
void MarkWindowDestroyed(WindowState* window);

namespace {

constexpr int DefaultWidth = 640;
constexpr int DefaultHeight = 480;

// Child windows default to position 0,0 and a size of 0 by 0; top-level windows default to 40,40
// and 640 by 480. When x or width is CW_USEDEFAULT, y or height is overwritten along with it.
void placeDefaults(DWORD style, int& x, int& y, int& width, int& height)
{
    if (style & WS_CHILD) {
        if (x == CW_USEDEFAULT) x = y = 0;
        if (width == CW_USEDEFAULT) width = height = 0;
        return;
    }
    if (x == CW_USEDEFAULT) {
        x = 40;
        y = 40;
    }
    if (width == CW_USEDEFAULT) {
        width = DefaultWidth;
        height = DefaultHeight;
    }
}

void sendDestroyMessages(WindowState* window)
{
    // Set before the message, so a DestroyWindow from inside the WM_DESTROY handler returns FALSE
    // instead of starting the sequence again.
    window->dying = true;
    SendMessage(window, WM_DESTROY, 0, 0);
    // Copied because a handler may destroy children and so change the vector. The parent hears
    // WM_DESTROY before its children.
    const std::vector<WindowState*> children = window->children;
    for (WindowState* child : children)
        if (LiveWindow(child) && !child->dying) sendDestroyMessages(child);
}

void releaseWindow(WindowState* window)
{
    const std::vector<WindowState*> children = window->children;
    // Children are released before their parent. Each loses its timers, queued messages, focus and
    // capture before its record is marked destroyed.
    for (WindowState* child : children)
        if (LiveWindow(child)) releaseWindow(child);
    KillTimersOf(window);
    RemoveQueuedMessages(window);
    ForgetFocusAndCapture(window);
    if (window->isTopLevel()) DetachMenuBar(window);
    MarkWindowDestroyed(window);
    window->surface = gfx::Image();
    window->update = {};
    // The widget pointers are only dropped here. The frame owns these widgets, and DestroyWindow
    // deletes it later.
    window->frame = nullptr;
    window->client = nullptr;
    window->widget = nullptr;
    window->menuBar = nullptr;
    window->bars[SB_HORZ].widget = nullptr;
    window->bars[SB_VERT].widget = nullptr;
}

// A top-level window without a sizing border cannot be resized by the user
// on the old platform. A fixed size tells the window manager so, and it then
// draws no resize handle and no maximize button on such a window.
void placeFrame(WindowState* window, int x, int y, int width, int height)
{
    const QSize size(std::max(0, width), std::max(0, height));
    if (window->isTopLevel() && !(window->style & WS_THICKFRAME)) window->frame->setFixedSize(size);
    window->frame->setGeometry(QRect(QPoint(x, y), size));
}

} // namespace

HWND CreateWindow(const char* className, const char* title, DWORD style, int x, int y, int width,
    int height, HWND parent, HMENU menu, HINSTANCE instance, void* param)
{
    ClassRecord* windowClass = FindClass(className ? className : "");
    WindowState* parentWindow = LiveWindow(parent);
    // Fails for an unknown class, and for a child window whose parent handle is not live.
    if (!windowClass || ((style & WS_CHILD) && !parentWindow)) return nullptr;
    placeDefaults(style, x, y, width, height);

    WindowState* window = AddWindowRecord();
    window->className = windowClass->name;
    window->proc = windowClass->proc;
    window->classStyle = windowClass->style;
    window->background = windowClass->background;
    window->classCursor = windowClass->cursor;
    window->style = style;
    window->parent = parentWindow;
    window->instance = instance;
    window->title = title ? title : "";
    window->enabled = (style & WS_DISABLED) == 0;
    if (style & WS_CHILD) {
        // For a child window, the menu argument carries its control id, which GetDlgItem searches
        // for.
        window->id = static_cast<int>(reinterpret_cast<std::intptr_t>(menu));
    } else if (menu) {
        window->menu = menu;
    } else if (!windowClass->menuName.empty()) {
        // Without an explicit menu, a top-level window loads the menu named by its class.
        window->menu = LoadMenu(instance, windowClass->menuName.c_str());
    }
    // The old platform gives a new scroll bar the range 0..100 until the program sets one.
    if (style & WS_HSCROLL) window->bars[SB_HORZ].maximum = 100;
    if (style & WS_VSCROLL) window->bars[SB_VERT].maximum = 100;
    // From here on the parent lists the child, so destroying the parent also destroys it.
    if (parentWindow) parentWindow->children.push_back(window);

    CreateWindowWidgets(window);
    placeFrame(window, x, y, width, height);
    // Layout runs before created is set, so it fills clientWidth and clientHeight without sending
    // WM_SIZE. GetClientRect therefore already works inside WM_CREATE.
    LayoutWindow(window);
    InvalidateRect(window, nullptr, TRUE);

    CREATESTRUCT create;
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.hMenu = menu;
    create.hwndParent = parent;
    create.cx = width;
    create.cy = height;
    create.x = x;
    create.y = y;
    create.style = static_cast<LONG>(style);
    create.lpszName = title;
    create.lpszClass = className;
    // A handler that returns -1 refuses creation: the window is destroyed and the caller gets
    // null.
    if (SendMessage(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(window);
        return nullptr;
    }
    // The WM_CREATE handler may have destroyed the window itself.
    if (!LiveWindow(window)) return nullptr;
    window->created = true;
    // The first WM_SIZE goes out here, once created is set, with the size the layout stored.
    SendMessage(window, WM_SIZE, SIZE_RESTORED,
        MAKELPARAM(static_cast<unsigned>(window->clientWidth),
            static_cast<unsigned>(window->clientHeight)));
    if (LiveWindow(window) && (style & WS_VISIBLE)) ShowWindow(window, SW_SHOW);
    // Null if a handler destroyed the window during WM_SIZE or the first show.
    return LiveWindow(window);
}

BOOL DestroyWindow(HWND handle)
{
    WindowState* window = LiveWindow(handle);
    // A window already inside its destroy sequence is not destroyed twice.
    if (!window || window->dying) return FALSE;
    if (window->frame) window->frame->hide();
    window->visible = false;
    sendDestroyMessages(window);
    // Saved here because releaseWindow clears window->frame.
    QWidget* frame = window->frame;
    // Taken out of the parent's list before release, so the parent's own destroy walk no longer
    // reaches it.
    if (WindowState* parent = LiveWindow(window->parent)) std::erase(parent->children, window);
    releaseWindow(window);
    // Deferred deletion keeps the widgets alive until control returns to the event loop. Deleting
    // the frame then also deletes the frames of child windows inside it.
    if (frame) frame->deleteLater();
    return TRUE;
}

BOOL IsWindow(HWND window)
{
    return LiveWindow(window) ? TRUE : FALSE;
}

BOOL ShowWindow(HWND handle, int command)
{
    WindowState* window = LiveWindow(handle);
    if (!window || !window->frame) return FALSE;
    // Every branch returns the visibility the window had before the call.
    const BOOL wasVisible = window->visible ? TRUE : FALSE;
    QWidget* frame = window->frame;
    if (!window->isTopLevel()) {
        // A child window is only shown or hidden, and only SW_HIDE hides it.
        frame->setVisible(command != SW_HIDE);
        window->visible = command != SW_HIDE;
        return wasVisible;
    }
    switch (command) {
    case SW_HIDE: frame->hide(); break;
    case SW_SHOWMAXIMIZED: frame->showMaximized(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: frame->showMinimized(); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: frame->showNormal(); break;
    // SW_SHOW, and any command not listed above, shows the frame in its current state.
    default: frame->show(); break;
    }
    window->visible = command != SW_HIDE;
    // Let the window system apply the new state so the client size is current on return.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Handlers that run during event processing may have destroyed the window.
    if (!LiveWindow(window)) return wasVisible;
    LayoutWindow(window);
    // Only these commands take focus, and only when no window has focus yet.
    const bool activates = command == SW_SHOWNORMAL || command == SW_SHOW
        || command == SW_SHOWMAXIMIZED || command == SW_RESTORE;
    if (activates && !GetFocus()) {
        frame->activateWindow();
        SetFocus(window);
    }
    return wasVisible;
}

BOOL IsIconic(HWND handle)
{
    // A child window reports the state of its top-level window.
    WindowState* window = TopLevelOf(LiveWindow(handle));
    return window && window->frame && window->frame->isMinimized() ? TRUE : FALSE;
}

BOOL IsZoomed(HWND handle)
{
    WindowState* window = TopLevelOf(LiveWindow(handle));
    return window && window->frame && window->frame->isMaximized() ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND handle)
{
    // Visible only when the window and every ancestor up to its top-level window are visible. A
    // chain that ends at a dead parent gives FALSE.
    for (WindowState* w = LiveWindow(handle); w; w = LiveWindow(w->parent)) {
        if (!w->visible) return FALSE;
        if (w->isTopLevel()) return TRUE;
    }
    return FALSE;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL)
{
    WindowState* window = LiveWindow(handle);
    if (!window || !window->frame) return FALSE;
    // The size given is the frame's size. The client size follows from the layout, which sends
    // WM_SIZE only if that size changed.
    placeFrame(window, x, y, width, height);
    LayoutWindow(window);
    return TRUE;
}

BOOL SetWindowPos(HWND handle, HWND, int x, int y, int cx, int cy, UINT flags)
{
    WindowState* window = LiveWindow(handle);
    if (!window || !window->frame) return FALSE;
    const QRect now = window->frame->geometry();
    if (flags & SWP_NOMOVE) {
        x = now.x();
        y = now.y();
    }
    if (flags & SWP_NOSIZE) {
        cx = now.width();
        cy = now.height();
    }
    // The insert-after handle is ignored; any change of order only raises the window to the top.
    if (!(flags & SWP_NOZORDER)) window->frame->raise();
    return MoveWindow(handle, x, y, cx, cy, !(flags & SWP_NOREDRAW));
}

BOOL GetClientRect(HWND handle, RECT* rect)
{
    WindowState* window = LiveWindow(handle);
    if (!window || !rect) return FALSE;
    *rect = {0, 0, window->clientWidth, window->clientHeight};
    return TRUE;
}

BOOL GetWindowRect(HWND handle, RECT* rect)
{
    WindowState* window = LiveWindow(handle);
    if (!window || !window->frame || !rect) return FALSE;
    QRect geometry = window->frame->geometry();
    // A child's geometry is relative to its parent widget and is mapped to screen coordinates; a
    // top-level frame's geometry is already in screen coordinates. Right and bottom lie one past
    // the last pixel.
    if (QWidget* parent = window->frame->parentWidget(); parent && !window->isTopLevel())
        geometry.moveTopLeft(parent->mapToGlobal(geometry.topLeft()));
    *rect = {geometry.left(), geometry.top(), geometry.left() + geometry.width(),
        geometry.top() + geometry.height()};
    return TRUE;
}

BOOL SetWindowText(HWND handle, const char* text)
{
    WindowState* window = LiveWindow(handle);
    if (!window) return FALSE;
    window->title = text ? text : "";
    // A top-level window shows its text in the title bar; a child window is repainted instead.
    if (window->isTopLevel() && window->frame)
        window->frame->setWindowTitle(QString::fromUtf8(window->title.c_str()));
    else
        InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

int GetWindowText(HWND handle, char* buffer, int size)
{
    WindowState* window = LiveWindow(handle);
    // A dead handle copies an empty string.
    return CopyText(window ? window->title : std::string(), buffer, size);
}

BOOL EnableWindow(HWND handle, BOOL enable)
{
    WindowState* window = LiveWindow(handle);
    if (!window) return FALSE;
    // Returns whether the window was disabled before the call. When the state does not change,
    // nothing else happens and no WM_ENABLE is sent.
    const BOOL wasDisabled = window->enabled ? FALSE : TRUE;
    const bool enabled = enable != FALSE;
    if (window->enabled == enabled) return wasDisabled;
    window->enabled = enabled;
    ShowEnabledState(window);
    // Qt passes a disabled state on to owned windows; here each keeps its own.
    for (WindowState* owned : LiveWindows())
        if (owned->isTopLevel() && owned->parent == window && owned->frame)
            owned->frame->setEnabled(owned->enabled);
    // Disabling a window clears the focus when the window or any of its descendants holds it.
    if (!enabled) {
        for (WindowState* f = LiveWindow(GetFocus()); f; f = LiveWindow(f->parent))
            if (f == window) {
                SetFocus(nullptr);
                break;
            }
    }
    SendMessage(window, WM_ENABLE, enabled ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND handle)
{
    WindowState* window = LiveWindow(handle);
    return window && window->enabled ? TRUE : FALSE;
}

BOOL BringWindowToTop(HWND handle)
{
    WindowState* window = LiveWindow(handle);
    if (!window || !window->frame) return FALSE;
    window->frame->raise();
    if (window->isTopLevel()) window->frame->activateWindow();
    return TRUE;
}

HWND GetParent(HWND handle)
{
    WindowState* window = LiveWindow(handle);
    return window ? LiveWindow(window->parent) : nullptr;
}

HWND GetDlgItem(HWND parent, int id)
{
    WindowState* window = LiveWindow(parent);
    if (!window) return nullptr;
    // Searches direct children only and returns the first one with that id.
    for (WindowState* child : window->children)
        if (child->id == id) return child;
    return nullptr;
}

int GetDlgCtrlID(HWND handle)
{
    WindowState* window = LiveWindow(handle);
    return window ? window->id : 0;
}
