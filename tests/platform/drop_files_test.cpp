/*
 * Checks that dropped files reach a window as WM_DROPFILES only after it accepts files, and how
 * DragQueryFile reads the drop. SetUp drains the queue and clears the log so that only the drop's
 * messages are seen.
 */
#include "window_test_support.h"

namespace {

class DropFiles : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        registerClass("frame");
        window = makeTopLevel("frame");
        pumpQueued();
        log().clear();
    }
    HWND window = nullptr;
};

TEST_F(DropFiles, ADropPostsItsPathsToAWindowThatAcceptsFiles)
{
    TestDropFiles(window, {"/tmp/cat.ptn"});
    pumpQueued();
    EXPECT_TRUE(logged({WM_DROPFILES}).empty()) << "not accepted yet";

    DragAcceptFiles(window, TRUE);
    TestDropFiles(window, {"C:\\PICS\\CAT.PTN", "/tmp/a picture.bmp"});
    pumpQueued();
    const auto drops = logged({WM_DROPFILES});
    ASSERT_EQ(drops.size(), 1u);
    auto drop = reinterpret_cast<HDROP>(drops[0].wParam);
    // Index 0xFFFF asks for the number of paths rather than for one path.
    EXPECT_EQ(DragQueryFile(drop, 0xFFFF, nullptr, 0), 2u);
    char path[99];
    // The length returned excludes the terminating NUL: the first path has 15 characters.
    EXPECT_EQ(DragQueryFile(drop, 0, path, sizeof path), 15u);
    EXPECT_STREQ(path, "C:\\PICS\\CAT.PTN");
    EXPECT_EQ(DragQueryFile(drop, 1, path, sizeof path), 18u);
    EXPECT_STREQ(path, "/tmp/a picture.bmp");
    char shortBuffer[6];
    // A six-byte buffer takes five characters and the terminator; the return value is what was
    // copied, not the path's full length.
    EXPECT_EQ(DragQueryFile(drop, 1, shortBuffer, sizeof shortBuffer), 5u);
    EXPECT_STREQ(shortBuffer, "/tmp/");
    EXPECT_EQ(DragQueryFile(drop, 2, path, sizeof path), 0u);
    DragFinish(drop);
    EXPECT_EQ(DragQueryFile(drop, 0xFFFF, nullptr, 0), 0u) << "a finished drop is gone";
}

} // namespace
