#include "canvas_fixture.h"
#include "label_room.h"

#include "document/document.h"
#include "files/files.h"
#include "graphics/surface_areas.h"
#include "resources/resource.h"
#include "validate/validate.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The sample drawings a child finds on the first day, in name order.
std::vector<std::string> SampleDrawings()
{
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(PINTORA_SAMPLE_DRAWINGS))
        if (entry.path().extension() == ".PTN") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

class SamplesTest : public CanvasTest {
protected:
    // Opens the drawing as the selector does, through the program's reader.
    void Open(const std::string& file)
    {
        world.boxes.clear();
        ASSERT_TRUE(OpenDrawing(file.c_str()));
        Pump();
        ASSERT_TRUE(world.boxes.empty()) << file << ": " << world.boxes.front().text;
        ASSERT_EQ(FileName, file);
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& box : world.boxes)
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(SamplesTest, EverySampleIsValidWithOneNumberInEachAreaAndRoomAroundIt)
{
    const std::vector<std::string> files = SampleDrawings();
    ASSERT_FALSE(files.empty()) << PINTORA_SAMPLE_DRAWINGS;
    for (const std::string& file : files) {
        Open(file);
        Command(CMD_CREATE_MODE);
        world.boxes.clear();
        EXPECT_EQ(ValidateDrawing(), 1) << file;
        ReportValidDrawing();
        EXPECT_EQ(Messages(), std::vector<std::string> {"Looks good to me!"}) << file;
        EXPECT_EQ(MarkersWithoutRoom(), std::vector<int> {}) << file;

        // Validation allows areas without a number; a sample has none, so a
        // child can colour all of it.
        gfx::SurfaceAreas areas(*BitmapPixels(CleanBitmap), gfx::White);
        areas.scanRows(PictureHeight);
        EXPECT_EQ(areas.areaCount(), MarkerCount) << file;
        for (int i = 0; i < MarkerCount; ++i)
            EXPECT_TRUE(MarkerTable[i].number >= 0 && MarkerTable[i].number < PaletteSize)
                << file << " marker " << i;
        Command(CMD_CREATE_MODE);
    }
}

// The first picture a child sees: every number inside its own letter, clear of
// the outlines. The last letter's number is ten pixels from the picture's right
// edge, so the title drawing can give its numbers a pixel of white all round,
// not a sample's label height.
TEST_F(SamplesTest, EveryTitleDrawingNumberIsClearOfItsLettersOutline)
{
    ASSERT_EQ(MarkerCount, 11);
    EXPECT_EQ(MarkersWithoutRoom(1), std::vector<int> {});
}

TEST_F(SamplesTest, ColouringEveryAreaWithItsNumberWins)
{
    SizeCanvas(300, 250); // a short ribbon ride
    BeepOnWrong = 1;
    for (const std::string& file : SampleDrawings()) {
        Open(file);
        for (int i = 0; i < MarkerCount; ++i) {
            CurrentColour = MarkerTable[i].number;
            ClickPicture(MarkerTable[i].x, MarkerTable[i].y);
            ASSERT_EQ(MarkerTable[i].filled, 1) << file << " marker " << i;
        }
        EXPECT_EQ(RewardBlocked, 1) << file << ": the prize was shown";
        ASSERT_FALSE(world.sounds.empty());
        EXPECT_NE(world.sounds.back().path.find("WIN.WAV"), std::string::npos) << file;
    }
    BeepOnWrong = 0;
    CurrentColour = 0;
}

} // namespace
