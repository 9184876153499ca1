#pragma once

#include "platform/win16.h"

#include <functional>

struct WindowState;

// A WM_TIMER (hwnd, wParam, lParam filled in) for the first elapsed timer whose
// window is wanted; taking it clears the timer until it elapses again.
bool TakeElapsedTimer(const std::function<bool(HWND)>& wanted, bool remove, MSG* msg);

void KillTimersOf(WindowState* window);
void KillAllTimers();

// For tests: while waits are skipped, a wait with nothing to do makes the next
// timer due at once on a clock of its own, so timers keep their order and
// spacing without real time passing.
void SkipTimerWaits(bool skip);
bool TimerWaitsSkipped();
// Milliseconds the skipping clock has moved.
long long SkippingClock();
// Lets the timer due next elapse, moving the clock to it; false when no timer is set.
bool DeliverNextTimer();
