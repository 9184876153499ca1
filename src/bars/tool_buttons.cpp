#include "bars/tool_buttons.h"

#include "document/document.h"
#include "document/handles.h"
#include "resources/resource.h"

const int ToolButtonCommands[ToolButtonCount]
    = {CMD_SELECT_DRAWING, CMD_UNDO, CMD_CLEAR, CMD_NUMBERS, CMD_LETTERS, CMD_SHAPES, CMD_COLOURS,
        CMD_BEEP_ON_WRONG, CMD_ZOOM_IN, CMD_ZOOM_OUT};

namespace {

constexpr int ButtonLeft = 5;
constexpr int ButtonSize = 32;
// Four groups, (0 1 2) (3 4 5) (6 7) (8 9): buttons touch within a group, 8 pixels between groups.
constexpr int ButtonTops[ToolButtonCount] = {3, 35, 67, 107, 139, 171, 211, 243, 283, 315};

} // namespace

void CreateToolButtons(HWND bar)
{
    for (int k = 0; k < ToolButtonCount; ++k)
        ToolButtons[k] = CreateWindow("button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
            ButtonLeft, ButtonTops[k], ButtonSize, ButtonSize, bar, CHILD_ID(ToolButtonId(k)),
            AppInstance, nullptr);
}

void PostToolButtonCommand(WPARAM wParam)
{
    // Every notification posts, so a double click counts as a second click.
    if (const int k = ToolButtonOf(LOWORD(wParam)); k >= 0) {
        int command = ToolButtonCommands[k];
        if (k == ToolSelectDrawing && EditMode != ModeColouring) command = CMD_PENCIL_SWITCH;
        PostMessage(MainWindow, WM_COMMAND, static_cast<WPARAM>(command), ACCELERATOR_COMMAND);
    }
    // The keyboard belongs to the main window, where the accelerators and canvas keys work.
    SetFocus(MainWindow);
}
