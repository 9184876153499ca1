#include "sound/sound.h"

std::int16_t TimerFired = 0;

void WaitForTimer()
{
    while (!TimerFired) {
        MSG msg;
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD)) {
            // Sleeping until something arrives handles the same messages as
            // polling would, without keeping a processor busy for the animation.
            WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) {
            // The program is closing under the animation: leave the request
            // for the main loop, and the animation, whose canvas is gone.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}
