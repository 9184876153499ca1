#pragma once

// The Qt widgets that show a window: a frame holding the client widget, the
// window's scroll bars and, for a top-level window, its menu bar.

#include <QWidget>

struct WindowState;

class WindowFrame final : public QWidget {
public:
    WindowFrame(WindowState* window, QWidget* parent, Qt::WindowFlags flags);
    WindowState* window() const { return window_; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    WindowState* window_;
};

// Presents the window's surface and turns Qt input into queued messages.
class ClientWidget final : public QWidget {
public:
    ClientWidget(WindowState* window, QWidget* parent);
    WindowState* window() const { return window_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    WindowState* window_;
};
