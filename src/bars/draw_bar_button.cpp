#include "bars/bars.h"
#include "bars/colour_face.h"
#include "document/document.h"

namespace {

// Face kinds added to a button id: the face drawn is id + kind.
constexpr int FacePressed = 1;
constexpr int FaceDisabled = 2;

int FaceId(const DRAWITEMSTRUCT& item)
{
    const int id = static_cast<int>(item.CtlID);
    if (item.itemState & ODS_SELECTED) return id + FacePressed;
    if (item.itemState & ODS_DISABLED) return id + FaceDisabled;
    if (id >= ColourButtonFirstId && (id - ColourButtonFirstId) / 3 == CurrentColour)
        return id + FacePressed;
    return id;
}

} // namespace

void DrawBarButton(HWND, const DRAWITEMSTRUCT* item)
{
    if (!item || item->CtlType != ODT_BUTTON) return;
    const int faceId = FaceId(*item);
    // Focus changes draw nothing: the bars never show a focus rectangle.
    if (!(item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return;
    // Tool buttons get their pictures with the tool bar's own buttons.
    if (static_cast<int>(item->CtlID) >= ColourButtonFirstId)
        DrawColourFace(item->hDC, item->rcItem, faceId);
}
