#pragma once

#include "platform/types.h"

// The help viewer: a window that shows a help file, which holds HTML.
inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_INDEX = 0x0003;

// Opens (or brings up) the viewer on the file's start page; HELP_QUIT closes it.
// A file named "WINHELP.HLP" without a folder is the viewer's own guide. A file
// that cannot be read is reported by the viewer itself, in its window.
BOOL WinHelp(HWND owner, const char* file, UINT command, DWORD data);
