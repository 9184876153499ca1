#include "canvas_fixture.h"

#include "app/app.h"
#include "app/help.h"
#include "platform/testing.h"
#include "resources/resource.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

class HelpTest : public CanvasTest { };

TEST_F(HelpTest, F1AndContentsOpenTheHelpFileBesideTheProgram)
{
    char module[4096];
    GetModuleFileName(AppInstance, module, sizeof module);
    const std::string expected
        = (std::filesystem::path(module).parent_path() / "PINTORA.HLP").string();
    EXPECT_EQ(HelpFilePath("PINTORA.HLP", AppInstance), expected);
    EXPECT_TRUE(std::filesystem::is_regular_file(expected))
        << "the help file lies beside the program";

    TestKey(CanvasWindow, VK_F1, true);
    TestKey(CanvasWindow, VK_F1, false);
    Pump();
    ASSERT_TRUE(TestChooseMenu(MainWindow, CMD_HELP_CONTENTS));
    Pump();
    ASSERT_TRUE(TestChooseMenu(MainWindow, CMD_USING_HELP));
    Pump();
    ASSERT_EQ(world.helps.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(world.helps[i].owner, MainWindow);
        EXPECT_EQ(world.helps[i].file, expected);
        EXPECT_EQ(world.helps[i].command, HELP_INDEX);
    }
    EXPECT_EQ(world.helps[2].file, "WINHELP.HLP") << "the viewer's own guide, without a folder";
    EXPECT_EQ(world.helps[2].command, HELP_INDEX);
}

class AboutTest : public CanvasTest {
protected:
    // An icon drawn as the About box draws it, over a background of one colour.
    static gfx::Image IconPicture(int id, HBRUSH background)
    {
        HDC dc = CreateCompatibleDC(nullptr);
        HDC screen = GetDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
        ReleaseDC(nullptr, screen);
        HGDIOBJ previous = SelectObject(dc, bitmap);
        RECT all {0, 0, 32, 32};
        FillRect(dc, &all, background);
        DrawIcon(dc, 0, 0, LoadIcon(AppInstance, id));
        gfx::Image image = Pixels(bitmap);
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
        return image;
    }

    void SetUp() override
    {
        CanvasTest::SetUp();
        gfx::Image onBlack[3];
        for (int frame = 0; frame < 3; ++frame) {
            icons[frame] = IconPicture(ICON_PROGRAM + frame, SYSCOLOR_BRUSH(COLOR_BTNFACE));
            onBlack[frame] = IconPicture(
                ICON_PROGRAM + frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        }
        // A pixel every frame covers whole (whatever lies below), in three different colours.
        for (int y = 0; y < 32 && probe.x < 0; ++y)
            for (int x = 0; x < 32; ++x) {
                bool covered = true;
                for (int frame = 0; frame < 3; ++frame)
                    covered = covered && icons[frame].pixel(x, y) == onBlack[frame].pixel(x, y);
                const gfx::Colour a = icons[0].pixel(x, y), b = icons[1].pixel(x, y),
                                  c = icons[2].pixel(x, y);
                if (covered && a != b && b != c && a != c) {
                    probe = {x, y};
                    break;
                }
            }
        ASSERT_GE(probe.x, 0);
    }

    // The frame the icon control shows, or -1.
    int ShownFrame(HWND dialog) const
    {
        const gfx::Image shown = TestSurface(GetDlgItem(dialog, IDC_ABOUT_ICON));
        for (int frame = 0; frame < 3; ++frame)
            if (shown.pixel(probe.x, probe.y) == icons[frame].pixel(probe.x, probe.y)) return frame;
        return -1;
    }

    // Opens the box and records each frame it shows until `enough` frames were
    // seen; then presses the key that closes it.
    std::vector<int> Watch(std::size_t enough, int closingKey = VK_ESCAPE)
    {
        std::vector<int> frames;
        std::function<void()> look = [&, enough, closingKey] {
            HWND dialog = GetParent(GetFocus());
            if (!dialog) {
                TestAfter(0, look);
                return;
            }
            if (texts.empty()) {
                texts = TestChildTexts(dialog);
                mainEnabledWhileOpen = IsWindowEnabled(MainWindow);
            }
            const int frame = ShownFrame(dialog);
            if (frames.empty() || frames.back() != frame) {
                frames.push_back(frame);
                frameTimes.push_back(TestTimerClock());
            }
            // Once per turn of the dialog's message loop, so no frame goes unseen.
            if (frames.size() < enough) {
                TestAfter(0, look);
                return;
            }
            TestKey(GetFocus(), closingKey, true);
            TestKey(GetFocus(), closingKey, false);
        };
        TestAfter(0, look);
        // Returns once the box has closed.
        ExecuteCommand(CMD_ABOUT, 0);
        return frames;
    }

    gfx::Image icons[3];
    POINT probe {-1, -1};
    std::vector<std::string> texts;
    std::vector<long long> frameTimes; // on the tests' timer clock
    bool mainEnabledWhileOpen = true;
};

TEST_F(AboutTest, TheIconTurnsAndGoesOnWhereItStoppedAtTheNextOpening)
{
    AboutIconFrame = 0;
    // It opens on the program's icon, then turns every tick; Escape closes it.
    EXPECT_EQ(Watch(2), (std::vector<int> {0, 1}));
    EXPECT_EQ(texts, (std::vector<std::string> {"Pintora", "Version 2.0", "ptn_icon", "OK"}));
    EXPECT_FALSE(mainEnabledWhileOpen);
    EXPECT_TRUE(IsWindowEnabled(MainWindow));
    // The next opening goes on from the frame last shown, first after 100 ms, then every 250 ms.
    frameTimes.clear();
    EXPECT_EQ(Watch(4, VK_RETURN), (std::vector<int> {0, 2, 0, 1}));
    EXPECT_EQ(AboutIconFrame, 1);
    ASSERT_EQ(frameTimes.size(), 4u);
    EXPECT_EQ(frameTimes[1] - frameTimes[0], 100);
    EXPECT_EQ(frameTimes[2] - frameTimes[1], 250);
    EXPECT_EQ(frameTimes[3] - frameTimes[2], 250);
}

} // namespace
