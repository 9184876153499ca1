#include "app/app.h"
#include "document/document.h"
#include "print/print.h"

#include <cstring>

namespace {

// Copies a face name, cut to fit and always terminated.
void CopyFaceName(char* to, std::size_t size, const char* from)
{
    const std::size_t length = strnlen(from, size - 1);
    std::memcpy(to, from, length);
    to[length] = '\0';
}

} // namespace

// The font dialog's choice takes effect whole (italic, underline and all) until
// the next zoom change rebuilds the label font from face, height and weight.
void ChooseLabelFont()
{
    LOGFONT font;
    font.lfHeight = LabelFont.height;
    font.lfWeight = LabelFont.weight;
    CopyFaceName(font.lfFaceName, sizeof font.lfFaceName, LabelFont.face);

    CHOOSEFONT choice;
    choice.hwndOwner = MainWindow;
    choice.lpLogFont = &font;
    choice.Flags = CF_SCREENFONTS | CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT;
    // The printer's context lets the dialog offer the printer's fonts too.
    choice.hDC = GetPrinterDC();
    const BOOL chosen = ChooseFont(&choice);
    if (choice.hDC) DeleteDC(choice.hDC);
    if (!chosen) return;

    LabelFont.height = static_cast<std::int16_t>(font.lfHeight);
    LabelFont.weight = static_cast<std::int16_t>(font.lfWeight);
    std::memset(LabelFont.face, 0, sizeof LabelFont.face);
    CopyFaceName(LabelFont.face, sizeof LabelFont.face, font.lfFaceName);

    font.lfHeight = MulDiv(LabelFont.height, ZoomPercent, 100);
    if (LabelFontObject) DeleteObject(LabelFontObject);
    LabelFontObject = CreateFontIndirect(&font);
    InvalidateRect(CanvasWindow, nullptr, TRUE);
    InvalidateRect(ColourBarWindow, nullptr, TRUE);
}
