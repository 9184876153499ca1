/*
 * Ties each window's program-owned scroll bar state to a Qt scroll bar. The user's clicks, drags
 * and wheel turns become WM_HSCROLL or WM_VSCROLL messages posted to the window, while the thumb
 * shows only the position the program stores through SetScrollPos. Each gesture posts one
 * SB_ENDSCROLL, guarded by gestureOpen_. DriveScrollBar replays the same gestures through Qt, so
 * tests pass through the same signal handlers as the user does. SetScrollRange creates the widget
 * on demand and lays the window out again when a bar appears or disappears.
 */
#include "platform/window/scroll_bars.h"

#include "platform/window/window_state.h"

#include <QWheelEvent>

#include <algorithm>

namespace {

int clampToRange(const ScrollBarState& state, int position)
{
    // The upper bound never drops below the minimum, so an inverted range such as 10..5 clamps
    // every position to 10.
    return std::clamp(position, state.minimum, std::max(state.minimum, state.maximum));
}

ScrollBarState* stateOf(HWND handle, int bar)
{
    WindowState* window = LiveWindow(handle);
    // Any bar value other than horizontal or vertical, or a dead window, gives no state, which the
    // API functions below turn into 0 or FALSE.
    if (!window || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
    return &window->bars[bar];
}

} // namespace

ProgramScrollBar::ProgramScrollBar(WindowState* window, int bar, QWidget* parent)
    : QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, parent)
    , window_(window)
    , bar_(bar)
{
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The thumb follows a drag on screen, but the value changes only through the program.
    setTracking(false);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int a) { onAction(a); });
    connect(this, &QAbstractSlider::sliderMoved, this, [this](int p) { onSliderMoved(p); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { onSliderReleased(); });
    showState();
}

void ProgramScrollBar::showState()
{
    if (window_->destroyed) return;
    const ScrollBarState& state = window_->bars[bar_];
    // Blocks the signals that setRange and setValue would emit, so showing the program's state
    // never posts a scroll message back to it.
    const QSignalBlocker blocker(this);
    setRange(state.minimum, std::max(state.minimum, state.maximum));
    // One eighth of the range, at least 1: a range of 0..100 gives a page step of 12.
    setPageStep(std::max(1, (state.maximum - state.minimum) / 8));
    setValue(state.position);
    setSliderPosition(state.position);
}

void ProgramScrollBar::post(int code, int position)
{
    if (window_->destroyed) return;
    // The position goes in the low word of lParam for the thumb codes; line and page codes pass 0.
    const UINT message = bar_ == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    PostMessage(window_, message, static_cast<WPARAM>(code),
        MAKELPARAM(static_cast<unsigned>(position), 0));
}

void ProgramScrollBar::onAction(int action)
{
    int code = -1;
    switch (action) {
    case SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case SliderSingleStepSub: code = SB_LINEUP; break;
    case SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case SliderPageStepSub: code = SB_PAGEUP; break;
    case SliderToMinimum: code = SB_TOP; break;
    case SliderToMaximum: code = SB_BOTTOM; break;
    default: break; // SliderMove: the drag is reported by sliderMoved / sliderReleased
    }
    if (code >= 0) {
        post(code, 0);
        // Marks the gesture open so that the button release posts SB_ENDSCROLL.
        gestureOpen_ = true;
    }
    // Undo Qt's own move: QAbstractSlider applies the slider position right after this signal.
    if (!isSliderDown() && !window_->destroyed) setSliderPosition(window_->bars[bar_].position);
}

void ProgramScrollBar::onSliderMoved(int position)
{
    post(SB_THUMBTRACK, position);
}

void ProgramScrollBar::onSliderReleased()
{
    // Posts the thumb's final position, then closes the gesture at once. The mouseReleaseEvent
    // that follows finds gestureOpen_ cleared and posts no second SB_ENDSCROLL.
    post(SB_THUMBPOSITION, sliderPosition());
    gestureOpen_ = true;
    finishGesture();
}

void ProgramScrollBar::finishGesture()
{
    // Runs once per gesture: a second call before the next action posts nothing.
    if (!gestureOpen_) return;
    gestureOpen_ = false;
    post(SB_ENDSCROLL, 0);
}

void ProgramScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    finishGesture();
    // Puts the thumb back at the program's stored position, so a drag the program did not answer
    // with SetScrollPos snaps back.
    showState();
}

void ProgramScrollBar::wheelEvent(QWheelEvent* event)
{
    // Vertical wheel motion wins over horizontal. Each event scrolls one line whatever its size,
    // and a positive delta scrolls up.
    const int amount
        = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    if (amount != 0) {
        post(amount > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
        post(SB_ENDSCROLL, 0);
    }
    event->accept();
}

ProgramScrollBar* EnsureScrollBarWidget(WindowState* window, int bar)
{
    ScrollBarState& state = window->bars[bar];
    // The widget is created once, and only after the window has a frame. As a child of the frame,
    // Qt deletes it with the frame.
    if (!state.widget && window->frame)
        state.widget = new ProgramScrollBar(window, bar, window->frame);
    return state.widget;
}

void DriveScrollBar(WindowState* window, int bar, int code, int position)
{
    ProgramScrollBar* widget = window->bars[bar].widget;
    if (!widget) return;
    switch (code) {
    // triggerAction emits actionTriggered, so onAction posts the code just as a click would.
    // finishGesture at the end then posts SB_ENDSCROLL.
    case SB_LINEUP: widget->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case SB_LINEDOWN: widget->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case SB_PAGEUP: widget->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case SB_PAGEDOWN: widget->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case SB_TOP: widget->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case SB_BOTTOM: widget->triggerAction(QAbstractSlider::SliderToMaximum); break;
    case SB_THUMBTRACK:
        // Pressing the slider and moving it emits sliderMoved, which posts SB_THUMBTRACK. The
        // slider stays down until SB_THUMBPOSITION arrives.
        widget->setSliderDown(true);
        widget->setSliderPosition(position);
        return; // still held
    case SB_THUMBPOSITION:
        // A thumb position without an earlier track presses the slider first. The release below
        // then emits sliderReleased, which posts SB_THUMBPOSITION and SB_ENDSCROLL.
        if (!widget->isSliderDown()) {
            widget->setSliderDown(true);
            widget->setSliderPosition(position);
        }
        widget->setSliderDown(false);
        widget->showState();
        return;
    default: return;
    }
    widget->finishGesture();
}

int SetScrollPos(HWND window, int bar, int position, BOOL)
{
    ScrollBarState* state = stateOf(window, bar);
    if (!state) return 0;
    const int previous = state->position;
    state->position = clampToRange(*state, position);
    // While the user holds the thumb it is not redrawn, so it stays under the pointer; the release
    // redraws it. Returns the previous position, or 0 for an invalid bar.
    if (state->widget && !state->widget->isSliderDown()) state->widget->showState();
    return previous;
}

int GetScrollPos(HWND window, int bar)
{
    ScrollBarState* state = stateOf(window, bar);
    return state ? state->position : 0;
}

BOOL SetScrollRange(HWND handle, int bar, int minimum, int maximum, BOOL)
{
    ScrollBarState* state = stateOf(handle, bar);
    if (!state) return FALSE;
    WindowState* window = LiveWindow(handle);
    // Whether the bar counts as shown is checked before and after the change, since the new range
    // can change it.
    const bool wasShown = state->shown();
    state->minimum = minimum;
    state->maximum = maximum;
    state->position = clampToRange(*state, state->position);
    if (state->shown()) EnsureScrollBarWidget(window, bar);
    if (state->widget) state->widget->showState();
    // Showing or hiding a bar changes the client area, and the program hears WM_SIZE.
    if (wasShown != state->shown()) LayoutWindow(window);
    return TRUE;
}

BOOL GetScrollRange(HWND window, int bar, int* minimum, int* maximum)
{
    ScrollBarState* state = stateOf(window, bar);
    if (!state) return FALSE;
    if (minimum) *minimum = state->minimum;
    if (maximum) *maximum = state->maximum;
    return TRUE;
}
