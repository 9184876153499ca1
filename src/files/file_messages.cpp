/*
 * Puts the name into the message, cut to a file name's size plus 128 bytes, and shows it.
 */
#include "files/file_messages.h"

#include "document/document.h"
#include "document/handles.h"

#include <cstdio>

void ShowFileError(const char* format, const char* name)
{
    char text[FileNameSize + 128];
    std::snprintf(text, sizeof text, format, name);
    MessageBox(MainWindow, text, "Error", MB_OK | MB_ICONSTOP);
}
