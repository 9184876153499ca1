/*
 * Drops file lists on the minimised main window and checks which ones bring it back up. Names
 * ending in an upper-case .PTN do, even with a dotted folder or a second file. A lower-case, other
 * or longer extension does not, and no drop loads a document.
 */
#include "program_fixture.h"

#include "app/app.h"
#include "document/document.h"
#include "platform/testing.h"

#include <string>
#include <vector>

namespace {

TEST_F(ProgramTest, DroppedDrawingRestoresTheMinimisedWindowAndOpensNothing)
{
    const struct {
        std::vector<std::string> files;
        bool restores;
    } cases[] = {
        {{"C:\\PICS\\CAT.PTN"}, true},
        {{"/home/ann/pictures/CAT.PTN"}, true},
        {{"/home/ann/my.pictures/CAT.PTN"}, true},
        {{"/home/ann/CAT.PTN", "/home/ann/dog.bmp"}, true},
        {{"/home/ann/cat.ptn"}, false},
        {{"/home/ann/CAT.BMP"}, false},
        {{"/home/ann/CAT.PTN.BAK"}, false},
        {{"/home/ann/PICTURE"}, false},
    };
    Start(SW_SHOWMINIMIZED);
    for (const auto& c : cases) {
        ShowWindow(MainWindow, SW_SHOWMINIMIZED);
        Pump();
        ASSERT_TRUE(IsIconic(MainWindow));
        TestDropFiles(MainWindow, c.files);
        Pump();
        EXPECT_EQ(!IsIconic(MainWindow), c.restores) << c.files.front();
        EXPECT_STREQ(FileName, "") << c.files.front();
    }
}

} // namespace
