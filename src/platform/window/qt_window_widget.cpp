#include "platform/window/qt_window_widget.h"

#include "platform/window/drop_files.h"
#include "platform/window/input_translation.h"
#include "platform/window/window_state.h"

#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace {

bool alive(const WindowState* window)
{
    return window && !window->destroyed;
}

// Surface pixels are 0x00BBGGRR; Qt wants 0xAARRGGBB.
QImage surfacePart(const gfx::Image& surface, const QRect& part)
{
    QImage image(part.size(), QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y) {
        const gfx::Colour* source = surface.colourRow(part.top() + y) + part.left();
        auto* target = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            const gfx::Colour c = source[x];
            target[x] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
        }
    }
    return image;
}

// A click on a window disabled for an owned pop-up (the selector, a dialog)
// activates that window on the old platform, keyboard and all. Here the
// window manager would leave the disabled owner active and the keys lost,
// until the pop-up was clicked. Activation is handed on once the window
// system has finished the activation under way.
void passActivationToOwnedWindow(WindowState* window)
{
    if (window->enabled || !window->isTopLevel()) return;
    for (WindowState* owned : LiveWindows()) {
        if (!owned->isTopLevel() || owned->parent != window || !owned->visible || !owned->enabled
            || !owned->frame)
            continue;
        QTimer::singleShot(0, owned->frame, [frame = owned->frame] {
            frame->raise();
            frame->activateWindow();
        });
        return;
    }
}

} // namespace

WindowFrame::WindowFrame(WindowState* window, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , window_(window)
{
    setFocusPolicy(Qt::NoFocus);
}

bool WindowFrame::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key belongs to the program's accelerators, never to Qt shortcuts.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (alive(window_) && TranslateKeyEvent(window_, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::WindowActivate:
        if (alive(window_)) passActivationToOwnedWindow(window_);
        break;
    case QEvent::ApplicationPaletteChange:
        // The desktop's colours or theme changed: top-level windows hear of it
        // and repaint what they draw in system colours.
        if (alive(window_) && window_->isTopLevel()) PostMessage(window_, WM_SYSCOLORCHANGE, 0, 0);
        break;
    default: break;
    }
    return QWidget::event(event);
}

void WindowFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (alive(window_)) LayoutWindow(window_);
}

void WindowFrame::closeEvent(QCloseEvent* event)
{
    // The program decides whether to close: it gets WM_CLOSE and may refuse.
    event->ignore();
    if (alive(window_) && AcceptsInput(window_)) PostMessage(window_, WM_CLOSE, 0, 0);
}

void WindowFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (alive(window_)) AcceptDragEnter(window_, event);
}

void WindowFrame::dropEvent(QDropEvent* event)
{
    if (alive(window_)) DeliverDrop(window_, event);
}

ClientWidget::ClientWidget(WindowState* window, QWidget* parent)
    : QWidget(parent)
    , window_(window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

bool ClientWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: event->accept(); return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Handled before QWidget::event so that Tab reaches the program instead of moving focus.
        if (alive(window_) && TranslateKeyEvent(window_, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::Enter:
        if (alive(window_)) NoteMouseOver(window_);
        break;
    default: break;
    }
    return QWidget::event(event);
}

void ClientWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    if (!alive(window_)) {
        painter.fillRect(area, palette().window());
        return;
    }
    const gfx::Image& surface = window_->surface;
    const QRect part = area.intersected(QRect(0, 0, surface.width(), surface.height()));
    if (!part.isEmpty()) painter.drawImage(part.topLeft(), surfacePart(surface, part));
    // Outside the surface (only while a resize is on its way) show the window colour.
    const QRegion rest = QRegion(area).subtracted(QRegion(part));
    for (const QRect& r : rest)
        painter.fillRect(r, palette().window());
}

void ClientWidget::mousePressEvent(QMouseEvent* event)
{
    if (alive(window_)) TranslateMouseEvent(window_, event);
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (alive(window_)) TranslateMouseEvent(window_, event);
}

void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (alive(window_)) TranslateMouseEvent(window_, event);
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (alive(window_)) TranslateMouseEvent(window_, event);
}

void ClientWidget::wheelEvent(QWheelEvent* event)
{
    if (alive(window_)) TranslateWheelEvent(window_, event);
}
