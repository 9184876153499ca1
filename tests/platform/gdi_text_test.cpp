/*
 * Checks text drawing. TextOut must paint only the text colour and, when opaque, the background
 * over exactly the extent GetTextExtentPoint gives. Further tests cover how SetTextAlign places
 * the cell around the point, single-line centring by DrawText, bold drawing of the system face at
 * any weight and the sign of a font height. inkBounds measures where non-white pixels fall and
 * coloursOf gathers the distinct colours.
 */
#include "gdi_test_support.h"

#include <set>

using GdiText = GdiTest;

namespace {

// The smallest rectangle holding every pixel that is not white.
RECT inkBounds(const gfx::Image& image)
{
    // The box starts inverted, so the first ink pixel sets all four sides; if there is no ink it
    // stays inverted, with right below left.
    RECT r {image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != gfx::White) {
                // Right and bottom are one past the pixel, like RECT's exclusive edges: a lone ink
                // pixel at (3,2) gives {3,2,4,3}.
                r = {std::min<int>(r.left, x), std::min<int>(r.top, y),
                    std::max<int>(r.right, x + 1), std::max<int>(r.bottom, y + 1)};
            }
        }
    }
    return r;
}

std::set<COLORREF> coloursOf(const gfx::Image& image)
{
    std::set<COLORREF> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

} // namespace

// Labels are found again by their colour, so text must paint only that colour.
TEST_F(GdiText, TextPaintsTheExactTextColour)
{
    for (const int mode : {TRANSPARENT, OPAQUE}) {
        Canvas canvas = makeCanvas(60, 30, false);
        SetTextColor(canvas.dc, Red);
        SetBkColor(canvas.dc, Blue);
        SetBkMode(canvas.dc, mode);
        EXPECT_TRUE(TextOut(canvas.dc, 5, 5, "W8g?", 4));
        // Transparent mode must leave the background alone, giving only white and red; opaque mode
        // adds the blue background box.
        const std::set<COLORREF> expected = mode == TRANSPARENT
            ? std::set<COLORREF> {gfx::White, Red}
            : std::set<COLORREF> {gfx::White, Red, Blue};
        EXPECT_EQ(coloursOf(canvas.image()), expected);
        if (mode == OPAQUE) {
            SIZE extent;
            GetTextExtentPoint(canvas.dc, "W8g?", 4, &extent);
            // In opaque mode the blue box fills the whole extent, so the ink must span exactly
            // (5,5) plus the extent.
            const RECT ink = inkBounds(canvas.image());
            EXPECT_EQ(ink.left, 5);
            EXPECT_EQ(ink.top, 5);
            EXPECT_EQ(ink.right, 5 + extent.cx);
            EXPECT_EQ(ink.bottom, 5 + extent.cy);
        }
        release(canvas);
    }
}

TEST_F(GdiText, AlignmentPlacesTheCellAroundThePoint)
{
    struct Case {
        UINT align;
        // The value is in half cells: 0 for left, -1 for centred, -2 for right. With an extent 20
        // wide, centring expects a left edge of 40 - 10 = 30.
        int dx; // expected cell left relative to x, in cell widths x 2
        bool baseline;
    };
    for (const Case c : {Case {TA_LEFT | TA_TOP, 0, false}, Case {TA_CENTER | TA_TOP, -1, false},
             Case {TA_RIGHT | TA_BASELINE, -2, true}}) {
        Canvas canvas = makeCanvas(80, 40, false);
        SetBkMode(canvas.dc, OPAQUE);
        SetBkColor(canvas.dc, Blue);
        SetTextAlign(canvas.dc, c.align);
        TextOut(canvas.dc, 40, 20, "88", 2);
        SIZE extent;
        GetTextExtentPoint(canvas.dc, "88", 2, &extent);
        TEXTMETRIC metrics;
        GetTextMetrics(canvas.dc, &metrics);
        const RECT ink = inkBounds(canvas.image());
        EXPECT_EQ(ink.left, 40 + c.dx * extent.cx / 2) << c.align;
        // With TA_BASELINE, y 20 is the baseline, so the cell top sits the ascent above it.
        EXPECT_EQ(ink.top, c.baseline ? 20 - metrics.tmAscent : 20) << c.align;
        release(canvas);
    }
}

TEST_F(GdiText, DrawTextCentresASingleLine)
{
    Canvas canvas = makeCanvas(50, 40, false);
    HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "SYSTEM");
    HGDIOBJ previous = SelectObject(canvas.dc, font);
    SetBkMode(canvas.dc, OPAQUE);
    SetBkColor(canvas.dc, gfx::Black);
    SetTextColor(canvas.dc, gfx::White);
    RECT box {4, 4, 46, 36};
    // DrawText returns the height of the text it drew.
    const int height = DrawText(canvas.dc, "12", -1, &box, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    SIZE extent;
    GetTextExtentPoint(canvas.dc, "12", 2, &extent);
    EXPECT_EQ(height, extent.cy);
    const RECT ink = inkBounds(canvas.image());
    // The box is 42 by 32 from (4,4), and centring rounds down: an extent 14 wide gives a left
    // edge of 4 + 14 = 18.
    EXPECT_EQ(ink.left, 4 + (42 - extent.cx) / 2);
    EXPECT_EQ(ink.top, 4 + (32 - extent.cy) / 2);
    EXPECT_EQ(ink.right - ink.left, extent.cx);
    SelectObject(canvas.dc, previous);
    DeleteObject(font);
    release(canvas);
}

// Labels are drawn in "SYSTEM" at the weight a drawing stores, usually 400;
// the old system font was bold, and thin numbers are hard for a child to read.
TEST_F(GdiText, TheSystemFaceIsBoldWhateverTheWeightOtherFacesKeepTheirs)
{
    // The lambda draws "15" in the given face and weight and returns the pixel rows with the
    // weight GetTextMetrics reports; the image is copied before release deletes the bitmap it
    // refers to.
    const auto drawn = [this](const char* face, int weight) {
        Canvas canvas = makeCanvas(60, 40, false);
        HFONT font = CreateFont(-16, 0, 0, 0, weight, 0, 0, 0, 0, 0, 0, 0, 0, face);
        HGDIOBJ previous = SelectObject(canvas.dc, font);
        SetBkMode(canvas.dc, TRANSPARENT);
        TextOut(canvas.dc, 5, 5, "15", 2);
        TEXTMETRIC metrics;
        GetTextMetrics(canvas.dc, &metrics);
        const gfx::Image image = canvas.image();
        SelectObject(canvas.dc, previous);
        DeleteObject(font);
        release(canvas);
        return std::pair {picture(image), metrics.tmWeight};
    };
    const auto [bold, boldWeight] = drawn("DejaVu Sans", FW_BOLD);
    const auto [plain, plainWeight] = drawn("DejaVu Sans", FW_NORMAL);
    // The two DejaVu drawings must differ, or matching the bold one below would prove nothing.
    ASSERT_NE(bold, plain) << "the bold face differs from the plain one";
    EXPECT_EQ(plainWeight, FW_NORMAL) << "another face keeps its weight";
    // Both spellings asked at FW_NORMAL must match the bold DejaVu Sans drawing pixel for pixel
    // and report FW_BOLD.
    for (const char* face : {"SYSTEM", "System"}) {
        const auto [system, systemWeight] = drawn(face, FW_NORMAL);
        EXPECT_EQ(system, bold) << face;
        EXPECT_EQ(systemWeight, FW_BOLD) << face;
    }
}

TEST_F(GdiText, FontHeightsFollowTheSignConvention)
{
    struct Case {
        int height;
        int minCell;
        int maxCell;
    };
    // Positive: the whole cell; negative: the character height, the cell is taller.
    const Case cases[] = {{20, 17, 20}, {-20, 21, 28}, {0, 13, 16}, {8, 6, 8}};
    HDC dc = CreateCompatibleDC(nullptr);
    for (const Case& c : cases) {
        // The face is spelled in lower case and still comes out bold, as the weight check shows.
        HFONT font = CreateFont(c.height, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "system");
        HGDIOBJ previous = SelectObject(dc, font);
        TEXTMETRIC metrics;
        ASSERT_TRUE(GetTextMetrics(dc, &metrics));
        EXPECT_GE(metrics.tmHeight, c.minCell) << c.height;
        EXPECT_LE(metrics.tmHeight, c.maxCell) << c.height;
        EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
        EXPECT_GE(metrics.tmWeight, FW_BOLD);
        SelectObject(dc, previous);
        DeleteObject(font);
    }
    DeleteDC(dc);
}
