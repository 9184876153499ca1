/*
 * Checks which entries of the current folder the selector lists, in what order, and when it reads
 * them. Only names ending in .PTN in any letter case that are files, or links to files, are
 * listed, sorted by their bytes. Thumbnails are read one page at a time.
 */
#include "selector_fixture.h"

#include <filesystem>
#include <vector>

TEST_F(SelectorTest, ListsOrdinaryPtnFilesOfAnyCaseInByteOrder)
{
    const std::vector<std::uint8_t> drawing = DrawingBytes();
    for (const char* name : {"a.PTN", "2.PTN", "B.PTN", "10.PTN", "c.ptn", "D.Ptn", ".hidden.PTN",
             "notes.txt", "PTN", "e.PTN.bak", "\xc3\xa9t\xc3\xa9.PTN"})
        WriteFile(name, drawing);
    std::filesystem::create_directory(folder + "/x.PTN");
    std::filesystem::create_symlink(folder + "/gone.bin", folder + "/dead.PTN");
    std::filesystem::create_symlink(folder + "/a.PTN", folder + "/link.PTN");

    OpenSelector();
    ASSERT_NE(Selector.window, nullptr);
    // Byte order puts digits before capitals before small letters, so 10.PTN precedes 2.PTN, and
    // the UTF-8 name, whose first byte is above 0x7F, comes last.
    EXPECT_EQ(Selector.names,
        (std::vector<std::string> {"10.PTN", "2.PTN", "B.PTN", "D.Ptn", "a.PTN", "c.ptn",
            "link.PTN", "\xc3\xa9t\xc3\xa9.PTN"}));
    EXPECT_TRUE(world.boxes.empty());
}

TEST_F(SelectorTest, NoDrawingsIsAnErrorAndNoWindow)
{
    WriteFile("picture.bmp", DrawingBytes());
    std::filesystem::create_directory(folder + "/folder.PTN");
    OpenSelector();
    EXPECT_EQ(Selector.window, nullptr);
    // The only .PTN entry is a directory, so nothing is listed and a single error box is shown
    // over the main window.
    ASSERT_EQ(world.boxes.size(), 1u);
    EXPECT_EQ(world.boxes[0].text, "No drawings in current directory");
    EXPECT_EQ(world.boxes[0].caption, "Error");
    EXPECT_EQ(world.boxes[0].owner, MainWindow);
    EXPECT_EQ(world.boxes[0].style & MB_ICONSTOP, static_cast<UINT>(MB_ICONSTOP));
    EXPECT_TRUE(IsWindowEnabled(MainWindow));
}

TEST_F(SelectorTest, OnlyTheShownPageIsRead)
{
    // Every drawing after the first page is not a drawing at all: opening
    // must not notice, turning the page must.
    WriteDrawings(6);
    for (int i = 6; i < 40; ++i)
        WriteFile(NumberedName(i), {'X', 'Y', 'Z'});
    OpenSelector();
    EXPECT_TRUE(world.boxes.empty());
    Key(VK_NEXT);
    // One box per cell of the second page, 06 to 11: files from 12 onwards are never read.
    ASSERT_EQ(world.boxes.size(), 6u);
    EXPECT_EQ(world.boxes[0].text, "File 06.PTN is not a PTN file!");
    EXPECT_EQ(world.boxes[5].text, "File 11.PTN is not a PTN file!");
}
