#include "app/app.h"
#include "document/document.h"

#include <cstring>

// The font dialog's choice takes effect whole (italic, underline and all) until
// the next zoom change rebuilds the label font from face, height and weight.
void ChooseLabelFont()
{
    LOGFONT font;
    font.lfHeight = LabelFont.height;
    font.lfWeight = LabelFont.weight;
    std::strncpy(font.lfFaceName, LabelFont.face, LF_FACESIZE - 1);

    CHOOSEFONT choice;
    choice.hwndOwner = MainWindow;
    choice.lpLogFont = &font;
    choice.Flags = CF_SCREENFONTS | CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT;
    if (!ChooseFont(&choice)) return;

    LabelFont.height = static_cast<std::int16_t>(font.lfHeight);
    LabelFont.weight = static_cast<std::int16_t>(font.lfWeight);
    std::memset(LabelFont.face, 0, sizeof LabelFont.face);
    std::strncpy(LabelFont.face, font.lfFaceName, LF_FACESIZE - 1);

    font.lfHeight = MulDiv(LabelFont.height, ZoomPercent, 100);
    if (LabelFontObject) DeleteObject(LabelFontObject);
    LabelFontObject = CreateFontIndirect(&font);
    InvalidateRect(CanvasWindow, nullptr, TRUE);
    InvalidateRect(ColourBarWindow, nullptr, TRUE);
}
