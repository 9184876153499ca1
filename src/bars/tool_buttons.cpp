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

// The accelerator mark in the high word: the dispatcher drops the command while its item is grey.
constexpr LPARAM AcceleratorMark = MAKELPARAM(0, 1);

} // namespace

void CreateToolButtons(HWND bar)
{
    for (int k = 0; k < ToolButtonCount; ++k)
        ToolButtons[k] = CreateWindow("button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
            ButtonLeft, ButtonTops[k], ButtonSize, ButtonSize, bar,
            CHILD_ID(ToolButtonFirstId + 3 * k), AppInstance, nullptr);
}

void PostToolButtonCommand(WPARAM wParam)
{
    // Every notification posts, so a double click counts as a second click.
    const int offset = LOWORD(wParam) - ToolButtonFirstId;
    if (offset >= 0 && offset < 3 * ToolButtonCount && offset % 3 == 0) {
        const int k = offset / 3;
        int command = ToolButtonCommands[k];
        if (k == 0 && EditMode != ModeColouring) command = CMD_PENCIL_SWITCH;
        PostMessage(MainWindow, WM_COMMAND, static_cast<WPARAM>(command), AcceleratorMark);
    }
    // The keyboard belongs to the main window, where the accelerators and canvas keys work.
    SetFocus(MainWindow);
}
