#pragma once

#include "platform/types.h"

// The system clipboard. A bitmap is an image (offered to other programs as
// PNG too); a metafile picture is an SVG document.
inline constexpr UINT CF_BITMAP = 2;
inline constexpr UINT CF_METAFILEPICT = 3;

using HANDLE = void*;

// One owner at a time: FALSE while it is open.
BOOL OpenClipboard(HWND owner);
// Handles GetClipboardData gave out are released here.
BOOL CloseClipboard();
BOOL EmptyClipboard();
BOOL IsClipboardFormatAvailable(UINT format);
// CF_BITMAP: data is an HBITMAP, which the clipboard owns from then on (the
// caller neither uses nor deletes it). Null when the clipboard is not open.
HANDLE SetClipboardData(UINT format, HANDLE data);
// CF_BITMAP gives an HBITMAP, CF_METAFILEPICT an HGLOBAL holding a METAFILEPICT;
// both belong to the clipboard and are only read, until CloseClipboard.
HANDLE GetClipboardData(UINT format);
