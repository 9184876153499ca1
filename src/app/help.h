#pragma once

// The help commands. The help file lies beside the program (HelpFilePath).

inline constexpr const char* HelpFileName = "PINTORA.HLP";
// The help viewer's own guide, asked for without a folder.
inline constexpr const char* UsingHelpFileName = "WINHELP.HLP";
// Help > Contents and F1: the help file's start page.
void ShowHelpContents();
// Help > Using Help.
void ShowUsingHelp();
