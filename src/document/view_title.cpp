/*
 * Fills the window title with the file name and the zoom.
 */
#include "document/document.h"

#include <cstdio>

void FormatViewTitle(char* title, int size)
{
    // An empty name shows as "(untitled)"; snprintf cuts the title to size bytes.
    const char* name = FileName[0] ? FileName : "(untitled)";
    std::snprintf(title, static_cast<std::size_t>(size), "Pintora - %s   %d%%", name, ZoomPercent);
}
