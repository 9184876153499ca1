#include "canvas_fixture.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "platform/testing.h"
#include "resources/resource.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

class ClipboardTest : public CanvasTest {
protected:
    // Clean line art, which a paste keeps pixel for pixel: a black frame
    // and cross on white.
    static gfx::Image LineArt(int width, int height)
    {
        gfx::Image image(width, height, gfx::Format::Colour32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool line = x < 3 || y < 3 || x >= width - 3 || y >= height - 3
                    || std::abs(x - width / 2) < 2 || std::abs(y - height / 2) < 2;
                image.setPixel(x, y, line ? RGB(0, 0, 0) : RGB(255, 255, 255));
            }
        return image;
    }

    // Whether every pixel is pure black or pure white.
    static bool BlackAndWhiteOnly(const gfx::Image& image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != RGB(0, 0, 0) && image.pixel(x, y) != RGB(255, 255, 255))
                    return false;
        return true;
    }

    static std::string Title()
    {
        char title[256];
        GetWindowText(MainWindow, title, sizeof title);
        return title;
    }

    // Everything a drawing is: picture, tables, zoom, name and title.
    struct Drawing {
        gfx::Image picture;
        Tables tables;
        int zoom;
        std::string fileName;
        std::string title;
    };
    static Drawing Current()
    {
        return {Pixels(CleanBitmap), CurrentTables(), ZoomPercent, FileName, Title()};
    }
    static void ExpectSame(const Drawing& now, const Drawing& before)
    {
        EXPECT_TRUE(SameImage(now.picture, before.picture)) << "the picture";
        EXPECT_EQ(now.tables, before.tables);
        EXPECT_EQ(now.zoom, before.zoom);
        EXPECT_EQ(now.fileName, before.fileName);
        EXPECT_EQ(now.title, before.title);
    }

    void EnterCreateMode()
    {
        Command(CMD_CREATE_MODE);
        ASSERT_NE(EditMode, ModeColouring);
    }

    // Paste as a person would: from the menu, which must offer it.
    void Paste()
    {
        ASSERT_TRUE(TestChooseMenu(MainWindow, CMD_PASTE)) << "Paste is grayed";
        Pump();
    }
};

TEST_F(ClipboardTest, CopyAtTwiceTheSizePutsTheShownPictureWithoutLabels)
{
    ClickPicture(FirstMarker.x, FirstMarker.y);
    EnterCreateMode();
    Command(CMD_ZOOM_IN);
    ASSERT_EQ(ZoomPercent, 200);
    const gfx::Image full = Pixels(CleanBitmap);

    Command(CMD_COPY);
    ASSERT_TRUE(world.clipboardPicture.has_value());
    const gfx::Image& copied = *world.clipboardPicture;
    EXPECT_EQ(copied.width(), 2 * full.width());
    EXPECT_EQ(copied.height(), 2 * full.height());
    // The fill is there; the labels the canvas shows over the picture are not.
    EXPECT_TRUE(SameImage(copied, Pixels(DisplayBitmap)));
    EXPECT_EQ(copied.pixel(2 * FirstMarker.x, 2 * FirstMarker.y), RGB(255, 0, 0));
    EXPECT_TRUE(world.boxes.empty());
}

TEST_F(ClipboardTest, PastingABitmapMakesAnUntitledDrawingAtActualSize)
{
    EnterCreateMode();
    Command(CMD_ZOOM_IN);
    world.clipboardPicture = LineArt(300, 200);
    Paste();
    EXPECT_EQ(PictureWidth, 300);
    EXPECT_EQ(PictureHeight, 200);
    EXPECT_TRUE(SameImage(Pixels(CleanBitmap), *world.clipboardPicture));
    EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), *world.clipboardPicture));
    EXPECT_EQ(MarkerCount, 0);
    EXPECT_EQ(FreeFillCount, 0);
    EXPECT_EQ(ZoomPercent, 100);
    EXPECT_EQ(Title(), "Pintora - (untitled)   100%");
    EXPECT_TRUE(world.boxes.empty());
}

TEST_F(ClipboardTest, WithBothFormatsTheBitmapWins)
{
    EnterCreateMode();
    world.clipboardPicture = LineArt(40, 30);
    world.clipboardSvgText = R"(<svg xmlns="http://www.w3.org/2000/svg"/>)";
    Paste();
    EXPECT_TRUE(SameImage(Pixels(CleanBitmap), *world.clipboardPicture));
}

TEST_F(ClipboardTest, ABitmapThatCannotBeReadLeavesTheScalablePicture)
{
    EnterCreateMode();
    world.clipboardPicture = gfx::Image(); // offered, but yields nothing
    world.clipboardSvgText = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2in" height="1in"
        viewBox="0 0 200 100"><rect x="20" y="20" width="60" height="60" fill="black"/></svg>)";
    Paste();
    EXPECT_TRUE(world.boxes.empty());
    EXPECT_NE(PictureWidth, 600);
    EXPECT_EQ(Pixels(CleanBitmap).pixel(PictureWidth / 4, PictureHeight / 2), RGB(0, 0, 0));
}

TEST_F(ClipboardTest, AScalablePictureWithoutASizeFillsTheCanvas)
{
    EnterCreateMode();
    // No size at all: left half black, right half white, drawn to whatever size it is given.
    world.clipboardSvgText = R"(<svg xmlns="http://www.w3.org/2000/svg">
        <rect x="0" y="0" width="50%" height="100%" fill="#000000"/>
        <rect x="50%" y="0" width="50%" height="100%" fill="#ffffff"/></svg>)";
    RECT client;
    GetClientRect(CanvasWindow, &client);
    Paste();
    ASSERT_EQ(PictureWidth, client.right);
    ASSERT_EQ(PictureHeight, client.bottom);
    const gfx::Image picture = Pixels(CleanBitmap);
    EXPECT_EQ(picture.pixel(5, 5), RGB(0, 0, 0));
    EXPECT_EQ(picture.pixel(client.right - 5, client.bottom - 5), RGB(255, 255, 255));
    EXPECT_EQ(MarkerCount, 0);
}

// Grey edges would stop a fill short and leave a pale ring inside the line;
// colours become black or white by their lightness, as when a picture is opened.
TEST_F(ClipboardTest, PastedPicturesBecomeCleanLineArt)
{
    gfx::Image photo = LineArt(120, 80);
    photo.setPixel(30, 20, RGB(128, 128, 128)); // a grey edge pixel
    photo.setPixel(31, 20, RGB(200, 200, 200));
    for (int y = 50; y < 70; ++y)
        for (int x = 70; x < 110; ++x)
            photo.setPixel(x, y, RGB(0, 0, 160)); // a dark blue patch

    struct Case {
        const char* name;
        std::optional<gfx::Image> bitmap;
        std::optional<std::string> svg;
    };
    const Case cases[] = {
        {"bitmap", photo, std::nullopt},
        {"anti-aliased svg", std::nullopt,
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="2in" height="1in" viewBox="0 0 200 100">
            <circle cx="100" cy="50" r="40" fill="none" stroke="black" stroke-width="3"/></svg>)"},
    };
    EnterCreateMode();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.clipboardPicture = c.bitmap;
        world.clipboardSvgText = c.svg;
        Paste();
        const gfx::Image picture = Pixels(CleanBitmap);
        EXPECT_TRUE(BlackAndWhiteOnly(picture));
        EXPECT_TRUE(BlackAndWhiteOnly(Pixels(DisplayBitmap)));
        if (c.bitmap) {
            EXPECT_EQ(picture.pixel(31, 20), RGB(255, 255, 255));
            EXPECT_EQ(picture.pixel(90, 60), RGB(0, 0, 0));
        }
    }
}

// A pasted picture is new work: closing asks to save it, it must be validated
// before it is saved, and it is shown from its top-left corner whatever was
// scrolled before. Undo brings back the state of the drawing it replaced.
TEST_F(ClipboardTest, APastedPictureIsUnsavedUnvalidatedAndShownFromItsCorner)
{
    EnterCreateMode();
    Command(CMD_VALIDATE);
    ASSERT_EQ(Validated, 1);
    Modified = 0;
    Command(CMD_ZOOM_IN);
    ScrollTowards(PictureWidth, PictureHeight);
    ASSERT_GT(ScrollX, 0);
    ASSERT_GT(ScrollY, 0);
    world.boxes.clear();

    world.clipboardPicture = LineArt(1200, 900);
    Paste();
    EXPECT_EQ(ScrollX, 0);
    EXPECT_EQ(ScrollY, 0);
    EXPECT_EQ(Validated, 0);
    EXPECT_EQ(Modified, 1);
    world.boxAnswers = {IDCANCEL};
    SendMessage(MainWindow, WM_CLOSE, 0, 0);
    Pump();
    ASSERT_EQ(world.boxes.size(), 1u);
    EXPECT_EQ(world.boxes[0].text, "Save changes to (untitled)?");

    Command(CMD_UNDO);
    EXPECT_EQ(Validated, 1);
    EXPECT_EQ(Modified, 0);
}

TEST_F(ClipboardTest, AnSvgWithASizeIsPlayedOnWhite)
{
    EnterCreateMode();
    // 2 x 1 inches; a black disc in the left half, the rest left empty.
    world.clipboardSvgText = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2in" height="1in"
        viewBox="0 0 200 100"><circle cx="50" cy="50" r="40" fill="black"/></svg>)";
    Paste();
    HDC screen = GetDC(CanvasWindow);
    const int expectedWidth
        = 5080 * GetDeviceCaps(screen, HORZRES) / GetDeviceCaps(screen, HORZSIZE) / 100;
    ReleaseDC(CanvasWindow, screen);
    EXPECT_EQ(PictureWidth, expectedWidth);
    const gfx::Image picture = Pixels(CleanBitmap);
    EXPECT_EQ(picture.pixel(picture.width() / 4, picture.height() / 2), RGB(0, 0, 0));
    EXPECT_EQ(picture.pixel(picture.width() * 3 / 4, picture.height() / 2), RGB(255, 255, 255));
}

TEST_F(ClipboardTest, UndoAfterPasteBringsThePreviousDrawingBackWhole)
{
    ClickPicture(FirstMarker.x, FirstMarker.y);
    ClickPicture(Background.x, Background.y);
    EnterCreateMode();
    Command(CMD_ZOOM_IN);
    std::strcpy(FileName, "/home/child/boat.ptn");
    Command(CMD_ZOOM_OUT);
    const Drawing before = Current();
    ASSERT_EQ(before.tables.freeFills.size(), 1u);
    ASSERT_EQ(before.title, "Pintora - /home/child/boat.ptn   100%");

    world.clipboardPicture = LineArt(300, 200);
    Paste();
    ASSERT_EQ(PictureWidth, 300);
    Command(CMD_UNDO);
    ExpectSame(Current(), before);
    EXPECT_EQ(PictureWidth, before.picture.width());
    EXPECT_EQ(Pixels(DisplayBitmap).pixel(FirstMarker.x, FirstMarker.y), RGB(255, 0, 0));
}

TEST_F(ClipboardTest, APasteThatFailsChangesNothing)
{
    EnterCreateMode();
    ClickPicture(FirstMarker.x, FirstMarker.y);
    const Drawing before = Current();
    const bool undoWasGrayed
        = GetMenuState(GetMenu(MainWindow), CMD_UNDO, MF_BYCOMMAND) & MF_GRAYED;

    // The clipboard says it holds a bitmap but yields none.
    world.clipboardPicture = gfx::Image();
    Paste();
    ASSERT_EQ(world.boxes.size(), 1u);
    EXPECT_EQ(world.boxes[0].text, "Not Enough Memory");
    EXPECT_EQ(world.boxes[0].caption, "Pintora");
    EXPECT_EQ(world.boxes[0].style & 0xF0, MB_ICONSTOP);
    ExpectSame(Current(), before);
    EXPECT_EQ(undoWasGrayed,
        (GetMenuState(GetMenu(MainWindow), CMD_UNDO, MF_BYCOMMAND) & MF_GRAYED) != 0);

    // Emptied after the menu offered Paste: nothing to paste, nothing said.
    world.clipboardPicture = LineArt(10, 10);
    SyncToolButtons();
    world.clipboardPicture.reset();
    Command(CMD_PASTE);
    EXPECT_EQ(world.boxes.size(), 1u);
    ExpectSame(Current(), before);
}

} // namespace
