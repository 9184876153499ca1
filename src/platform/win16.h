#pragma once

// Everything the program calls of the platform.
#include "graphics/raster.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/help.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/metafile.h"
#include "platform/outside.h"
#include "platform/pictures.h"
#include "platform/printing.h"
#include "platform/resources.h"
#include "platform/types.h"
#include "platform/windows.h"

// The program's entry point, called by the platform's main() once Qt is up.
int WinMain(HINSTANCE instance, HINSTANCE previous, char* commandLine, int showCommand);

// a * b / c with a 64-bit intermediate, rounded to the nearest integer; -1 when c is 0.
inline int MulDiv(int a, int b, int c)
{
    return gfx::mulDiv(a, b, c);
}
