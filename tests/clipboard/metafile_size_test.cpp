/*
 * Tests MetafilePictureSize, which turns a metafile picture's mapping mode and extents into a
 * pixel size for a given screen and canvas. It also tests that the scripted clipboard presents SVG
 * text as a CF_METAFILEPICT block whose extents come from the SVG's stated size. The first test is
 * a table on a fixed screen. The second installs a ScriptedWorld, locks and reads each block, and
 * checks that every block was released.
 */
#include "clipboard/clipboard.h"
#include "platform/scripted_world.h"
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The screen of the worked examples: 640 x 480 pixels on 208 x 156 mm.
constexpr ScreenMetrics Screen {640, 480, 208, 156};
// The size used when the picture states none.
constexpr SIZE Canvas {600, 400};

struct SizeCase {
    const char* what;
    std::int16_t mode, xExt, yExt;
    int width, height;
};

TEST(MetafileSizeTest, ExtentsGiveThePictureSize)
{
    // At 640 px per 208 mm, 50 mm gives 153.8, truncated to 153. A negative extent is scaled whole
    // before converting: three times 50 mm is 150 mm, or 461 px, while four times would be 615,
    // wider than 600. Likewise 300 mm gives 923.
    const SizeCase cases[] = {
        {"suggested size: the largest whole multiple that fits (3 of A = 3, B = 5)", MM_ANISOTROPIC,
            -5000, -2500, 461, 230},
        {"a size in 0.01 mm", MM_ANISOTROPIC, 5000, 2500, 153, 76},
        {"isotropic without a size fills the canvas", MM_ISOTROPIC, 0, 0, 600, 400},
        {"anisotropic without a size fills the canvas", MM_ANISOTROPIC, 0, 0, 600, 400},
        {"a suggested size too large to fit once is taken as it is", MM_ANISOTROPIC, -30000, -30000,
            923, 923},
        {"a fixed mapping mode keeps its numbers", MM_TEXT, 120, 80, 120, 80},
    };
    for (const SizeCase& c : cases) {
        METAFILEPICT picture;
        picture.mm = c.mode;
        picture.xExt = c.xExt;
        picture.yExt = c.yExt;
        const SIZE size = MetafilePictureSize(picture, Screen, Canvas);
        EXPECT_EQ(size.cx, c.width) << c.what;
        EXPECT_EQ(size.cy, c.height) << c.what;
    }
}

struct ExtentCase {
    const char* svg;
    int xExt, yExt;
};

// An SVG on the clipboard is a metafile picture whose extents come from its stated size.
TEST(MetafileSizeTest, AnSvgOnTheClipboardStatesItsExtents)
{
    // The platform must be started and the outside world installed before the clipboard is used.
    // The world is removed at the end.
    TestStartPlatform();
    ScriptedWorld world;
    SetOutsideWorld(&world);
    // Absolute units become positive extents in 0.01 mm: 2 in is 5080 and 6 pc is 2540. Any pixel
    // or unitless side makes both extents negative, with 96 px as one inch, so 48 gives -1270.
    // Too-large sizes are scaled to a maximum of 32767 with their proportions kept.
    const ExtentCase cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="50mm" height="25mm"/>)", 5000, 2500},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="2in" height="1cm"/>)", 5080, 1000},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="72pt" height="6pc"/>)", 2540, 2540},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="96px" height="48"/>)", -2540, -1270},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="50mm" height="48px"/>)", -5000, -1270},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 192 96"/>)", -5080, -2540},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%"/>)", 0, 0},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", 0, 0},
        // Far larger than 16 bits allow: the proportions are kept.
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000mm" height="500mm"/>)", 32767,
            16384},
        {"not a picture at all", 0, 0},
    };
    for (const ExtentCase& c : cases) {
        world.clipboardSvgText = c.svg;
        // Each case opens and closes the clipboard, and unlocks the block before closing it.
        ASSERT_TRUE(OpenClipboard(nullptr));
        EXPECT_TRUE(IsClipboardFormatAvailable(CF_METAFILEPICT));
        EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
        auto block = static_cast<HGLOBAL>(GetClipboardData(CF_METAFILEPICT));
        const auto* picture = static_cast<const METAFILEPICT*>(GlobalLock(block));
        ASSERT_NE(picture, nullptr) << c.svg;
        EXPECT_EQ(picture->mm, MM_ANISOTROPIC);
        EXPECT_EQ(picture->xExt, c.xExt) << c.svg;
        EXPECT_EQ(picture->yExt, c.yExt) << c.svg;
        GlobalUnlock(block);
        CloseClipboard();
    }
    // No global block may still be alive once all the cases have run.
    EXPECT_EQ(LiveGlobalBlockCount(), 0) << "the clipboard takes back what it lent";
    SetOutsideWorld(nullptr);
}

} // namespace
