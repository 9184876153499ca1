/*
 * On SIGTERM, posts WM_CLOSE to every live top-level window from the event loop. The signal
 * handler only writes one byte to a socket pair. A socket notifier on the other end wakes the
 * event loop, which reads the byte and posts the close messages.
 */
#include "platform/window/termination.h"

#include "platform/win16.h"
#include "platform/window/window_state.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop does the rest.
void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

void closeTopLevelWindows()
{
    char byte;
    [[maybe_unused]] const auto readBytes = ::read(signalPipe[0], &byte, 1);
    for (WindowState* window : LiveWindows())
        if (window->isTopLevel()) PostMessage(window, WM_CLOSE, 0, 0);
}

} // namespace

void CloseWindowsOnTermination()
{
    // If the socket pair cannot be made, no handler is installed and SIGTERM keeps its default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, closeTopLevelWindows);
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal are restarted instead of failing.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}
