/*
 * Definitions of the handles declared in handles.h, each starting null or empty.
 */
#include "document/handles.h"

HINSTANCE AppInstance = nullptr;
HWND MainWindow = nullptr;
HWND ToolBarWindow = nullptr;
HWND ColourBarWindow = nullptr;
HWND CanvasWindow = nullptr;
HACCEL AccelTable = nullptr;
RECT CanvasRect = {};
