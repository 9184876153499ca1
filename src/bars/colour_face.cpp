/*
 * Paints one colour bar button: a grey bevelled frame, raised or sunk, the palette colour inside
 * when colours are shown, and the colour's label as text or a shape. DrawColourFace decodes the
 * palette entry and the pressed state from the face id. DrawFrame returns the inner rectangle that
 * the fill and the label use. SetLabelColours sets the text colours that DrawLabel then draws
 * with. The pen, brush and font the caller had selected are put back before returning.
 */
#include "bars/colour_face.h"
#include "bars/bars.h"
#include "canvas/canvas.h"
#include "document/document.h"

#include <cstdlib>

namespace {

void Line(HDC dc, POINT from, POINT to)
{
    MoveTo(dc, from.x, from.y);
    LineTo(dc, to.x, to.y);
}

// Draws the bevel and returns the rectangle left for the colour and the label.
RECT DrawFrame(HDC dc, const RECT& item, bool pressed)
{
    const int l = item.left, t = item.top, r = item.right, b = item.bottom;
    // The whole item is filled grey first, so the bevel lines sit on a uniform face.
    FillRect(dc, &item, GetStockObject(LTGRAY_BRUSH));

    SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveTo(dc, l, t);
    LineTo(dc, r - 1, t);
    LineTo(dc, r - 1, b - 1);
    LineTo(dc, l, b - 1);
    LineTo(dc, l, t);

    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    if (shadow) SelectObject(dc, shadow);
    RECT content;
    // A pressed face gets a one-pixel shadow on the left and top and a content inset of 4 all
    // round. A raised face gets a two-pixel shadow bottom and right, a white highlight left and
    // top, and an inset of 4 at top left and 6 at bottom right. The colour therefore shifts when
    // the button is pressed.
    if (pressed) {
        Line(dc, {l + 1, b - 2}, {l + 1, t + 1});
        LineTo(dc, r - 2, t + 1);
        content = {l + 4, t + 4, r - 4, b - 4};
    } else {
        Line(dc, {l + 1, b - 2}, {r - 2, b - 2});
        LineTo(dc, r - 2, t + 1);
        Line(dc, {l + 2, b - 3}, {r - 3, b - 3});
        LineTo(dc, r - 3, t + 2);
        SelectObject(dc, GetStockObject(WHITE_PEN));
        Line(dc, {l + 1, b - 3}, {l + 1, t + 1});
        LineTo(dc, r - 3, t + 1);
        content = {l + 4, t + 4, r - 6, b - 6};
    }
    // The black pen is selected first so the shadow pen is no longer in the context when it is
    // deleted.
    if (shadow) {
        SelectObject(dc, GetStockObject(BLACK_PEN));
        DeleteObject(shadow);
    }
    return content;
}

// The selected colour always reads white on black. Elsewhere a label turns white
// only where its colour is shown and too dark for black text.
bool SetLabelColours(HDC dc, int colour)
{
    // The current colour gets an opaque black background behind white text, so its label reads
    // over any fill.
    if (colour == CurrentColour) {
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, 0x000000);
        SetTextColor(dc, 0xFFFFFF);
        return true;
    }
    SetBkMode(dc, TRANSPARENT);
    const COLORREF shown = Palette[colour];
    // A colour whose red, green and blue add up to less than 128 gets white text. For example, (0,
    // 0, 100) sums to 100 and turns white, while (0, 0, 128) stays black. With colours hidden the
    // face is grey, so the text is always black.
    const bool inverted
        = ShowColours && GetRValue(shown) + GetGValue(shown) + GetBValue(shown) < 128;
    SetTextColor(dc, inverted ? 0xFFFFFF : 0x000000);
    return inverted;
}

void DrawLabel(HDC dc, RECT content, int colour, bool inverted)
{
    if (LabelStyle == LabelsShapes) {
        const int height = LabelFont.height;
        // The shape's top sits half its height above the content's middle; abs handles a negative
        // font height. For example, content from 4 to 30 with height -16 gives a top of 17 - 8 =
        // 9.
        DrawShape(dc, (content.left + content.right) / 2,
            (content.top + content.bottom) / 2 - std::abs(height) / 2, colour, height, inverted);
        return;
    }
    char text[12];
    LabelText(LabelStyle, colour, text, sizeof text);
    DrawText(dc, text, -1, &content, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

} // namespace

void DrawColourFace(HDC dc, const RECT& item, int faceId)
{
    const int colour = ColourOfButton(faceId);
    // The face is pressed when its id is exactly one past the button's base id.
    const bool pressed = faceId - ColourButtonId(colour) == FacePressed;
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));

    const RECT content = DrawFrame(dc, item, pressed);
    if (ShowColours) {
        HBRUSH fill = CreateSolidBrush(Palette[colour]);
        if (fill) {
            FillRect(dc, &content, fill);
            DeleteObject(fill);
        }
    }

    // A 16-pixel system font is made for each drawing and deleted once the label is done.
    HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "SYSTEM");
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    const bool inverted = SetLabelColours(dc, colour);
    DrawLabel(dc, content, colour, inverted);

    // Hand the context back as it came, so the created font can go.
    if (font) {
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}
