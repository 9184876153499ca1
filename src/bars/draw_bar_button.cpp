/*
 * Sends owner-draw requests from both bars to the colour or tool face painter, after choosing
 * which face the button should show from its state.
 */
#include "bars/bars.h"
#include "bars/colour_face.h"
#include "bars/tool_face.h"
#include "document/document.h"

namespace {

bool IsColourButton(int id)
{
    // Any id at or above ColourButtonFirstId is treated as a colour button; every other id is
    // treated as a tool button.
    return id >= ColourButtonFirstId;
}

int FaceId(const DRAWITEMSTRUCT& item)
{
    const int id = static_cast<int>(item.CtlID);
    const int face = IsColourButton(id) ? id : ToolFaceBase(id);
    // The checks run in order: held down, then disabled, then the current colour or an option that
    // is on, which also shows the pressed face.
    if (item.itemState & ODS_SELECTED) return face + FacePressed;
    if (item.itemState & ODS_DISABLED) return face + FaceDisabled;
    // For example, with CurrentColour 2, button 2006 draws face 2007 and looks held down.
    if (IsColourButton(id) && ColourOfButton(id) == CurrentColour) return face + FacePressed;
    if (!IsColourButton(id) && ToolOptionOn(face)) return face + FacePressed;
    return face;
}

} // namespace

void DrawBarButton(HWND, const DRAWITEMSTRUCT* item)
{
    if (!item || item->CtlType != ODT_BUTTON) return;
    const int faceId = FaceId(*item);
    // Focus changes draw nothing: the bars never show a focus rectangle.
    if (!(item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return;
    if (IsColourButton(static_cast<int>(item->CtlID)))
        DrawColourFace(item->hDC, item->rcItem, faceId);
    else
        DrawToolFace(item->hDC, item->rcItem, faceId);
}
