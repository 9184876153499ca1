/*
 * Opens the index page of the program's help file or of the help viewer's guide.
 */
#include "app/help.h"
#include "document/handles.h"

void ShowHelpContents()
{
    WinHelp(MainWindow, HelpFilePath(HelpFileName, AppInstance).c_str(), HELP_INDEX, 0);
}

void ShowUsingHelp()
{
    WinHelp(MainWindow, UsingHelpFileName, HELP_INDEX, 0);
}
