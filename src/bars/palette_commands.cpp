#include "bars/bars.h"
#include "document/document.h"
#include "document/handles.h"

void ChangeColour()
{
    // Nothing is kept between calls: the custom colours start white every time.
    COLORREF customColours[16];
    for (COLORREF& colour : customColours)
        colour = 0x00FFFFFF;

    CHOOSECOLOR choice;
    choice.hwndOwner = MainWindow;
    choice.rgbResult = Palette[CurrentColour];
    choice.lpCustColors = customColours;
    choice.Flags = CC_RGBINIT;
    if (!ChooseColor(&choice)) return;

    Palette[CurrentColour] = choice.rgbResult;
    InvalidateButton(ColourButtonId(CurrentColour));
}

void ResetColours()
{
    for (int c = 0; c < PaletteSize; ++c)
        Palette[c] = DefaultPalette[c];
    // The bar does not clip its children, so its buttons are repainted with it.
    InvalidateRect(ColourBarWindow, nullptr, FALSE);
}
