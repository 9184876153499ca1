/*
 * Checks the two palette commands. ChangeColour takes one scripted colour-dialog answer for the
 * current colour only, and ResetColours brings back DefaultPalette on all sixteen buttons; neither
 * moves the selection.
 */
#include "program_fixture.h"

#include "app/app.h"
#include "bars/bars.h"
#include "document/document.h"
#include "platform/testing.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

class PaletteCommandsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Start();
        SizeCanvas(600, 300);
    }

    // A corner of the button's colour area, away from the label.
    static COLORREF ShownColour(int colour)
    {
        // Pixel 5, 5 lies past the 4-pixel bevel and clear of the centred label.
        return TestSurface(ColourButtons[colour]).pixel(5, 5);
    }
};

TEST_F(PaletteCommandsTest, ChangeColourTakesTheChoiceForTheSelectedEntryOnly)
{
    CurrentColour = 4;
    // The scripted answer is what the colour dialog returns when ChangeColour opens it.
    world.colourChoices.push_back(RGB(10, 20, 30));
    ChangeColour();
    Pump();
    EXPECT_EQ(Palette[4], RGB(10, 20, 30));
    EXPECT_EQ(ShownColour(4), RGB(10, 20, 30));
    for (int c = 0; c < 16; ++c) {
        if (c == 4) continue;
        EXPECT_EQ(Palette[c], DefaultPalette[c]) << c;
    }
    EXPECT_EQ(CurrentColour, 4);
    EXPECT_EQ(Modified, 0) << "a colour choice is not a change to the drawing";
}

TEST_F(PaletteCommandsTest, CancelledColourDialogChangesNothing)
{
    // std::nullopt answers as a cancel.
    world.colourChoices.push_back(std::nullopt);
    ChangeColour();
    ChangeColour(); // no answer scripted: the dialog fails
    Pump();
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(Palette[c], DefaultPalette[c]) << c;
}

TEST_F(PaletteCommandsTest, ResetColoursRestoresTheBuiltInPaletteOnEveryButton)
{
    for (int c = 0; c < 16; ++c) {
        // Colour 3 becomes RGB(21, 99, 197), which the assertion below reads back before the
        // reset.
        Palette[c] = RGB(c * 7, 99, 200 - c);
        // Each button is invalidated so the altered palette is on screen before the reset.
        InvalidateButton(ColourButtonFirstId + 3 * c);
    }
    CurrentColour = 12;
    Pump();
    ASSERT_EQ(ShownColour(3), RGB(21, 99, 197));

    ResetColours();
    Pump();
    EXPECT_TRUE(std::equal(std::begin(Palette), std::end(Palette), std::begin(DefaultPalette)));
    EXPECT_EQ(CurrentColour, 12);
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(ShownColour(c), DefaultPalette[c]) << c;
}

} // namespace
