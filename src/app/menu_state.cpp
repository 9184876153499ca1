/*
 * Works out which menu commands can be used from the edit mode, whether a picture is loaded, the
 * clipboard contents and the zoom limits, and copies four of those states onto tool bar buttons.
 * UpdateMenuState enables or grays the items of whatever menu it is given. SyncToolButtons first
 * runs it on the main window's menu bar, then reads each mirrored item's grayed flag back. The
 * menu therefore stays the one source the buttons follow.
 */
#include "app/app.h"
#include "bars/bars.h"
#include "document/document.h"
#include "resources/resource.h"

#include <iterator>

namespace {

void Enable(HMENU menu, int id, bool enabled)
{
    EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

bool IsGrayed(HMENU menu, int id)
{
    const UINT state = GetMenuState(menu, id, MF_BYCOMMAND);
    // GetMenuState returns -1 when the menu has no such item, and that case counts as not grayed,
    // so the matching button stays enabled.
    return state != static_cast<UINT>(-1) && (state & MF_GRAYED);
}

} // namespace

void UpdateMenuState(HMENU menu)
{
    // Any mode other than ModeColouring counts as create mode, and colouring is the only mode that
    // offers Select Drawing.
    const bool creating = EditMode != ModeColouring;
    const bool picture = DisplayBitmap != nullptr;
    Enable(menu, CMD_PASTE, creating && ClipboardHoldsPicture());
    Enable(menu, CMD_CHANGE_COLOUR, creating);
    Enable(menu, CMD_RESET_COLOURS, creating);
    Enable(menu, CMD_SELECT_DRAWING, !creating);
    Enable(menu, CMD_VALIDATE, picture && creating);
    Enable(menu, CMD_TIDY_NUMBERS, picture && creating);
    for (int id : {CMD_SHOW_COMPLETED, CMD_COPY, CMD_CLEAR, CMD_SAVE, CMD_SAVE_AS, CMD_PRINT,
             CMD_PRINT_SHEET})
        Enable(menu, id, picture);
    // At MaxZoomPercent Zoom In is grayed, and at MinZoomPercent Zoom Out is, so a step past
    // either limit is refused.
    Enable(menu, CMD_ZOOM_IN, picture && ZoomPercent < MaxZoomPercent);
    Enable(menu, CMD_ZOOM_OUT, picture && ZoomPercent > MinZoomPercent);
}

void SyncToolButtons()
{
    HMENU menu = GetMenu(MainWindow);
    UpdateMenuState(menu);
    // The buttons whose commands can be unavailable, with their menu items.
    const struct {
        int button, command;
    } mirrored[] = {{ToolUndo, CMD_UNDO}, {ToolClear, CMD_CLEAR}, {ToolZoomIn, CMD_ZOOM_IN},
        {ToolZoomOut, CMD_ZOOM_OUT}};
    for (const auto& m : mirrored)
        if (ToolButtons[m.button]) EnableWindow(ToolButtons[m.button], !IsGrayed(menu, m.command));
}
