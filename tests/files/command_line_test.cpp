/*
 * Checks OpenCommandLineDrawing. A drawing named at start opens whether the name is relative, a
 * whole path, or lacks its extension. A bad or missing name gives its message and leaves the
 * document as it was. The first test makes the fixture's folder the current one, so relative names
 * resolve there.
 */
#include "files_fixture.h"

#include "app/app.h"
#include "document/document.h"

#include <filesystem>

namespace {

using CommandLineTest = FilesTest;

TEST_F(CommandLineTest, ADrawingNamedAtStartOpensByItsNameInTheCurrentFolder)
{
    WriteBytes(Path("a cat.PTN"), SavedTitleDrawing("saved.PTN"));
    std::filesystem::create_directory(Path("elsewhere"));
    WriteBytes(Path("elsewhere/dog.ptn"), Bytes(Path("a cat.PTN")));
    std::filesystem::current_path(folder);

    struct Case {
        std::string given, fileName;
    };
    // A whole path into the current folder becomes the bare name, while a path to another folder
    // is kept whole. A name without an extension gets .ptn.
    const Case cases[] = {
        {Path("a cat.PTN"), "a cat.PTN"}, // what the launcher passes: a whole path
        {"a cat.PTN", "a cat.PTN"},
        {Path("elsewhere/dog.ptn"), Path("elsewhere/dog.ptn")},
        {"elsewhere/dog", "elsewhere/dog.ptn"},
    };
    for (const Case& c : cases) {
        OpenCommandLineDrawing(c.given.c_str());
        EXPECT_EQ(FileName, c.fileName) << c.given;
        // The title shows the stored name and the zoom percentage.
        EXPECT_EQ(Title(), "Pintora - " + c.fileName + "   100%") << c.given;
        EXPECT_EQ(MarkerCount, 11) << c.given;
    }
    EXPECT_TRUE(world.boxes.empty());
}

TEST_F(CommandLineTest, ANameThatIsNoDrawingGetsItsMessageAndTheTitleDrawingStays)
{
    WriteBytes(Path("notes.PTN"), {'h', 'e', 'l', 'l', 'o'});
    const DocumentState before = Document();
    OpenCommandLineDrawing(Path("notes.PTN").c_str());
    OpenCommandLineDrawing(Path("absent.PTN").c_str());
    ASSERT_EQ(world.boxes.size(), 2u);
    EXPECT_EQ(world.boxes[0].text, "File " + Path("notes.PTN") + " is not a PTN file!");
    EXPECT_EQ(world.boxes[1].text, "Can't open file '" + Path("absent.PTN") + "'");
    ExpectUnchanged(before);

    // An empty name shows no box and changes nothing.
    OpenCommandLineDrawing("");
    EXPECT_EQ(world.boxes.size(), 2u);
    ExpectUnchanged(before);
}

} // namespace
