/*
 * Drives the platform from tests through Qt's own event delivery. Starting creates the one
 * QApplication; resetting tears down windows, timers, queues, input, drops, dialogs, classes,
 * menus and window records in a fixed order so tests don't see each other's state. Mouse, key and
 * drop helpers build Qt events from Win16-style arguments and send them synchronously to the
 * window's client or frame widget, while the query helpers read window records by handle. Every
 * helper looks the handle up with LiveWindow first and does nothing, or returns an empty or false
 * answer, for a handle that is no longer live.
 */
#include "platform/testing.h"

#include "platform/dialog/dialog_state.h"
#include "platform/outside.h"
#include "platform/window/drop_files.h"
#include "platform/window/input_translation.h"
#include "platform/window/menu_records.h"
#include "platform/window/message_queue.h"
#include "platform/window/qt_window_widget.h"
#include "platform/window/qt_world.h"
#include "platform/window/reset_hooks.h"
#include "platform/window/scroll_bars.h"
#include "platform/window/timers.h"
#include "platform/window/window_state.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

namespace {

Qt::KeyboardModifiers modifiersOf(WPARAM keys, bool alt)
{
    // Only Shift and Control come from keys; Alt is a separate flag because MK_ codes carry none.
    Qt::KeyboardModifiers modifiers;
    if (keys & MK_SHIFT) modifiers |= Qt::ShiftModifier;
    if (keys & MK_CONTROL) modifiers |= Qt::ControlModifier;
    if (alt) modifiers |= Qt::AltModifier;
    return modifiers;
}

Qt::MouseButtons buttonsHeld(WPARAM keys)
{
    Qt::MouseButtons buttons;
    // A button counts as held when the platform's key state says so or the caller's keys include
    // it.
    if (IsAsyncKeyDown(VK_LBUTTON) || (keys & MK_LBUTTON)) buttons |= Qt::LeftButton;
    if (IsAsyncKeyDown(VK_RBUTTON) || (keys & MK_RBUTTON)) buttons |= Qt::RightButton;
    return buttons;
}

QString keyText(int virtualKey, WPARAM keys)
{
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        // Control with a letter yields its control character: 'A' gives 1, 'C' gives 3.
        if (keys & MK_CONTROL) return QString(QChar(virtualKey - 'A' + 1));
        // Without Control, Shift keeps the capital and otherwise the letter is lowered: 'Q' alone
        // gives "q".
        return QString(QChar(keys & MK_SHIFT ? virtualKey : virtualKey - 'A' + 'a'));
    }
    // Digits give themselves whatever the modifiers; keys not listed below send no text.
    if (virtualKey >= '0' && virtualKey <= '9') return QString(QChar(virtualKey));
    switch (virtualKey) {
    case VK_SPACE: return QStringLiteral(" ");
    case VK_RETURN: return QStringLiteral("\r");
    case VK_TAB: return QStringLiteral("\t");
    case VK_BACK: return QStringLiteral("\b");
    case VK_ESCAPE: return QString(QChar(27));
    default: return {};
    }
}

// Its address is the handle TestInstance returns.
InstanceRecord testInstance;

} // namespace

void TestStartPlatform()
{
    if (QCoreApplication::instance()) return;
    // Static because QApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    // The application is never deleted, so it lasts the whole process and later calls return at
    // the check above.
    auto* app = new QApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pintora"));
    // Closing a test's last window must not end the application that the next test needs.
    app->setQuitOnLastWindowClosed(false);
}

HINSTANCE TestInstance()
{
    return &testInstance;
}

void TestResetPlatform()
{
    // Only top-level windows are destroyed here; their records are forgotten at the very end.
    for (WindowState* window : LiveWindows())
        if (window->isTopLevel()) DestroyWindow(window);
    KillAllTimers();
    SkipTimerWaits(false);
    ClearMessageQueue();
    ResetInputState();
    ResetCursorState();
    ForgetAllDrops();
    ForgetAllDialogs();
    ForgetProgramClasses();
    // Runs the Qt objects queued for deferred deletion before menu and window records are
    // forgotten.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ForgetAllMenus();
    ForgetAllWindows();
}

void TestSkipTimerWaits(bool skip)
{
    SkipTimerWaits(skip);
}

long long TestTimerClock()
{
    return SkippingClock();
}

void TestProcessQtEvents()
{
    // Posted events go out first, then whatever else Qt has pending; neither call waits for new
    // events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void TestMouse(HWND handle, UINT message, int x, int y, WPARAM keys)
{
    WindowState* window = LiveWindow(handle);
    if (!window || !window->client) return;
    // Any message not listed below becomes a plain move with no button.
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    switch (message) {
    case WM_LBUTTONDOWN:
        type = QEvent::MouseButtonPress;
        button = Qt::LeftButton;
        break;
    case WM_LBUTTONUP:
        type = QEvent::MouseButtonRelease;
        button = Qt::LeftButton;
        break;
    case WM_LBUTTONDBLCLK:
        type = QEvent::MouseButtonDblClick;
        button = Qt::LeftButton;
        break;
    case WM_RBUTTONDOWN:
        type = QEvent::MouseButtonPress;
        button = Qt::RightButton;
        break;
    case WM_RBUTTONUP:
        type = QEvent::MouseButtonRelease;
        button = Qt::RightButton;
        break;
    case WM_RBUTTONDBLCLK:
        type = QEvent::MouseButtonDblClick;
        button = Qt::RightButton;
        break;
    default: break;
    }
    Qt::MouseButtons buttons = buttonsHeld(keys);
    // The button that changes is taken out of the held set on release and added for press, double
    // click and move: WM_LBUTTONUP with MK_LBUTTON leaves no left button held.
    if (type == QEvent::MouseButtonRelease)
        buttons &= ~button;
    else
        buttons |= button;
    const QPointF local(x, y);
    const QPointF global = window->client->mapToGlobal(local);
    // A person's mouse moves the pointer too, and the program reads it back.
    if (!IsQtWorldInUse())
        Outside().setCursorPos({static_cast<int>(global.x()), static_cast<int>(global.y())});
    QMouseEvent event(type, local, global, button, buttons, modifiersOf(keys, false));
    QApplication::sendEvent(window->client, &event);
}

void TestKey(HWND handle, int virtualKey, bool down, WPARAM keys, bool alt)
{
    WindowState* window = LiveWindow(handle);
    const int qtKey = QtKeyFromVirtualKey(virtualKey);
    // Keys that have no Qt equivalent send nothing.
    if (!window || !window->client || !qtKey) return;
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, modifiersOf(keys, alt),
        keyText(virtualKey, keys));
    QApplication::sendEvent(window->client, &event);
}

bool TestChooseMenu(HWND handle, UINT id)
{
    WindowState* window = LiveWindow(handle);
    return window && ChooseMenuItemForTests(window, id);
}

void TestDropFiles(HWND handle, const std::vector<std::string>& paths)
{
    WindowState* window = LiveWindow(handle);
    // Drag and drop events go to the frame widget, not the client, so a window without a frame
    // gets nothing.
    if (!window || !window->frame) return;
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const std::string& path : paths) {
        // Built by hand so that a path in another system's spelling arrives unchanged.
        QUrl url;
        url.setScheme(QStringLiteral("file"));
        url.setPath(QString::fromStdString(path), QUrl::DecodedMode);
        urls.push_back(url);
    }
    data->setUrls(urls);
    // The drop point is the centre of the client area.
    const QPoint centre(window->clientWidth / 2, window->clientHeight / 2);
    // Qt delivers a drop only to the widget that accepted the drag's entry.
    QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->frame, &enter);
    QDropEvent drop(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->frame, &drop);
    // Both events were delivered synchronously by sendEvent, so the data can be freed here.
    delete data;
}

void TestScrollBar(HWND handle, int bar, int code, int position)
{
    WindowState* window = LiveWindow(handle);
    // Bars other than horizontal and vertical are ignored; the bar code also indexes the window's
    // bar states.
    if (window && (bar == SB_HORZ || bar == SB_VERT)) DriveScrollBar(window, bar, code, position);
}

bool TestScrollBarVisible(HWND handle, int bar)
{
    WindowState* window = LiveWindow(handle);
    if (!window || (bar != SB_HORZ && bar != SB_VERT)) return false;
    const ScrollBarState& state = window->bars[bar];
    // Visible means the platform's state says shown, a widget exists for the bar and Qt has not
    // hidden it.
    return state.shown() && state.widget && !state.widget->isHidden();
}

gfx::Image TestSurface(HWND handle)
{
    WindowState* window = LiveWindow(handle);
    // A dead handle gives an empty image.
    return window ? window->surface : gfx::Image();
}

std::vector<std::string> TestChildTexts(HWND handle)
{
    std::vector<std::string> texts;
    if (WindowState* window = LiveWindow(handle))
        for (WindowState* child : window->children)
            texts.push_back(child->title);
    return texts;
}

HCURSOR TestCurrentCursor()
{
    return CurrentCursorForTests();
}

bool TestIsMaximized(HWND handle)
{
    // A child's handle answers for the top-level window that holds it.
    WindowState* window = TopLevelOf(LiveWindow(handle));
    return window && window->frame && window->frame->isMaximized();
}

void TestAfter(int milliseconds, std::function<void()> action)
{
    // Tied to the application object, so the action runs from whichever event loop is turning when
    // the time comes.
    QTimer::singleShot(milliseconds, QCoreApplication::instance(), std::move(action));
}
