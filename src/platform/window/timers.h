#pragma once

struct WindowState;

void KillTimersOf(WindowState* window);
void KillAllTimers();

// For tests: while waits are skipped, a wait with nothing to do makes the next
// timer due at once on a clock of its own, so timers keep their order and
// spacing without real time passing.
void SkipTimerWaits(bool skip);
bool TimerWaitsSkipped();
// Milliseconds the skipping clock has moved.
long long SkippingClock();
// Posts the timer due next, moving the clock to it; false when no timer is set.
bool DeliverNextTimer();
