#include "platform/win16.h"
#include "platform/window/termination.h"
#include "platform/window/window_state.h"

#include <QApplication>
#include <QSessionManager>

namespace {

// The end of the desktop session asks each top-level window, as the old platform did.
void askWindowsToEndSession(QSessionManager& manager)
{
    manager.allowsInteraction();
    for (WindowState* window : LiveWindows()) {
        if (!window->isTopLevel()) continue;
        if (SendMessage(window, WM_QUERYENDSESSION, 0, 0) == 0) {
            manager.cancel();
            return;
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pintora"));
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, askWindowsToEndSession);
    CloseWindowsOnTermination();
    static InstanceRecord instance;
    // Qt has taken its own options out of argv; what is left is the program's.
    // The desktop passes one file name, which may hold spaces, so it is
    // handed over whole rather than joined with others into one line.
    static char noCommandLine[] = "";
    char* commandLine = argc > 1 ? argv[1] : noCommandLine;
    return WinMain(&instance, nullptr, commandLine, SW_SHOWNORMAL);
}
