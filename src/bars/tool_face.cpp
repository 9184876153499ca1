/*
 * Chooses and paints the bitmap faces of the tool buttons. ToolFaceBase swaps button 0 for the
 * pencil switch outside colouring mode. ToolOptionOn tells the caller to show a toggle's face
 * pressed while its option is on. DrawToolFace copies the chosen bitmap resource onto the button.
 */
#include "bars/tool_face.h"

#include "bars/bars.h"
#include "document/document.h"
#include "document/handles.h"

int ToolFaceBase(int buttonId)
{
    // Button 0 is the only one whose face depends on the edit mode.
    if (buttonId == ToolButtonId(ToolSelectDrawing) && EditMode != ModeColouring)
        return PencilSwitchFace;
    return buttonId;
}

bool ToolOptionOn(int faceId)
{
    switch (faceId) {
    case ToolButtonId(ToolNumbers): return LabelStyle == LabelsNumbers;
    case ToolButtonId(ToolLetters): return LabelStyle == LabelsLetters;
    case ToolButtonId(ToolShapes): return LabelStyle == LabelsShapes;
    case ToolButtonId(ToolColours): return ShowColours != 0;
    case ToolButtonId(ToolBeepOnWrong): return BeepOnWrong != 0;
    // The pencil switch looks pressed only in ModePencil.
    case PencilSwitchFace: return EditMode == ModePencil;
    default: return false;
    }
}

void DrawToolFace(HDC dc, const RECT& item, int faceId)
{
    // Toggle buttons have no disabled face; they are never disabled, and the screen keeps its
    // picture.
    HBITMAP face = LoadBitmap(AppInstance, faceId);
    if (!face) return;
    HDC memory = CreateCompatibleDC(dc);
    if (memory) {
        HGDIOBJ previous = SelectObject(memory, face);
        // If the bitmap cannot be selected, nothing is copied, but the memory context and the
        // bitmap are still freed.
        if (previous) {
            // The bitmap is copied at its own size from its top-left corner, with no stretching,
            // so the button's rectangle clips it.
            BitBlt(dc, item.left, item.top, item.right - item.left, item.bottom - item.top, memory,
                0, 0, SRCCOPY);
            SelectObject(memory, previous);
        }
        DeleteDC(memory);
    }
    DeleteObject(face);
}
