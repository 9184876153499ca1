#include "files_fixture.h"
#include "solid_dib.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "files/files.h"
#include "files/le_bytes.h"
#include "resources/resource.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using OpenSaveTest = FilesTest;

TEST_F(OpenSaveTest, DialogsGetTheFilterListTheIndexByModeAndTheName)
{
    Open(Path("x.PTN"), FilterDrawing); // colouring mode: drawings first
    Command(CMD_CREATE_MODE);
    world.fileChoices.push_back(std::nullopt);
    Command(CMD_OPEN); // create mode: bitmaps first; cancelled
    world.fileChoices.push_back(std::nullopt);
    Command(CMD_SAVE_AS);
    ASSERT_EQ(world.fileDialogs.size(), 3u);
    const auto& open = world.fileDialogs[0];
    EXPECT_FALSE(open.save);
    EXPECT_EQ(open.owner, MainWindow);
    ASSERT_EQ(open.filters.size(), 3u);
    EXPECT_EQ(open.filters[0].description, "Bitmaps (*.BMP;*.DIB)");
    EXPECT_EQ(open.filters[0].patterns, "*.BMP; *.DIB");
    EXPECT_EQ(open.filters[1].description, "Pintora(*.PTN)");
    EXPECT_EQ(open.filters[1].patterns, "*.PTN");
    EXPECT_EQ(open.filters[2].description,
        "Pictures (*.PNG;*.JPG;*.JPEG;*.GIF;*.SVG;*.TIF;*.TIFF;*.WEBP)");
    EXPECT_EQ(open.filterIndex, FilterDrawing);
    EXPECT_EQ(open.flags, OFN_PATHMUSTEXIST | OFN_HIDEREADONLY);
    EXPECT_EQ(world.fileDialogs[1].filterIndex, FilterBitmaps);
    const auto& save = world.fileDialogs[2];
    EXPECT_TRUE(save.save);
    EXPECT_EQ(save.filters.size(), 2u); // pictures are only read
    EXPECT_EQ(save.filterIndex, FilterDrawing);
    EXPECT_EQ(save.flags, OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    EXPECT_EQ(save.startName, "");
    EXPECT_EQ(FileName, std::string());
    EXPECT_FALSE(std::filesystem::exists(Path("x.PTN")));
}

TEST_F(OpenSaveTest, TheCurrentDirectoryFollowsTheDialogs)
{
    std::filesystem::create_directory(Path("art"));
    SaveAs(Path("art/cat.BMP"), FilterBitmaps);
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(Path("art")));
    // The selector's bare names are then found there; a name without "." gets ".ptn".
    SavedTitleDrawing("art/PICTURE.ptn");
    ASSERT_TRUE(OpenDrawing("PICTURE"));
    EXPECT_EQ(FileName, std::string("PICTURE.ptn"));
    EXPECT_EQ(Title(), "Pintora - PICTURE.ptn   100%");
    EXPECT_TRUE(world.boxes.empty());
}

TEST_F(OpenSaveTest, ColouringSavesTheColouredPictureAtFullSizeAndKeepsTheZoom)
{
    ClickPicture(FirstMarker.x, FirstMarker.y);
    Command(CMD_ZOOM_IN);
    const gfx::Image shown = Pixels(DisplayBitmap);
    SaveAs(Path("coloured.bmp"), FilterBitmaps);
    EXPECT_EQ(ZoomPercent, 200);
    EXPECT_EQ(PictureWidth, 1056);
    EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), shown));
    EXPECT_EQ(Title(), "Pintora - " + Path("coloured.bmp") + "   200%");

    const auto bytes = Bytes(Path("coloured.bmp"));
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(Read32(&bytes[18]), 528u); // written at 100 %
    EXPECT_EQ(Read32(&bytes[22]), 225u);
    EXPECT_EQ(Read16(&bytes[28]), 24);
    EXPECT_EQ(Read32(&bytes[2]), bytes.size());
    EXPECT_EQ(Read32(&bytes[10]), 54u);

    // Opened again in create mode: the colouring is now part of the picture, markers gone.
    Command(CMD_CREATE_MODE);
    Open(Path("coloured.bmp"), FilterBitmaps);
    EXPECT_EQ(MarkerCount, 0);
    EXPECT_EQ(ZoomPercent, 100);
    EXPECT_EQ(Pixels(CleanBitmap).pixel(FirstMarker.x, FirstMarker.y), Palette[1]);
    EXPECT_TRUE(world.boxes.empty());
}

TEST_F(OpenSaveTest, SaveChangesTheExtensionButNeverReplacesAnotherFileUnasked)
{
    SavedTitleDrawing("cat.PTN");
    world.fileDialogs.clear();
    Open(Path("cat.PTN"), FilterDrawing);
    // Colouring mode: Save writes cat.BMP beside the drawing.
    Command(CMD_SAVE);
    EXPECT_EQ(world.fileDialogs.size(), 1u); // only the Open
    EXPECT_EQ(FileName, Path("cat.BMP"));
    EXPECT_EQ(Read16(&Bytes(Path("cat.BMP"))[0]), 0x4D42);
    EXPECT_EQ(Bytes(Path("cat.PTN"))[0], 'P');

    // cat.BMP exists now: the next Save from cat.PTN asks through the dialog.
    Open(Path("cat.PTN"), FilterDrawing);
    world.fileChoices.push_back(std::nullopt);
    const auto bitmapBefore = Bytes(Path("cat.BMP"));
    Command(CMD_SAVE);
    ASSERT_EQ(world.fileDialogs.size(), 3u);
    EXPECT_TRUE(world.fileDialogs[2].save);
    EXPECT_EQ(world.fileDialogs[2].startName, Path("cat.BMP"));
    EXPECT_EQ(Bytes(Path("cat.BMP")), bitmapBefore);
    EXPECT_EQ(FileName, Path("cat.PTN"));

    // In create mode a lower-case extension is kept: no second file beside it.
    std::filesystem::rename(Path("cat.PTN"), Path("cat.ptn"));
    Command(CMD_CREATE_MODE);
    Open(Path("cat.ptn"), FilterDrawing);
    Command(CMD_SAVE);
    EXPECT_EQ(FileName, Path("cat.ptn"));
    EXPECT_FALSE(std::filesystem::exists(Path("cat.PTN")));
    EXPECT_EQ(world.fileDialogs.size(), 4u);
}

TEST_F(OpenSaveTest, ACreateModeSaveAsWithTheBitmapsFilterWritesAPlainBitmap)
{
    Command(CMD_CREATE_MODE);
    SaveAs(Path("typed.name"), FilterBitmaps);
    const auto bytes = Bytes(Path("typed.name"));
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(FileName, Path("typed.name"));
}

// The name and the kind written agree with what Open lists and reads.
TEST_F(OpenSaveTest, SaveAsOfANameWithoutExtensionAddsTheChosenFiltersOne)
{
    Command(CMD_CREATE_MODE);
    const struct {
        const char* typed;
        DWORD filter;
        const char* written;
        std::uint8_t firstByte;
    } cases[] = {
        {"noext", FilterDrawing, "noext.PTN", 'P'},
        {"plain", FilterBitmaps, "plain.BMP", 'B'},
        {"art.v2/cat", FilterDrawing, "art.v2/cat.PTN", 'P'}, // a folder's "." is no extension
        {"kept.ptn", FilterDrawing, "kept.ptn", 'P'},
        {"kept.txt", FilterBitmaps, "kept.txt", 'B'},
    };
    std::filesystem::create_directory(Path("art.v2"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SaveAs(Path(c.typed), c.filter);
        EXPECT_TRUE(world.boxes.empty());
        EXPECT_EQ(FileName, Path(c.written));
        const auto bytes = Bytes(Path(c.written));
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes[0], c.firstByte);
        EXPECT_EQ(std::filesystem::exists(Path(c.typed)), std::string(c.typed) == c.written);
    }
    // The drawing saved as "noext" is listed by the selector and opens.
    ASSERT_TRUE(OpenDrawing(Path("noext.PTN").c_str()));
    EXPECT_TRUE(world.boxes.empty());
}

// A drawing reached through a link is saved into the file the link names; a
// name that is no file is refused and left as it is.
TEST_F(OpenSaveTest, SaveGoesThroughALinkAndRefusesWhatIsNoFile)
{
    std::filesystem::create_directory(Path("art"));
    SavedTitleDrawing("art/cat.PTN");
    std::filesystem::create_symlink("art/cat.PTN", Path("cat.PTN"));
    Command(CMD_CREATE_MODE);
    Open(Path("cat.PTN"), FilterDrawing);
    MarkerTable[0].x = 5; // an edit, as a drag would make
    Validated = 0;
    Command(CMD_SAVE);
    EXPECT_TRUE(world.boxes.empty());
    EXPECT_TRUE(std::filesystem::is_symlink(Path("cat.PTN")));
    EXPECT_EQ(Read16(&Bytes(Path("art/cat.PTN"))[5]), 5);

    ASSERT_EQ(mkfifo(Path("pipe.PTN").c_str(), 0600), 0);
    SaveAs(Path("pipe.PTN"), FilterDrawing);
    ASSERT_EQ(world.boxes.size(), 1u);
    EXPECT_EQ(world.boxes[0].text, "Unable to save the specified file");
    EXPECT_EQ(std::filesystem::status(Path("pipe.PTN")).type(), std::filesystem::file_type::fifo);
}

TEST_F(OpenSaveTest, ThePromptAsksOnlyInCreateModeAndHonoursEachAnswer)
{
    SavedTitleDrawing("OLD.PTN");
    SavedTitleDrawing("NEW.PTN");
    // Colouring mode: nothing is ever asked, whatever was coloured.
    ClickPicture(FirstMarker.x, FirstMarker.y);
    Open(Path("NEW.PTN"), FilterDrawing);
    EXPECT_TRUE(world.boxes.empty());

    Command(CMD_CREATE_MODE);
    const auto modifiedOld = [&] {
        Open(Path("OLD.PTN"), FilterDrawing);
        MarkerTable[0].x = 5; // an edit, as a drag would make
        Modified = 1;
        Validated = 0;
    };
    modifiedOld();
    const std::size_t asked = world.boxes.size();
    world.boxAnswers = {IDCANCEL};
    Open(Path("NEW.PTN"), FilterDrawing);
    ASSERT_EQ(world.boxes.size(), asked + 1);
    EXPECT_EQ(world.boxes.back().text, "Save changes to " + Path("OLD.PTN") + "?");
    EXPECT_EQ(world.boxes.back().caption, "Pintora");
    EXPECT_EQ(world.boxes.back().style, MB_ICONQUESTION | MB_YESNOCANCEL);
    EXPECT_EQ(FileName, Path("OLD.PTN"));
    EXPECT_EQ(MarkerTable[0].x, 5);

    world.boxAnswers = {IDNO};
    Open(Path("NEW.PTN"), FilterDrawing);
    EXPECT_EQ(FileName, Path("NEW.PTN"));
    EXPECT_EQ(Modified, 0);
    EXPECT_EQ(Read16(&Bytes(Path("OLD.PTN"))[5]), 47); // not saved

    modifiedOld();
    world.boxAnswers = {IDYES};
    Open(Path("NEW.PTN"), FilterDrawing);
    EXPECT_EQ(FileName, Path("NEW.PTN"));
    EXPECT_EQ(Read16(&Bytes(Path("OLD.PTN"))[5]), 5); // saved under its own name first
}

TEST_F(OpenSaveTest, ClosingAsksAndCancelKeepsTheProgram)
{
    Command(CMD_CREATE_MODE);
    Modified = 1;
    world.boxAnswers = {IDCANCEL, IDCANCEL};
    SendMessage(MainWindow, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_NE(MainWindow, nullptr);
    EXPECT_EQ(SendMessage(MainWindow, WM_QUERYENDSESSION, 0, 0), 0);
    ASSERT_EQ(world.boxes.size(), 2u);
    EXPECT_EQ(world.boxes[0].text, "Save changes to (untitled)?");
    // Yes on an untitled drawing goes to Save As; cancelling that keeps the program too.
    world.boxAnswers = {IDYES};
    SendMessage(MainWindow, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_NE(MainWindow, nullptr);
    EXPECT_EQ(world.fileDialogs.size(), 1u);
    world.boxAnswers = {IDNO};
    Close();
    EXPECT_EQ(MainWindow, nullptr);
}

TEST_F(OpenSaveTest, AFailedSaveSaysSoAndChangesOnlyTheName)
{
    SaveAs(Path("missing/folder/cat.bmp"), FilterBitmaps);
    ASSERT_EQ(world.boxes.size(), 1u);
    EXPECT_EQ(world.boxes[0].text, "Unable to save the specified file");
    EXPECT_EQ(world.boxes[0].caption, "Error");
    EXPECT_EQ(world.boxes[0].style, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(FileName, Path("missing/folder/cat.bmp"));
    EXPECT_EQ(Title(), "Pintora - (untitled)   100%");
}

TEST_F(OpenSaveTest, OpeningAPlainBitmapKeepsPaletteAndFontAndForgetsUndo)
{
    Palette[3] = RGB(9, 8, 7);
    std::strcpy(LabelFont.face, "Kept");
    ClickPicture(FirstMarker.x, FirstMarker.y); // enables Undo
    SaveAs(Path("plain.bmp"), FilterBitmaps);
    Open(Path("plain.bmp"), FilterBitmaps);
    EXPECT_EQ(MarkerCount, 0);
    EXPECT_EQ(FreeFillCount, 0);
    EXPECT_EQ(Palette[3], RGB(9, 8, 7));
    EXPECT_EQ(std::string(LabelFont.face), "Kept");
    EXPECT_TRUE(GetMenuState(GetMenu(MainWindow), CMD_UNDO, MF_BYCOMMAND) & MF_GRAYED);
}

} // namespace

namespace {

TEST_F(OpenSaveTest, CreateModeSavesValidateFirstUnlessValidated)
{
    Command(CMD_CREATE_MODE);
    // A second number in the first letter: that area is crowded.
    MarkerTable[MarkerCount] = MarkerTable[0];
    MarkerTable[MarkerCount].number = 3;
    ++MarkerCount;
    Validated = 0;
    Command(CMD_SAVE_AS);
    EXPECT_TRUE(world.fileDialogs.empty()) << "nothing is asked before the drawing is valid";
    EXPECT_FALSE(world.boxes.empty()); // validation's own message
    EXPECT_EQ(MarkerCount, 11); // thinned to one number an area

    world.boxes.clear();
    SaveAs(Path("valid.PTN"), FilterDrawing);
    EXPECT_TRUE(world.boxes.empty());
    EXPECT_EQ(Bytes(Path("valid.PTN")).size(), PrefixSize(11) + 14 + 40 + 528 * 3 * 225);
    EXPECT_EQ(Validated, 1);

    // Still valid: the next save does not validate again, which would have taken Undo away.
    TakeUndoSnapshot(true);
    Command(CMD_SAVE);
    EXPECT_FALSE(GetMenuState(GetMenu(MainWindow), CMD_UNDO, MF_BYCOMMAND) & MF_GRAYED);
}

} // namespace

namespace {

std::vector<std::uint8_t> WhiteBmpFile(int width, int height)
{
    const std::vector<std::uint8_t> dib = SolidDib(width, height, 255);
    std::vector<std::uint8_t> file {'B', 'M'};
    Append32(file, static_cast<std::uint32_t>(14 + dib.size()));
    Append32(file, 0);
    Append32(file, 14 + 40);
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

// A validation vouches only for the drawing it checked: after an open, Save
// checks the new drawing before it writes. The new drawing is shown from its
// top-left corner, wherever the previous one was scrolled.
TEST_F(OpenSaveTest, AnOpenedDrawingIsValidatedAfreshAndShownFromItsCorner)
{
    Command(CMD_CREATE_MODE);
    std::vector<std::uint8_t> crowded = SavedTitleDrawing("crowded.PTN");
    std::copy_n(&crowded[5], 4, &crowded[5 + 6]); // the second number onto the first one's point
    WriteBytes(Path("crowded.PTN"), crowded);
    Command(CMD_VALIDATE);
    ASSERT_EQ(Validated, 1);
    Modified = 0;
    world.boxes.clear();

    Open(Path("crowded.PTN"), FilterDrawing);
    ASSERT_EQ(FileName, Path("crowded.PTN"));
    EXPECT_EQ(Validated, 0);
    Command(CMD_SAVE);
    EXPECT_FALSE(world.boxes.empty()) << "saved without validation";
    EXPECT_EQ(Bytes(Path("crowded.PTN")), crowded);

    WriteBytes(Path("big.bmp"), WhiteBmpFile(1500, 1200));
    Open(Path("big.bmp"), FilterBitmaps);
    ScrollTowards(1400, 1100);
    ASSERT_GT(ScrollX, 0);
    ASSERT_GT(ScrollY, 0);
    Modified = 0;
    Open(Path("big.bmp"), FilterBitmaps);
    EXPECT_EQ(ScrollX, 0);
    EXPECT_EQ(ScrollY, 0);
}

} // namespace
