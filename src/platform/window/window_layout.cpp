#include "platform/gdi/icon_record.h"
#include "platform/window/menu_records.h"
#include "platform/window/painting.h"
#include "platform/window/qt_window_widget.h"
#include "platform/window/scroll_bars.h"
#include "platform/window/window_state.h"

#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QStyle>

#include <algorithm>

namespace {

WPARAM sizeKind(const WindowState* window)
{
    if (!window->isTopLevel() || !window->frame) return SIZE_RESTORED;
    if (window->frame->isMinimized()) return SIZE_MINIMIZED;
    return window->frame->isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

// Keeps the input of a disabled window's menu bar from it, which stays
// enabled only so that it is drawn as it was.
class MenuBarInputGate final : public QObject {
public:
    MenuBarInputGate(WindowState* window, QObject* parent)
        : QObject(parent)
        , window_(window)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel: return !window_->enabled;
        default: return false;
        }
    }

private:
    WindowState* window_;
};

} // namespace

void ShowEnabledState(WindowState* window)
{
    QWidget* frame = window->frame;
    if (!frame) return;
    if (!window->menuBar) {
        frame->setEnabled(window->enabled);
        return;
    }
    // Qt would grey the whole frame, menu bar included; the old platform
    // draws a disabled window's menu bar as it was and only refuses input.
    frame->setEnabled(true);
    for (QObject* child : frame->children())
        if (auto* widget = qobject_cast<QWidget*>(child);
            widget && widget != window->menuBar && !widget->isWindow())
            widget->setEnabled(window->enabled);
    const QObjectList& gates = window->menuBar->children();
    if (std::none_of(gates.begin(), gates.end(),
            [](QObject* o) { return dynamic_cast<MenuBarInputGate*>(o) != nullptr; }))
        window->menuBar->installEventFilter(new MenuBarInputGate(window, window->menuBar));
}

void CreateWindowWidgets(WindowState* window)
{
    QWidget* parentWidget = nullptr;
    Qt::WindowFlags flags;
    if (!window->isTopLevel()) {
        parentWidget = static_cast<WindowState*>(window->parent)->client;
    } else {
        flags = Qt::Window;
        // An owned pop-up stays above its owner, as on the old platform.
        if (WindowState* owner = TopLevelOf(LiveWindow(window->parent))) {
            parentWidget = owner->frame;
            flags = (window->style & WS_CAPTION) == WS_CAPTION ? Qt::Dialog
                                                               : Qt::Tool | Qt::FramelessWindowHint;
            // A caption without a system menu has no buttons on it either.
            if (flags == Qt::Dialog && !(window->style & WS_SYSMENU))
                flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        }
    }
    auto* frame = new WindowFrame(window, parentWidget, flags);
    window->frame = frame;
    window->client = new ClientWidget(window, frame);
    window->widget = window->client;
    if (window->isTopLevel()) {
        frame->setWindowTitle(QString::fromUtf8(window->title.c_str()));
        // The class icon stands for the window on the desktop, as it did on the old platform.
        const ClassRecord* windowClass = FindClass(window->className);
        if (windowClass && windowClass->icon)
            frame->setWindowIcon(QIcon(QPixmap::fromImage(windowClass->icon->image)));
    }
    // Explicit, so that an owned window made while its owner is disabled still takes input.
    frame->setEnabled(window->enabled);
    if (window->menu && window->isTopLevel()) AttachMenuBar(window, window->menu);
    for (int bar : {SB_HORZ, SB_VERT})
        if (window->bars[bar].shown()) EnsureScrollBarWidget(window, bar);
    if (!window->enabled) ShowEnabledState(window);
}

void LayoutWindow(WindowState* window)
{
    if (!window->frame || !window->client) return;
    const QSize size = window->frame->size();
    int top = 0;
    if (window->menuBar) {
        top = window->menuBar->sizeHint().height();
        window->menuBar->setGeometry(0, 0, size.width(), top);
    }
    const int extent = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool vertical = window->bars[SB_VERT].shown();
    const bool horizontal = window->bars[SB_HORZ].shown();
    const int width = std::max(0, size.width() - (vertical ? extent : 0));
    const int height = std::max(0, size.height() - top - (horizontal ? extent : 0));
    window->client->setGeometry(0, top, width, height);
    if (auto* bar = window->bars[SB_VERT].widget) {
        bar->setGeometry(width, top, extent, height);
        bar->setVisible(vertical);
    }
    if (auto* bar = window->bars[SB_HORZ].widget) {
        bar->setGeometry(0, top + height, width, extent);
        bar->setVisible(horizontal);
    }
    if (width == window->clientWidth && height == window->clientHeight) return;
    window->clientWidth = width;
    window->clientHeight = height;
    ResizeSurface(window, width, height);
    if (window->created)
        SendMessage(window, WM_SIZE, sizeKind(window),
            MAKELPARAM(static_cast<unsigned>(width), static_cast<unsigned>(height)));
}
