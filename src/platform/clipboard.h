#pragma once

#include "platform/types.h"

// The system clipboard. A bitmap is an image; a metafile picture is SVG.
inline constexpr UINT CF_BITMAP = 2;
inline constexpr UINT CF_METAFILEPICT = 3;

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL IsClipboardFormatAvailable(UINT format);
