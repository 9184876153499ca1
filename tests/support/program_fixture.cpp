/*
 * Runs the program inside the test process. SetUp brings up the platform, a fresh temporary XDG
 * config folder and the scripted outside world. TearDown closes a started program, resets the
 * platform, clears the program's global handles and removes the folder, so no test sees another's
 * state. Pump is the loop every helper relies on: it alternates Qt event processing with draining
 * the message queue until a round finds nothing.
 */
#include "program_fixture.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "platform/testing.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

void ForgetProgramWindows()
{
    // These are only nulled, after TestResetPlatform has run in TearDown, so no handle from one
    // test reaches the next test's program.
    MainWindow = ToolBarWindow = ColourBarWindow = CanvasWindow = nullptr;
    AccelTable = nullptr;
    CanvasRect = {};
    ScrollX = ScrollY = ScrollMaxX = ScrollMaxY = 0;
    DisplayBitmap = CleanBitmap = FullSizeBitmap = nullptr;
    WorkDC = nullptr;
    LabelFontObject = nullptr;
    // A program starts with nothing to save; what one test left must not
    // decide the next test's prompts.
    Modified = 0;
    Validated = 0;
}

} // namespace

void ProgramTest::SetUp()
{
    TestStartPlatform();
    char pattern[] = "/tmp/pintora-test-XXXXXX";
    // mkdtemp fills in the XXXXXX and creates the folder. Pointing XDG_CONFIG_HOME at it keeps
    // each test's profile apart from the user's and from other tests.
    configHome = mkdtemp(pattern);
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    SetOutsideWorld(&world);
    // The reward's steps and the tests' own timers follow each other at once.
    TestSkipTimerWaits(true);
}

void ProgramTest::TearDown()
{
    // A test that quit the program itself has closed set already, so it is not closed twice.
    if (started && !closed) Close();
    SetOutsideWorld(nullptr);
    TestResetPlatform();
    ForgetProgramWindows();
    std::filesystem::remove_all(configHome);
}

void ProgramTest::Start(int showCommand)
{
    ASSERT_TRUE(StartProgram(TestInstance(), nullptr, showCommand));
    started = true;
    Pump();
}

void ProgramTest::Pump()
{
    // Qt events go first in each round because handling them can post messages. WM_QUIT marks the
    // program closed, and 100 rounds that still find messages fail the test.
    for (int round = 0; round < 100; ++round) {
        TestProcessQtEvents();
        MSG msg;
        bool any = false;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            any = true;
            if (msg.message == WM_QUIT) {
                closed = true;
                return;
            }
            ProcessMessage(msg);
        }
        if (!any) return;
    }
    ADD_FAILURE() << "the message loop never ran dry";
}

void ProgramTest::Close()
{
    if (MainWindow) SendMessage(MainWindow, WM_CLOSE, 0, 0);
    Pump();
    if (!MainWindow) {
        EndProgram();
        closed = true;
    }
}

void ProgramTest::SizeCanvas(int width, int height)
{
    // The menu bar and frame take room the program does not control: measure them.
    RECT window;
    RECT client;
    GetWindowRect(MainWindow, &window);
    GetClientRect(MainWindow, &client);
    // The frame and menu take the window size less the client size. Adding 40 more on each axis
    // should leave the canvas at the requested size, which the two asserts check.
    const int extraWidth = (window.right - window.left) - client.right;
    const int extraHeight = (window.bottom - window.top) - client.bottom;
    ShowWindow(MainWindow, SW_RESTORE);
    MoveWindow(MainWindow, 0, 0, width + 40 + extraWidth, height + 40 + extraHeight, TRUE);
    Pump();
    ASSERT_EQ(CanvasRect.right - CanvasRect.left, width);
    ASSERT_EQ(CanvasRect.bottom - CanvasRect.top, height);
}

COLORREF ProgramTest::PatternColour(int x, int y)
{
    // The low bytes of x and y go to red and green, and their high bits to blue, so every pixel
    // below 4096 on each side gets its own colour. For example, (300, 5) gives RGB(44, 5, 16).
    return RGB(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
}

void ProgramTest::UsePicture(int width, int height)
{
    HDC screen = GetDC(nullptr);
    HBITMAP picture = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(WorkDC);
    HGDIOBJ previous = SelectObject(dc, picture);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(dc, x, y, PatternColour(x, y));
    SelectObject(dc, previous);
    DeleteDC(dc);

    // The new bitmap goes into WorkDC first, so the old DisplayBitmap is no longer selected when
    // it is deleted.
    SelectObject(WorkDC, picture);
    DeleteObject(DisplayBitmap);
    DisplayBitmap = picture;
    PictureWidth = static_cast<std::int16_t>(width);
    PictureHeight = static_cast<std::int16_t>(height);
    UpdateLayout();
    InvalidateRect(CanvasWindow, nullptr, TRUE);
    Pump();
}

std::string ProgramTest::ProfilePath() const
{
    return configHome + "/pintora.ini";
}

void ProgramTest::WriteProfile(const std::string& contents)
{
    std::ofstream(ProfilePath()) << contents;
}

std::string ProgramTest::ReadProfile() const
{
    std::ifstream in(ProfilePath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
