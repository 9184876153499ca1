#include "platform/window/message_queue.h"
#include "platform/window/input_translation.h"

#include "platform/outside.h"
#include "platform/window/rect_math.h"
#include "platform/window/timers.h"
#include "platform/window/window_state.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <deque>

namespace {

// Input messages carry the key state of the moment they were made.
struct QueuedMessage {
    MSG msg;
    bool input = false;
    KeySnapshot keys;
};
std::deque<QueuedMessage> queue;

bool isInput(UINT message)
{
    return (message >= WM_KEYDOWN && message <= WM_SYSCHAR)
        || (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK);
}

QueuedMessage queued(MSG msg)
{
    QueuedMessage entry {msg, isInput(msg.message), {}};
    if (entry.input) entry.keys = AsyncKeyState();
    return entry;
}
bool quitPending = false;
int quitCode = 0;

bool isWithin(HWND window, HWND filter)
{
    if (!filter) return true;
    for (WindowState* w = LiveWindow(window); w; w = LiveWindow(w->parent))
        if (w == filter) return true;
    return false;
}

bool inRange(UINT message, UINT first, UINT last)
{
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

MSG makeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg;
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = GetTickCount();
    msg.pt = CurrentMessagePoint();
    return msg;
}

// A paint message for the first window (in creation order) with something to repaint.
bool synthesisePaint(MSG* msg, HWND filter, UINT first, UINT last)
{
    if (!inRange(WM_PAINT, first, last)) return false;
    for (WindowState* w : LiveWindows()) {
        if (!IsEmptyRect(w->update) && isWithin(w, filter)) {
            *msg = makeMessage(w, WM_PAINT, 0, 0);
            return true;
        }
    }
    return false;
}

// Timers come last, when nothing else waits.
bool synthesiseTimer(MSG* msg, HWND filter, UINT first, UINT last, bool remove)
{
    if (!inRange(WM_TIMER, first, last)) return false;
    MSG timer = makeMessage(nullptr, WM_TIMER, 0, 0);
    if (!TakeElapsedTimer([filter](HWND w) { return isWithin(w, filter); }, remove, &timer))
        return false;
    *msg = timer;
    return true;
}

// Queued messages first, then the quit request, paints and timers: the old platform's order.
bool takeMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove)
{
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (isWithin(it->msg.hwnd, filter) && inRange(it->msg.message, first, last)) {
            *msg = it->msg;
            if (remove) {
                if (it->input) AdoptKeyState(it->keys);
                queue.erase(it);
            }
            return true;
        }
    }
    if (quitPending) {
        *msg = makeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(quitCode), 0);
        if (remove) quitPending = false;
        return true;
    }
    return synthesisePaint(msg, filter, first, last)
        || synthesiseTimer(msg, filter, first, last, remove);
}

// Qt deletes what DestroyWindow handed to deleteLater only from an event loop
// of its own, which the program never runs: without this every window ever
// destroyed would stay behind, hidden. Called only where the program asks for
// messages, so no handler of those widgets is running.
void deleteDestroyedWidgets()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sleeps until Qt has events. With timer waits skipped, the events already there
// come first and then the next timer, so nothing sleeps.
void waitForEvents(HWND window, UINT first, UINT last)
{
    deleteDestroyedWidgets();
    if (TimerWaitsSkipped()) {
        QCoreApplication::processEvents();
        MSG waiting;
        if (takeMessage(&waiting, window, first, last, false) || DeliverNextTimer()) return;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

POINT CurrentMessagePoint()
{
    return Outside().cursorPos();
}

BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last)
{
    for (;;) {
        if (takeMessage(msg, window, first, last, true))
            return msg->message == WM_QUIT ? FALSE : TRUE;
        if (!QCoreApplication::instance()) return FALSE;
        waitForEvents(window, first, last);
    }
}

BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove)
{
    const bool removing = (remove & PM_REMOVE) != 0;
    if (takeMessage(msg, window, first, last, removing)) return TRUE;
    if (QCoreApplication::instance()) {
        deleteDestroyedWidgets();
        QCoreApplication::processEvents();
    }
    return takeMessage(msg, window, first, last, removing) ? TRUE : FALSE;
}

BOOL WaitMessage()
{
    MSG waiting;
    while (!takeMessage(&waiting, nullptr, 0, 0, false)) {
        if (!QCoreApplication::instance()) return FALSE;
        waitForEvents(nullptr, 0, 0);
    }
    return TRUE;
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window && !LiveWindow(window)) return FALSE;
    // No wake-up is needed: posts come from Qt handlers, after which the wait returns.
    queue.push_back(queued(makeMessage(window, message, wParam, lParam)));
    return TRUE;
}

void PostMessageFirst(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    queue.push_front(queued(makeMessage(window, message, wParam, lParam)));
}

bool ReplaceLastPosted(HWND window, UINT from, UINT to)
{
    if (queue.empty() || queue.back().msg.hwnd != window || queue.back().msg.message != from)
        return false;
    queue.back().msg.message = to;
    return true;
}

void RemoveQueuedMessages(HWND window)
{
    std::erase_if(queue, [window](const QueuedMessage& m) { return m.msg.hwnd == window; });
}

void ClearMessageQueue()
{
    queue.clear();
    quitPending = false;
    quitCode = 0;
}

void PostQuitMessage(int exitCode)
{
    quitPending = true;
    quitCode = exitCode;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowState* w = LiveWindow(window);
    if (!w || !w->proc) return 0;
    return w->proc(window, message, wParam, lParam);
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        auto* proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, static_cast<UINT>(msg->wParam), GetTickCount());
        return 0;
    }
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD GetTickCount()
{
    static const auto start = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}
