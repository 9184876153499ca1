/*
 * Tests how marker labels are drawn. They check the text each label style gives through
 * DrawMarkerLabels, the scale and origin arguments, which markers the canvas labels in each edit
 * mode, and that painting labels leaves no GDI objects behind. The fixture starts the program in
 * SetUp. LabelInkNear finds label pixels by comparing the window surface with the display bitmap,
 * and Repaint forces an immediate paint so that comparison sees the latest state.
 */
#include "drawing_helpers.h"
#include "program_fixture.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "platform/testing.h"

#include <cstring>
#include <string>

namespace {

class LabelsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Start runs after the base SetUp, so every test begins with the program started.
        Start();
    }

    // Replaces the markers with one per colour, numbers 0..15 on a grid 40 pixels apart.
    static void UseSixteenMarkers()
    {
        // Marker n sits at x = 20 + 40 * (n % 8) and y = 30 + 40 * (n / 8), so marker 9 is at
        // 60,70.
        MarkerCount = 16;
        for (int n = 0; n < 16; ++n) {
            MarkerTable[n] = {};
            MarkerTable[n].x = static_cast<std::int16_t>(20 + 40 * (n % 8));
            MarkerTable[n].y = static_cast<std::int16_t>(30 + 40 * (n / 8));
            MarkerTable[n].number = static_cast<std::int16_t>(n);
        }
    }

    // Where the canvas shows something other than the picture: the labels.
    static gfx::Rect LabelInkNear(int x, int y)
    {
        const gfx::Image shown = TestSurface(CanvasWindow);
        const gfx::Image& picture = *TestBitmapImage(DisplayBitmap);
        // Beyond the picture the canvas shows its background, which is no label.
        const gfx::Rect near = gfx::intersect({x - 20, y - 12, x + 20, y + 16}, picture.bounds());
        return InkBox(shown, near,
            [&](int px, int py) { return shown.pixel(px, py) != picture.pixel(px, py); });
    }

    static void Repaint()
    {
        // The whole client area is invalidated without erasing, and UpdateWindow then paints it at
        // once.
        InvalidateRect(CanvasWindow, nullptr, FALSE);
        UpdateWindow(CanvasWindow);
    }
};

TEST_F(LabelsTest, EachStyleShowsItsTextCentredOnTheMarker)
{
    const struct {
        int style;
        const char* texts[16];
    } cases[] = {
        {LabelsNone,
            {"?", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?"}},
        {LabelsNumbers,
            {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},
        {LabelsLetters,
            {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P"}},
    };
    UseSixteenMarkers();
    HFONT font = ButtonFont();
    for (const auto& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        LabelStyle = static_cast<std::int16_t>(c.style);
        Scratch labels(340, 100);
        // The origin is 0,0, the height is 16 and the scale is 100/100, so labels land at picture
        // coordinates.
        DrawMarkerLabels(labels.dc(), 0, 0, font, 16, 100, 100);

        // The expected text, each centred on its marker with its top 8 pixels above it.
        for (int n = 0; n < 16; ++n) {
            const int x = 20 + 40 * (n % 8);
            const int y = 30 + 40 * (n / 8);
            // Each cell is 40 by 20 pixels around the marker, from x - 20 to x + 20 and from y - 8
            // to y + 12, so neighbouring cells 40 apart never overlap.
            const gfx::Rect cell {x - 20, y - 8, x + 20, y + 12};
            const int length = static_cast<int>(std::strlen(c.texts[n]));
            Scratch one(340, 100);
            HGDIOBJ previous = SelectObject(one.dc(), font);
            SetBkMode(one.dc(), TRANSPARENT);
            SIZE size;
            GetTextExtentPoint(one.dc(), c.texts[n], length, &size);
            TextOut(one.dc(), x - size.cx / 2, y - 8, c.texts[n], length);
            SelectObject(one.dc(), previous);
            // Only black text pixels are compared, so the label must match the reference drawn on
            // its own with the same font, centred by its text extent.
            EXPECT_EQ(
                ColourMask(labels.image(), cell, 0x000000), ColourMask(one.image(), cell, 0x000000))
                << "marker " << n << " should read " << c.texts[n];
        }
        // The stock font is selected back so the test font is no longer in the labels DC when it
        // is deleted.
        SelectObject(labels.dc(), GetStockObject(SYSTEM_FONT));
    }
    DeleteObject(font);
}

// A filled square (shape 9) shows exactly where and how large a label is drawn.
TEST_F(LabelsTest, LabelsScaleWithTheZoomAndFollowTheOrigin)
{
    // Marker 0 at 50,40 with shape 9 gives a 12 by 12 square from 44,34 to 56,46, and a negative
    // height gives the same square. At 200 % the coordinates double to 88,68..112,92. With origin
    // 30,20 they shift to 58,48, and at 50 % they halve to 22,17.
    const struct {
        int height, numerator, originX, originY;
        gfx::Rect square;
    } cases[] = {
        {16, 100, 0, 0, {44, 34, 56, 46}},
        {-16, 100, 0, 0, {44, 34, 56, 46}},
        {16, 200, 0, 0, {88, 68, 112, 92}},
        {16, 200, 30, 20, {58, 48, 82, 72}},
        {16, 50, 0, 0, {22, 17, 28, 23}},
    };
    MarkerCount = 1;
    MarkerTable[0] = {};
    MarkerTable[0].x = 50;
    MarkerTable[0].y = 40;
    MarkerTable[0].number = 9;
    LabelStyle = LabelsShapes;
    for (const auto& c : cases) {
        SCOPED_TRACE("height " + std::to_string(c.height) + " at " + std::to_string(c.numerator)
            + "% from " + std::to_string(c.originX) + "," + std::to_string(c.originY));
        Scratch scratch(200, 200);
        // No font is passed, because shape labels are drawn without text.
        DrawMarkerLabels(scratch.dc(), c.originX, c.originY, nullptr, c.height, c.numerator, 100);
        const gfx::Image& image = scratch.image();
        const gfx::Rect ink = InkBox(
            image, image.bounds(), [&](int x, int y) { return image.pixel(x, y) == 0x000000; });
        EXPECT_EQ(ink.left, c.square.left);
        EXPECT_EQ(ink.top, c.square.top);
        EXPECT_EQ(ink.right, c.square.right);
        EXPECT_EQ(ink.bottom, c.square.bottom);
    }
}

TEST_F(LabelsTest, CanvasLabelsOnlyUnfilledAreasWhileColouring)
{
    SizeCanvas(600, 400);
    ASSERT_EQ(ZoomPercent, 100);
    for (int i = 0; i < MarkerCount; ++i) {
        const AreaMarker& m = MarkerTable[i];
        // At 100 % each label must be centred within 2 pixels of its marker's x and lie between y
        // - 8 and y + 12.
        const gfx::Rect ink = LabelInkNear(m.x, m.y);
        ASSERT_FALSE(ink.empty()) << "marker " << i;
        EXPECT_NEAR((ink.left + ink.right) / 2.0, m.x, 2.0) << "marker " << i;
        EXPECT_GE(ink.top, m.y - 8) << "marker " << i;
        EXPECT_LE(ink.bottom, m.y + 12) << "marker " << i;
    }

    // Marking a marker filled in the table is enough to hide its label after a repaint, while its
    // neighbour keeps its own label.
    MarkerTable[3].filled = 1;
    Repaint();
    EXPECT_TRUE(LabelInkNear(MarkerTable[3].x, MarkerTable[3].y).empty());
    EXPECT_FALSE(LabelInkNear(MarkerTable[4].x, MarkerTable[4].y).empty());

    // Creating a drawing needs every number in sight, filled or not.
    EditMode = ModePlacingNumbers;
    Repaint();
    EXPECT_FALSE(LabelInkNear(MarkerTable[3].x, MarkerTable[3].y).empty());
}

TEST_F(LabelsTest, PaintingLabelsLeavesNoObjectBehind)
{
    SizeCanvas(600, 400);
    // Every label style is painted once, and the GDI object count must end where it started.
    const int before = LiveGdiObjectCount();
    for (int style : {LabelsNone, LabelsNumbers, LabelsLetters, LabelsShapes}) {
        LabelStyle = static_cast<std::int16_t>(style);
        Repaint();
    }
    EXPECT_EQ(LiveGdiObjectCount(), before);
}

} // namespace
