#pragma once

struct WindowState;

// Gives the surface the new client size, keeping its pixels, and marks what needs painting.
void ResizeSurface(WindowState* window, int width, int height);

#include "platform/types.h"

// WM_ERASEBKGND's default: fills the context's clip with the class background; 1 when erased.
LRESULT EraseBackground(WindowState* window, HDC dc);
