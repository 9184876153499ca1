#pragma once

#include "platform/win16.h"

// The filter list both file dialogs show, and the kind of file each index stands for.
inline constexpr char FileFilterList[] = "Bitmaps (*.BMP;*.DIB)\0*.BMP; *.DIB\0"
                                         "Pintora(*.PTN)\0*.PTN\0";
inline constexpr DWORD FilterBitmaps = 1;
inline constexpr DWORD FilterDrawing = 2;

// The open or save dialog for `name` (in: the starting name, out: the
// choice; FileNameSize bytes) with the filter index given and returned.
bool AskForFileName(bool save, char* name, DWORD& filterIndex);
