#include "canvas_fixture.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "graphics/raster.h"
#include "platform/testing.h"
#include "resources/resource.h"

#include <string>

namespace {

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);

using ColouringRulesTest = CanvasTest;

// Two areas either side of a one-pixel outline at x = 50.
gfx::Image SplitPicture()
{
    gfx::Image picture(100, 60, gfx::Format::Colour32);
    gfx::fillRect(picture, picture.bounds(), gfx::White);
    gfx::fillRect(picture, {50, 0, 51, 60}, gfx::Black);
    return picture;
}

// Every display pixel of an enlarged picture pixel belongs to that pixel: a
// click on any copy of an outline pixel is an outline click, and a click on
// any copy of an area pixel next to it fills that area, never its neighbour.
TEST_F(ColouringRulesTest, EveryDisplayCopyOfAPicturePixelActsAsThatPixel)
{
    enum Expect { Left, Outline, Right };
    const struct {
        int pictureX;
        Expect expect;
    } pixels[] = {{49, Left}, {50, Outline}, {51, Right}};
    for (int zoom : {200, 400}) {
        const int copies = zoom / 100;
        for (const auto& p : pixels) {
            for (int dy = 0; dy < copies; ++dy) {
                for (int dx = 0; dx < copies; ++dx) {
                    UseDrawing(SplitPicture(), {{20, 30, 1}, {80, 30, 1}});
                    while (ZoomPercent != zoom)
                        RescaleView(CMD_ZOOM_IN);
                    world.sounds.clear();
                    const POINT shown = ToDisplay({p.pictureX, 30});
                    Click(shown.x + dx, shown.y + dy);
                    const std::string where = std::to_string(zoom) + "% x "
                        + std::to_string(p.pictureX) + " +" + std::to_string(dx) + ",+"
                        + std::to_string(dy);
                    EXPECT_EQ(MarkerTable[0].filled, p.expect == Left) << where;
                    EXPECT_EQ(MarkerTable[1].filled, p.expect == Right) << where;
                    EXPECT_EQ(FreeFillCount, 0) << where;
                    EXPECT_EQ(world.sounds.empty(), p.expect != Outline)
                        << where << ": the outline cue";
                }
            }
        }
    }
}

// An erase makes a numbered area empty again, whatever it held before.
TEST_F(ColouringRulesTest, AnErasedAreaIsEmptyAgain)
{
    const struct {
        const char* what;
        bool filledBefore;
        int colourInUse;
    } cases[] = {
        {"filled, erased with its own colour in use", true, 1},
        {"filled, erased with another colour in use", true, 2},
        {"empty, erased", false, 1},
    };
    for (const auto& c : cases) {
        Command(CMD_CLEAR);
        CurrentColour = 1;
        if (c.filledBefore) ClickPicture(FirstMarker.x, FirstMarker.y);
        CurrentColour = static_cast<std::int16_t>(c.colourInUse);
        ClickPicture(FirstMarker.x, FirstMarker.y, true);
        EXPECT_EQ(MarkerTable[0].filled, 0) << c.what;
        EXPECT_EQ(FreeFillCount, 0) << c.what;
        EXPECT_EQ(Pixels(DisplayBitmap).pixel(FirstMarker.x, FirstMarker.y), White) << c.what;
    }
    CurrentColour = 0;
}

// A drawing with an erased area is not finished: no prize until it is coloured.
TEST_F(ColouringRulesTest, AnErasedAreaHoldsBackThePrize)
{
    SizeCanvas(300, 250); // a short ribbon ride
    for (int i = 0; i < MarkerCount; ++i) {
        CurrentColour = MarkerTable[i].number;
        ClickPicture(MarkerTable[i].x, MarkerTable[i].y);
    }
    CurrentColour = MarkerTable[0].number;
    ClickPicture(MarkerTable[0].x, MarkerTable[0].y, true);
    ASSERT_EQ(RewardBlocked, 0);
    BeepOnWrong = 1;
    CurrentColour = MarkerTable[1].number;
    ClickPicture(MarkerTable[1].x, MarkerTable[1].y);
    EXPECT_FALSE(RewardDue()) << "the first area is white";
    EXPECT_EQ(RewardBlocked, 0) << "no prize was shown";

    CurrentColour = MarkerTable[0].number;
    ClickPicture(MarkerTable[0].x, MarkerTable[0].y);
    EXPECT_EQ(RewardBlocked, 1) << "the prize came once the drawing was finished";
    BeepOnWrong = 0;
}

// The program completing the drawing earns no prize, whatever comes after.
TEST_F(ColouringRulesTest, ShowCompletedPictureEarnsNoPrize)
{
    const struct {
        const char* what;
        bool undoAfter;
    } cases[] = {{"completed", false}, {"completed, then undone", true}};
    for (const auto& c : cases) {
        Command(CMD_CLEAR);
        BeepOnWrong = 1;
        Command(CMD_SHOW_COMPLETED);
        EXPECT_EQ(RewardBlocked, 1) << c.what;
        if (c.undoAfter) Command(CMD_UNDO);
        CurrentColour = MarkerTable[0].number;
        ClickPicture(MarkerTable[0].x, MarkerTable[0].y);
        EXPECT_FALSE(RewardDue()) << c.what;
        EXPECT_TRUE(
            world.sounds.empty() || world.sounds.back().path.find("WIN") == std::string::npos)
            << c.what;
        BeepOnWrong = 0;
    }
}

// The label of a filled marker, hidden while colouring, shows as soon as
// Create Mode starts, whichever label style was in use.
TEST_F(ColouringRulesTest, CreateModeShowsTheLabelsOfFilledAreasAtOnce)
{
    const auto labelPixels = [] {
        const POINT shown = ToDisplay({FirstMarker.x, FirstMarker.y});
        const gfx::Image surface = TestSurface(CanvasWindow);
        int count = 0;
        for (int y = shown.y - 12; y <= shown.y + 12; ++y)
            for (int x = shown.x - 12; x <= shown.x + 12; ++x)
                if (surface.pixel(x, y) != Red) ++count; // label or outline
        return count;
    };
    for (int style : {LabelsNone, LabelsNumbers, LabelsLetters, LabelsShapes}) {
        Command(CMD_CLEAR);
        if (style != LabelStyle)
            Command(style == LabelsNone ? CMD_NUMBERS + LabelStyle - LabelsNumbers
                                        : CMD_NUMBERS + style - LabelsNumbers);
        ASSERT_EQ(LabelStyle, style);
        CurrentColour = 1;
        ClickPicture(FirstMarker.x, FirstMarker.y);
        const int hidden = labelPixels();
        Command(CMD_CREATE_MODE);
        EXPECT_GT(labelPixels(), hidden) << style;
        Command(CMD_CREATE_MODE);
    }
    CurrentColour = 0;
}

} // namespace
