#pragma once

// A window's own scroll bars: Qt draws them and reports what the user does;
// only the program moves the thumb (SetScrollPos), as on the old platform.

#include <QScrollBar>

struct WindowState;

class ProgramScrollBar final : public QScrollBar {
public:
    ProgramScrollBar(WindowState* window, int bar, QWidget* parent);
    // Shows the program's range and position.
    void showState();
    // The user's gesture has ended (button released): the program hears SB_ENDSCROLL.
    void finishGesture();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void onAction(int action);
    void onSliderMoved(int position);
    void onSliderReleased();
    void post(int code, int position);

    WindowState* window_;
    int bar_;
    bool gestureOpen_ = false;
};

ProgramScrollBar* EnsureScrollBarWidget(WindowState* window, int bar);
// Drives the bar as a person would (the testing hook).
void DriveScrollBar(WindowState* window, int bar, int code, int position);
