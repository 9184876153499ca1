#include "platform/window/input_translation.h"

#include "platform/window/message_queue.h"
#include "platform/window/qt_window_widget.h"
#include "platform/window/window_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <array>
#include <utility>

namespace {

std::array<bool, 256> keysDown {};
KeySnapshot messageKeys;
HWND hoverWindow = nullptr;
// The last press posted, so that Qt's double-click event that follows it can take its place.
HWND pressWindow = nullptr;
UINT pressMessage = 0;

struct KeyPair {
    int qtKey;
    int virtualKey;
};

constexpr KeyPair namedKeys[] = {
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
};

WPARAM mouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    WPARAM flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

void applyClassCursor(WindowState* window)
{
    if (window->classCursor) SetCursor(window->classCursor);
}

void postMouse(WindowState* target, UINT message, WPARAM flags, QPoint point)
{
    PostMessage(target, message, flags, MAKELPARAM(point.x(), point.y()));
    const bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN;
    pressWindow = press ? target : nullptr;
    pressMessage = press ? message : 0;
}

// A double click: classes with CS_DBLCLKS see it as such, the others as one more press.
void translateDoubleClick(
    WindowState* target, UINT down, UINT doubleClick, WPARAM flags, QPoint point)
{
    const bool wantsDouble = (target->classStyle & CS_DBLCLKS) != 0;
    if (pressWindow == target && pressMessage == down) {
        if (wantsDouble) ReplaceLastPosted(target, down, doubleClick);
        pressWindow = nullptr;
        return;
    }
    postMouse(target, wantsDouble ? doubleClick : down, flags, point);
    pressWindow = nullptr;
}

constexpr LPARAM KeyWasDownBit = 0x40000000;
constexpr DWORD KeyReleasedBit = 0x80000000u;

// Qt input turned into a key message, with the key state it leaves.
void postKey(
    WindowState* window, int key, bool press, bool wasDown, Qt::KeyboardModifiers modifiers)
{
    SetKeyDown(VK_SHIFT, key == VK_SHIFT ? press : (modifiers & Qt::ShiftModifier) != 0);
    SetKeyDown(VK_CONTROL, key == VK_CONTROL ? press : (modifiers & Qt::ControlModifier) != 0);
    const bool alt = key == VK_MENU ? press : (modifiers & Qt::AltModifier) != 0;
    SetKeyDown(VK_MENU, alt);
    SetKeyDown(key, press);
    // Alt combinations and F10 are system keys; so is every key while no window has the focus.
    const bool system = alt || key == VK_F10 || key == VK_MENU || GetFocus() == nullptr;
    UINT message = press ? WM_KEYDOWN : WM_KEYUP;
    if (system) message = press ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    LPARAM lParam = 1;
    if (alt) lParam |= KF_ALTDOWN_BIT;
    if (wasDown) lParam |= KeyWasDownBit;
    if (!press) lParam |= static_cast<LPARAM>(KeyReleasedBit);
    PostMessage(window, message, static_cast<WPARAM>(key), lParam);
}

// X repeats a held key as a release and a press with one time stamp. Qt
// pairs them only when the press has already arrived, so under load a
// release reaches us in the middle of a hold. A release therefore waits for
// the next key event, or a moment, to show whether its press follows.
struct HeldRelease {
    WindowState* window = nullptr;
    int key = 0;
    quint64 timestamp = 0;
    Qt::KeyboardModifiers modifiers;
};
HeldRelease heldRelease;
constexpr int RepeatPairWaitMs = 40;

// Only X splits a held key into pairs; elsewhere a release is final at once.
bool holdsKeyReleases()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QTimer* releaseTimer()
{
    static QTimer* timer = [] {
        auto* t = new QTimer(QCoreApplication::instance());
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout, [] { FlushHeldKeyRelease(); });
        return t;
    }();
    return timer;
}

// Our window whose client area shows at a screen point, or null.
WindowState* windowAt(QPoint global)
{
    for (QWidget* widget = QApplication::widgetAt(global); widget;
         widget = widget->parentWidget()) {
        if (auto* client = dynamic_cast<ClientWidget*>(widget)) return LiveWindow(client->window());
        if (widget->isWindow()) break;
    }
    return nullptr;
}

// Qt gives the moves and the release of a drag to the widget that got the
// press. The old platform gives them to the window under the pointer unless
// a window holds the capture; a drag that ends on another window must not
// act on the window where it began.
WindowState* mouseTarget(WindowState* window, QMouseEvent* event)
{
    if (WindowState* capture = LiveWindow(GetCapture())) return capture;
    const bool dragging = event->type() == QEvent::MouseButtonRelease
        || (event->type() == QEvent::MouseMove && event->buttons() != Qt::NoButton);
    if (!dragging) return window;
    const QPoint global = event->globalPosition().toPoint();
    if (WindowState* under = windowAt(global)) return under;
    return window->client->rect().contains(window->client->mapFromGlobal(global)) ? window
                                                                                  : nullptr;
}

} // namespace

void TranslateMouseEvent(WindowState* window, QMouseEvent* event)
{
    if (!AcceptsInput(window)) return;
    // Keys and buttons reach the program in the order they happened.
    if (event->type() != QEvent::MouseMove) FlushHeldKeyRelease();
    WindowState* target = mouseTarget(window, event);
    const Qt::MouseButton button = event->button();
    if (!target || !AcceptsInput(target)) {
        // Released over nothing of ours: the button is up all the same.
        if (event->type() == QEvent::MouseButtonRelease)
            SetKeyDown(button == Qt::LeftButton ? VK_LBUTTON : VK_RBUTTON, false);
        return;
    }
    NoteMouseOver(target == LiveWindow(GetCapture()) ? window : target);
    QPoint point = event->position().toPoint();
    if (target != window) point = target->client->mapFromGlobal(event->globalPosition().toPoint());
    const bool left = button == Qt::LeftButton;
    const bool right = button == Qt::RightButton;
    const WPARAM flags = mouseKeyFlags(event->buttons(), event->modifiers());
    SetKeyDown(VK_SHIFT, event->modifiers() & Qt::ShiftModifier);
    SetKeyDown(VK_CONTROL, event->modifiers() & Qt::ControlModifier);
    switch (event->type()) {
    case QEvent::MouseMove: postMouse(target, WM_MOUSEMOVE, flags, point); break;
    case QEvent::MouseButtonPress:
        if (!left && !right) return;
        SetKeyDown(left ? VK_LBUTTON : VK_RBUTTON, true);
        postMouse(target, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, flags, point);
        break;
    case QEvent::MouseButtonRelease:
        if (!left && !right) return;
        SetKeyDown(left ? VK_LBUTTON : VK_RBUTTON, false);
        postMouse(target, left ? WM_LBUTTONUP : WM_RBUTTONUP, flags, point);
        break;
    case QEvent::MouseButtonDblClick:
        if (!left && !right) return;
        SetKeyDown(left ? VK_LBUTTON : VK_RBUTTON, true);
        translateDoubleClick(target, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN,
            left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK, flags, point);
        break;
    default: break;
    }
}

bool TranslateKeyEvent(WindowState* window, QKeyEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    const int key = VirtualKeyFromQtKey(event->key());
    if (!key) return false;
    // The old platform repeats only the press; Qt also repeats releases.
    if (!press && event->isAutoRepeat()) return true;
    if (heldRelease.window) {
        const bool repeatPair = press && key == heldRelease.key && event->timestamp() != 0
            && event->timestamp() == heldRelease.timestamp;
        if (repeatPair)
            heldRelease = {};
        else
            FlushHeldKeyRelease();
    }
    if (!AcceptsInput(window)) return true;
    if (!press && holdsKeyReleases()) {
        heldRelease = {window, key, event->timestamp(), event->modifiers()};
        releaseTimer()->start(RepeatPairWaitMs);
        return true;
    }
    // A press of a key already down is a repeat, whatever Qt guessed.
    const bool wasDown = !press || event->isAutoRepeat() || IsAsyncKeyDown(key);
    postKey(window, key, press, wasDown, event->modifiers());
    return true;
}

void FlushHeldKeyRelease()
{
    const HeldRelease release = heldRelease;
    heldRelease = {};
    if (!release.window) return;
    if (WindowState* window = LiveWindow(release.window); window && AcceptsInput(window))
        postKey(window, release.key, false, true, release.modifiers);
    else
        SetKeyDown(release.key, false);
}

void TranslateWheelEvent(WindowState* window, QWheelEvent* event)
{
    if (!AcceptsInput(window)) return;
    const QPoint delta = event->angleDelta();
    const bool horizontal = delta.y() == 0 || (event->modifiers() & Qt::ShiftModifier);
    const int amount = delta.y() != 0 ? delta.y() : delta.x();
    const int bar = horizontal ? SB_HORZ : SB_VERT;
    WindowState* target = window;
    while (target && !target->bars[bar].shown())
        target = LiveWindow(target->parent);
    if (!target || amount == 0) return;
    const UINT message = horizontal ? WM_HSCROLL : WM_VSCROLL;
    const int steps = std::max(1, std::abs(amount) / 120);
    for (int i = 0; i < steps; ++i)
        PostMessage(target, message, amount > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    PostMessage(target, message, SB_ENDSCROLL, 0);
    event->accept();
}

void NoteMouseOver(WindowState* window)
{
    hoverWindow = window;
    applyClassCursor(window);
}

WindowState* HoverWindow()
{
    return LiveWindow(hoverWindow);
}

int VirtualKeyFromQtKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& pair : namedKeys)
        if (pair.qtKey == qtKey) return pair.virtualKey;
    return 0;
}

int QtKeyFromVirtualKey(int virtualKey)
{
    if (virtualKey >= 'A' && virtualKey <= 'Z') return Qt::Key_A + (virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9') return Qt::Key_0 + (virtualKey - '0');
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12) return Qt::Key_F1 + (virtualKey - VK_F1);
    for (const KeyPair& pair : namedKeys)
        if (pair.virtualKey == virtualKey) return pair.qtKey;
    return 0;
}

void SetKeyDown(int virtualKey, bool down)
{
    if (virtualKey > 0 && virtualKey < 256) keysDown[static_cast<std::size_t>(virtualKey)] = down;
}

void ClearKeyState()
{
    heldRelease = {};
    keysDown.fill(false);
    messageKeys.reset();
    hoverWindow = nullptr;
    pressWindow = nullptr;
    pressMessage = 0;
}

KeySnapshot AsyncKeyState()
{
    KeySnapshot keys;
    for (std::size_t i = 0; i < keysDown.size(); ++i)
        keys[i] = keysDown[i];
    return keys;
}

void AdoptKeyState(const KeySnapshot& keys)
{
    messageKeys = keys;
}

bool IsAsyncKeyDown(int virtualKey)
{
    return virtualKey > 0 && virtualKey < 256 && keysDown[static_cast<std::size_t>(virtualKey)];
}

short GetKeyState(int virtualKey)
{
    if (virtualKey <= 0 || virtualKey >= 256) return 0;
    return messageKeys[static_cast<std::size_t>(virtualKey)] ? static_cast<short>(0x8000) : 0;
}
