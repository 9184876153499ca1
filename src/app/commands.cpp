/*
 * Carries out every menu, accelerator and tool-bar command. ExecuteCommand first drops
 * accelerator-style commands whose menu item is grayed, then dispatches on the command id. Toggles
 * flip a 0/1 global, set the matching menu check and repaint the tool button, colour bar or canvas
 * that shows it. Create mode also switches labels to numbers when it starts placing markers.
 */
#include "app/app.h"
#include "app/help.h"
#include "bars/bars.h"
#include "canvas/canvas.h"
#include "canvas/show_where.h"
#include "clipboard/clipboard.h"
#include "document/document.h"
#include "files/files.h"
#include "print/print.h"
#include "resources/resource.h"
#include "selector/selector.h"
#include "validate/validate.h"

namespace {

std::int16_t Toggled(std::int16_t value)
{
    // Any nonzero value counts as on, so the result is always 0 or 1.
    return value ? 0 : 1;
}

void Check(int id, bool on)
{
    CheckMenuItem(GetMenu(MainWindow), id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

// The high word 1 marks accelerators and tool-bar buttons; they obey the menu.
bool RefusedByMenu(WPARAM id, LPARAM lParam)
{
    // Only accelerator and tool-bar commands are checked against the menu.
    if (!IsAcceleratorCommand(lParam)) return false;
    const UINT state = GetMenuState(GetMenu(MainWindow), static_cast<UINT>(id), MF_BYCOMMAND);
    // GetMenuState returns -1 for an id the menu lacks, and such commands are let through.
    return state != static_cast<UINT>(-1) && (state & MF_GRAYED);
}

void ToggleCreateMode()
{
    // Any mode other than colouring, the pencil included, switches back to colouring.
    EditMode = EditMode == ModeColouring ? ModePlacingNumbers : ModeColouring;
    Check(CMD_CREATE_MODE, EditMode != ModeColouring);
    if (EditMode == ModeColouring) {
        // Going back to colouring rebuilds the view.
        RescaleView(RebuildAndRefresh);
    } else {
        // Sending CMD_NUMBERS reaches ChooseLabelStyle, and because the style differs it sets
        // numbers rather than turning labels off.
        if (LabelStyle != LabelsNumbers) SendMessage(MainWindow, WM_COMMAND, CMD_NUMBERS, 0);
        // Filled markers hide their labels only while colouring; show them at once.
        InvalidateRect(CanvasWindow, nullptr, FALSE);
    }
    SyncToolButtons();
    InvalidateButton(ToolButtonId(ToolSelectDrawing));
}

void ChooseLabelStyle(int command)
{
    const int style = command - CMD_NUMBERS + LabelsNumbers;
    // Choosing the style already in use turns labels off.
    LabelStyle = static_cast<std::int16_t>(LabelStyle == style ? LabelsNone : style);
    for (int id = CMD_NUMBERS; id <= CMD_SHAPES; ++id)
        Check(id, id == command && LabelStyle != LabelsNone);
    for (int button : {ToolNumbers, ToolLetters, ToolShapes})
        InvalidateButton(ToolButtonId(button));
    CreateColourButtons(ColourBarWindow);
    InvalidateRect(CanvasWindow, nullptr, FALSE);
}

void ToggleShowColours()
{
    ShowColours = Toggled(ShowColours);
    Check(CMD_COLOURS, ShowColours);
    InvalidateButton(ToolButtonId(ToolColours));
    CreateColourButtons(ColourBarWindow);
    InvalidateRect(CanvasWindow, nullptr, FALSE);
}

void ReportNoMemory()
{
    MessageBox(MainWindow, "Not Enough Memory", "Pintora", MB_OK | MB_ICONSTOP);
}

} // namespace

void ExecuteCommand(WPARAM id, LPARAM lParam)
{
    if (RefusedByMenu(id, lParam)) return;
    switch (id) {
    case CMD_OPEN: OpenDrawing(nullptr); break;
    case CMD_SELECT_DRAWING:
        OpenDrawingSelector();
        InvalidateButton(ToolButtonId(ToolSelectDrawing));
        break;
    // Save with no file name yet works as Save As.
    case CMD_SAVE: SaveDrawing(FileName[0] ? CMD_SAVE : CMD_SAVE_AS); break;
    case CMD_SAVE_AS: SaveDrawing(CMD_SAVE_AS); break;
    // Going through SC_CLOSE lets the usual WM_CLOSE path, with its save prompt, run.
    case CMD_EXIT: SendMessage(MainWindow, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case CMD_CLEAR: ClearDrawing(); break;
    case CMD_UNDO: RestoreUndoSnapshot(); break;
    case CMD_SHOW_COMPLETED:
        // The snapshot is taken first, so Undo can take the completed picture back.
        TakeUndoSnapshot(true);
        ReplayFills(ReplayComplete);
        // The program finished this drawing, not the child: no prize for it.
        RewardBlocked = 1;
        break;
    case CMD_VALIDATE:
        // Validated is set only when validation passes.
        if (ValidateDrawing()) {
            ReportValidDrawing();
            Validated = 1;
        }
        break;
    case CMD_TIDY_NUMBERS: TidyNumbers(); break;
    case CMD_CHANGE_COLOUR: ChangeColour(); break;
    case CMD_RESET_COLOURS: ResetColours(); break;
    case CMD_PENCIL_SWITCH:
        // Switches only between placing numbers and the pencil; from colouring it goes to placing
        // numbers.
        EditMode = EditMode == ModePlacingNumbers ? ModePencil : ModePlacingNumbers;
        InvalidateButton(ToolButtonId(ToolSelectDrawing));
        break;
    case CMD_FIT_IN_WINDOW:
    case CMD_ACTUAL_SIZE:
    case CMD_ZOOM_IN:
    // The command id itself tells RescaleView which zoom change to make.
    case CMD_ZOOM_OUT: RescaleView(static_cast<int>(id)); break;
    case CMD_CREATE_MODE: ToggleCreateMode(); break;
    case CMD_BEEP_ON_WRONG:
        BeepOnWrong = Toggled(BeepOnWrong);
        Check(CMD_BEEP_ON_WRONG, BeepOnWrong);
        InvalidateButton(ToolButtonId(ToolBeepOnWrong));
        break;
    case CMD_FONT: ChooseLabelFont(); break;
    case CMD_NUMBERS:
    case CMD_LETTERS:
    case CMD_SHAPES: ChooseLabelStyle(static_cast<int>(id)); break;
    case CMD_COLOURS: ToggleShowColours(); break;
    case CMD_SHOW_WHERE:
        ShowWhere = Toggled(ShowWhere);
        Check(CMD_SHOW_WHERE, ShowWhere);
        // Turning the option off also stops any showing already under way.
        if (!ShowWhere) EndShowWhere();
        break;
    case CMD_CENTRE_HOT_SPOT:
        CentreHotSpot = Toggled(CentreHotSpot);
        Check(CMD_CENTRE_HOT_SPOT, CentreHotSpot);
        // The cursors are reloaded so the new hot-spot setting takes effect.
        LoadCursors();
        break;
    // Printing, the clipboard, help and the About box.
    case CMD_PRINT: PrintDrawing(); break;
    case CMD_PRINT_SHEET: PrintColouringSheet(); break;
    case CMD_PRINT_SETUP: PrinterSetup(MainWindow, SetupDialog); break;
    case CMD_COPY:
        // A failed copy or paste is reported as a lack of memory.
        if (!CopyToClipboard()) ReportNoMemory();
        break;
    case CMD_PASTE:
        if (!PasteFromClipboard()) ReportNoMemory();
        // The tool buttons are synced after a paste whether or not it succeeded.
        SyncToolButtons();
        break;
    case CMD_HELP_CONTENTS: ShowHelpContents(); break;
    case CMD_USING_HELP: ShowUsingHelp(); break;
    case CMD_ABOUT: ShowAboutBox(); break;
    default: break;
    }
}
