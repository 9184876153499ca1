#pragma once

#include "platform/win16.h"

// The filter lists of the file dialogs, and the kind of file each index
// stands for. Pictures are only read: the save dialog offers the first two.
#define PINTORA_SAVED_FILTERS                                                                      \
    "Bitmaps (*.BMP;*.DIB)\0*.BMP; *.DIB\0"                                                        \
    "Pintora(*.PTN)\0*.PTN\0"
inline constexpr char FileFilterList[] = PINTORA_SAVED_FILTERS;
inline constexpr char OpenFilterList[]
    = PINTORA_SAVED_FILTERS "Pictures (*.PNG;*.JPG;*.JPEG;*.GIF;*.SVG;*.TIF;*.TIFF;*.WEBP)\0"
                            "*.PNG; *.JPG; *.JPEG; *.GIF; *.SVG; *.TIF; *.TIFF; *.WEBP\0";
#undef PINTORA_SAVED_FILTERS
inline constexpr DWORD FilterBitmaps = 1;
inline constexpr DWORD FilterDrawing = 2;
inline constexpr DWORD FilterPictures = 3;

// The open or save dialog for `name` (in: the starting name, out: the
// choice; FileNameSize bytes) with the filter index given and returned.
bool AskForFileName(bool save, char* name, DWORD& filterIndex);
