/*
 * Runs each file test in a fresh temporary folder, scripts the answers the file dialogs give,
 * reads and writes raw file bytes, and snapshots the whole document so a failed read can be shown
 * to have changed nothing. SetUp records the current directory before the base fixture starts, and
 * TearDown puts it back after the base fixture stops, then deletes the folder. SaveAs and Open
 * queue a scripted choice before sending their command, so the dialog that command opens takes it.
 */
#include "files_fixture.h"

#include "app/app.h"
#include "document/document.h"
#include "resources/resource.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

void FilesTest::SetUp()
{
    startDirectory = std::filesystem::current_path();
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array rather than a
    // string literal.
    char pattern[] = "/tmp/pintora-files-XXXXXX";
    folder = mkdtemp(pattern);
    CanvasTest::SetUp();
}

void FilesTest::TearDown()
{
    CanvasTest::TearDown();
    std::filesystem::current_path(startDirectory);
    std::filesystem::remove_all(folder);
}

std::vector<std::uint8_t> FilesTest::Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void FilesTest::WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::string FilesTest::Title()
{
    // The title holds the file name plus the program name and zoom text, hence the extra room.
    char title[FileNameSize + 64] = {};
    GetWindowText(MainWindow, title, sizeof title);
    return title;
}

void FilesTest::SaveAs(const std::string& path, DWORD filter)
{
    world.fileChoices.push_back(ScriptedWorld::FileChoice {path, filter});
    Command(CMD_SAVE_AS);
}

void FilesTest::Open(const std::string& path, DWORD filter)
{
    world.fileChoices.push_back(ScriptedWorld::FileChoice {path, filter});
    Command(CMD_OPEN);
}

std::vector<std::uint8_t> FilesTest::SavedTitleDrawing(const std::string& name)
{
    // Placing-numbers mode makes the save write a drawing. Afterwards the mode, the name and the
    // untitled title are put back, so the test carries on as if nothing had been saved.
    const std::int16_t mode = EditMode;
    EditMode = ModePlacingNumbers;
    const std::string previousName = FileName;
    SaveAs(Path(name), FilterDrawing);
    EditMode = mode;
    std::snprintf(FileName, sizeof FileName, "%s", previousName.c_str());
    SetWindowText(MainWindow, "Pintora - (untitled)   100%");
    return Bytes(Path(name));
}

FilesTest::DocumentState FilesTest::Document()
{
    // The font is kept as the raw bytes of LabelFont, so a change to any of its fields shows as a
    // difference.
    return {CurrentTables(), Pixels(CleanBitmap), Pixels(DisplayBitmap),
        std::vector<COLORREF>(Palette, Palette + PaletteSize),
        std::string(reinterpret_cast<const char*>(&LabelFont), sizeof LabelFont), ZoomPercent,
        Title(), FileName};
}

void FilesTest::ExpectUnchanged(const DocumentState& before)
{
    const DocumentState now = Document();
    EXPECT_EQ(now.tables, before.tables);
    EXPECT_TRUE(SameImage(now.clean, before.clean));
    EXPECT_TRUE(SameImage(now.display, before.display));
    EXPECT_EQ(now.palette, before.palette);
    EXPECT_EQ(now.font, before.font);
    EXPECT_EQ(now.zoom, before.zoom);
    EXPECT_EQ(now.title, before.title);
    EXPECT_EQ(now.fileName, before.fileName);
}
