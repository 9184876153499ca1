#pragma once

#include "graphics/image.h"
#include "platform/win16.h"

#include <cstdint>
#include <vector>

// Show Where: when the child picks a colour, the areas still waiting for it
// blink twice in that colour at half strength, over the shown picture only.

// The Options item; kept in the profile, on unless the profile says otherwise.
extern std::int16_t ShowWhere;

// Starts the blinking for a colour number just chosen on the colour bar; does
// nothing while the option is off, outside colouring mode, or when no unfilled
// area has that number. A blinking already running ends first.
void StartShowWhere(int colour);
// Ends the blinking at once and repaints what it covered; harmless when none runs.
void EndShowWhere();
// Whether a message is input that ends the blinking: any click or key.
bool EndsShowWhere(UINT message);
// Called by the canvas paint after the picture is copied: lays the tint over it
// while the blinking is in an "on" step.
void DrawShowWhere(HDC dc);
// The canvas timer that paces the blinking, and its step.
inline constexpr UINT ShowWhereTimerId = 2;
void ShowWhereTimer();
// Whether the blinking runs (its "off" steps included).
bool ShowWhereRunning();

// The pixels at 100 % of the areas that still wait for colour number `number`:
// an area counts when the first marker in it (in table order, as a click
// finds it) is unfilled and has that number. One byte per pixel of `clean`,
// row after row, 1 inside such an area.
std::vector<std::uint8_t> WaitingAreaMask(const gfx::Image& clean, int number);

// `display` (the picture at some zoom of `clean`'s size) with every pixel over
// the mask mixed half and half with `colour`; black outline pixels stay black.
// Only the block `box` around the tinted pixels is returned, in display
// coordinates; an empty box when the mask is empty.
struct WhereTint {
    gfx::Rect box;
    gfx::Image pixels; // box.width() x box.height()
};
WhereTint TintOverMask(const gfx::Image& display, int cleanWidth, int cleanHeight,
    const std::vector<std::uint8_t>& mask, COLORREF colour);
