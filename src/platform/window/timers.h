#pragma once

struct WindowState;

void KillTimersOf(WindowState* window);
void KillAllTimers();
