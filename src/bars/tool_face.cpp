#include "bars/tool_face.h"

#include "bars/bars.h"
#include "document/document.h"
#include "document/handles.h"

namespace {

constexpr int PencilSwitchFace = 1130;

} // namespace

int ToolFaceBase(int buttonId)
{
    if (buttonId == ToolButtonFirstId && EditMode != ModeColouring) return PencilSwitchFace;
    return buttonId;
}

bool ToolOptionOn(int faceId)
{
    switch (faceId) {
    case 1109: return LabelStyle == LabelsNumbers;
    case 1112: return LabelStyle == LabelsLetters;
    case 1115: return LabelStyle == LabelsShapes;
    case 1118: return ShowColours != 0;
    case 1121: return BeepOnWrong != 0;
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
        if (previous) {
            BitBlt(dc, item.left, item.top, item.right - item.left, item.bottom - item.top, memory,
                0, 0, SRCCOPY);
            SelectObject(memory, previous);
        }
        DeleteDC(memory);
    }
    DeleteObject(face);
}
