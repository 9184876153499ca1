#pragma once

// Fonts as Qt sees them.

#include "platform/gdi.h"

#include <QFont>

// The Qt font for a logical font: "SYSTEM" and empty faces become a clear
// sans-serif face, "SYSTEM" at least bold; a positive height is the cell height, a negative one the
// character height; glyphs are not antialiased so text keeps its exact colour.
QFont QFontFromLogFont(const LOGFONT& font);

// The font selected in a context (the system font when none is).
QFont SelectedQFont(HDC dc);
