/*
 * Asks Outside to show help; only HELP_QUIT may omit the file name.
 */
#include "platform/help.h"
#include "platform/outside.h"

BOOL WinHelp(HWND owner, const char* file, UINT command, DWORD)
{
    if (command != HELP_QUIT && (!file || !*file)) return FALSE;
    Outside().showHelp(owner, file ? file : "", command);
    return TRUE;
}
