/*
 * Checks the object lifetime rules of the platform's GDI layer. It covers what SelectObject hands
 * back, that a bitmap sits in at most one memory context, and that deleting a selected object is
 * put off until it is let go. It also checks that stock objects outlive DeleteObject and how
 * LiveGdiObjectCount moves. Further tests cover the bit depth of compatible bitmaps, the byte
 * layout of a monochrome bitmap and system-colour brushes. The GdiTest fixture compares the live
 * count at the end with its value at the start, so each test must deselect and delete all it
 * makes.
 */
#include "gdi_test_support.h"

#include "platform/internal/records.h"

#include <array>

using GdiObjects = GdiTest;

TEST_F(GdiObjects, SelectObjectReturnsThePreviousObjectOfEachKind)
{
    // A fresh memory context starts with the stock black pen, white brush and system font
    // selected, which is what the first three selections must hand back.
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, Red);
    HBRUSH brush = CreateSolidBrush(Red);
    HFONT font = CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "SYSTEM");
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
    // Putting the stock objects back deselects the created ones, so the deletes below free them at
    // once instead of being put off.
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), pen);
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), brush);
    EXPECT_EQ(SelectObject(dc, GetStockObject(SYSTEM_FONT)), font);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(font));
    // After a real delete the handle is dead, so a second DeleteObject returns false.
    EXPECT_FALSE(DeleteObject(pen)) << "a deleted handle is not live";
    EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(GdiObjects, ABitmapLivesInOneMemoryContextAtATime)
{
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(first, 4, 4);
    // initial is the context's own starting bitmap; it is kept because a bitmap only leaves a
    // context when something else of its kind replaces it.
    HGDIOBJ initial = SelectObject(first, bitmap);
    ASSERT_NE(initial, nullptr);
    // While first holds the bitmap, selecting it into second fails with null.
    EXPECT_EQ(SelectObject(second, bitmap), nullptr);
    EXPECT_EQ(SelectObject(first, initial), bitmap);
    EXPECT_NE(SelectObject(second, bitmap), nullptr) << "free again once deselected";
    // Deleting the context lets go of its bitmap.
    EXPECT_TRUE(DeleteDC(second));
    // Both contexts have let go of the bitmap by now, so this delete takes effect at once.
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(first));
}

// Deleting a selected object is put off, not refused: it stays usable where it
// is selected and goes when it is deselected or its context is deleted.
TEST_F(GdiObjects, AnObjectDeletedWhileSelectedGoesWhenLetGo)
{
    // Two passes: one lets go of each object by reselecting what it replaced, the other keeps all
    // four selected (they are of different kinds) and lets DeleteDC release them.
    for (const bool byDeleteDC : {false, true}) {
        HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ objects[] = {CreatePen(PS_SOLID, 1, Red), CreateSolidBrush(Red),
            CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "SYSTEM"),
            CreateCompatibleBitmap(dc, 4, 4)};
        // before already counts the context and the four new objects.
        const int before = LiveGdiObjectCount();
        int gone = 0;
        for (HGDIOBJ object : objects) {
            const HGDIOBJ previous = SelectObject(dc, object);
            ASSERT_NE(previous, nullptr);
            EXPECT_TRUE(DeleteObject(object));
            // gone counts objects freed so far; a deleted object that is still selected stays
            // counted. On the third object of the first pass, for example, gone is 2, so the count
            // must be before - 2.
            EXPECT_EQ(LiveGdiObjectCount(), before - gone) << "still selected, still there";
            if (!byDeleteDC) {
                // previous is the object of the same kind that object replaced, so reselecting it
                // deselects object and completes its put-off delete.
                SelectObject(dc, previous);
                EXPECT_FALSE(DeleteObject(object)) << "gone once deselected";
                ++gone;
            }
        }
        const RECT box {0, 0, 4, 4};
        // The brush has been deleted but is still selected, and filling with it shows it stays
        // usable until its context goes.
        if (byDeleteDC) FillRect(dc, &box, static_cast<HBRUSH>(objects[1]));
        EXPECT_TRUE(DeleteDC(dc));
        // Four objects plus the context make five, whichever way they were let go.
        EXPECT_EQ(LiveGdiObjectCount(), before - 5) << "every object and the context";
    }
}

TEST_F(GdiObjects, StockObjectsAreNeverDeleted)
{
    for (const int which : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH,
             NULL_BRUSH, WHITE_PEN, BLACK_PEN, NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT}) {
        HGDIOBJ stock = GetStockObject(which);
        ASSERT_NE(stock, nullptr) << which;
        // DeleteObject reports success on a stock object, yet the same handle is still returned
        // afterwards and can still be selected.
        EXPECT_TRUE(DeleteObject(stock)) << which;
        EXPECT_EQ(GetStockObject(which), stock);
        // Still usable after the attempt.
        HDC dc = CreateCompatibleDC(nullptr);
        EXPECT_NE(SelectObject(dc, stock), nullptr) << which;
        // The stock object need not be deselected first; deleting the context leaves it alive.
        DeleteDC(dc);
    }
    EXPECT_EQ(GetStockObject(9), nullptr);
}

TEST_F(GdiObjects, LiveCountFollowsCreationAndDeletion)
{
    const int start = LiveGdiObjectCount();
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
    HPEN pen = CreatePen(PS_SOLID, 3, Red);
    HBRUSH brush = CreateSolidBrush(Red);
    HFONT font = CreateFont(-10, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "");
    // The context and four objects make five.
    EXPECT_EQ(LiveGdiObjectCount(), start + 5);
    GetStockObject(BLACK_BRUSH);
    // Fetching a stock object adds nothing to the live count.
    EXPECT_EQ(LiveGdiObjectCount(), start + 5) << "stock objects are not counted";
    for (HGDIOBJ object : {bitmap, pen, brush, font})
        DeleteObject(object);
    DeleteDC(dc);
    EXPECT_EQ(LiveGdiObjectCount(), start);
}

TEST_F(GdiObjects, CompatibleBitmapsAreMonochromeOnlyForAFreshMemoryContext)
{
    // A context with no window and an empty rectangle acts as the screen here; it reports 24 bits
    // per pixel, while bitmaps compatible with it describe themselves as 32-bit.
    HDC screen = CreateWindowDeviceContext(nullptr, {});
    HDC fresh = CreateCompatibleDC(screen);
    HDC holdingColour = CreateCompatibleDC(screen);
    HBITMAP colour = CreateCompatibleBitmap(screen, 8, 8);
    HGDIOBJ initial = SelectObject(holdingColour, colour);
    // A memory context holding only its initial bitmap is monochrome, so a bitmap made compatible
    // with it has 1 bit per pixel even at 128 by 128.
    HBITMAP mono = CreateCompatibleBitmap(fresh, 128, 128);
    // Once holdingColour holds a 32-bit bitmap, bitmaps made compatible with it are 32-bit too.
    HBITMAP alsoColour = CreateCompatibleBitmap(holdingColour, 8, 8);
    const std::array<std::pair<HBITMAP, int>, 3> cases {
        {{colour, 32}, {mono, 1}, {alsoColour, 32}}};
    for (const auto& [bitmap, bits] : cases) {
        BITMAP description;
        // GetObject returns the number of bytes it wrote, which must be the whole BITMAP.
        ASSERT_EQ(GetObject(bitmap, sizeof description, &description), int(sizeof(BITMAP)));
        EXPECT_EQ(description.bmBitsPixel, bits);
        EXPECT_EQ(description.bmPlanes, 1);
    }
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 24);
    EXPECT_EQ(GetDeviceCaps(fresh, BITSPIXEL), 1);
    EXPECT_EQ(GetDeviceCaps(screen, RASTERCAPS) & RC_STRETCHBLT, RC_STRETCHBLT);
    EXPECT_EQ(GetObject(GetStockObject(BLACK_PEN), sizeof(BITMAP), nullptr), 0);
    // Putting initial back lets colour be deleted at once, so the leak check at teardown balances.
    SelectObject(holdingColour, initial);
    for (HBITMAP bitmap : {colour, mono, alsoColour})
        DeleteObject(bitmap);
    DeleteDC(fresh);
    DeleteDC(holdingColour);
    DestroyWindowDeviceContext(screen);
}

TEST_F(GdiObjects, ThumbnailBitsRoundTripThroughAMonochromeBitmap)
{
    // 128 rows of 16 bytes, MSB first, 1 = white: the thumbnail's layout.
    std::array<BYTE, 2048> bits {};
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[i] = static_cast<BYTE>(i * 37 + 11);
    HBITMAP bitmap = CreateBitmap(128, 128, 1, 1, bits.data());
    const gfx::Image& image = *TestBitmapImage(bitmap);
    EXPECT_EQ(image.pixel(0, 0), (bits[0] & 0x80) ? gfx::White : gfx::Black);
    // Row 1 starts at byte 16, and column 9 falls in the row's second byte as its second-highest
    // bit, so the test reads byte 17 with mask 0x40.
    EXPECT_EQ(image.pixel(9, 1), (bits[17] & 0x40) ? gfx::White : gfx::Black);
    std::array<BYTE, 2048> back {};
    // GetBitmapBits returns the number of bytes copied, and every byte must come back unchanged.
    EXPECT_EQ(GetBitmapBits(bitmap, 2048, back.data()), 2048);
    EXPECT_EQ(back, bits);
    BITMAP description;
    GetObject(bitmap, sizeof description, &description);
    // 128 pixels at 1 bit each make exactly 16 bytes per row, with no padding.
    EXPECT_EQ(description.bmWidthBytes, 16);
    DeleteObject(bitmap);
}

TEST_F(GdiObjects, SystemColourBrushesPaintTheSystemColour)
{
    Canvas canvas = makeCanvas(2, 1, false);
    const RECT all {0, 0, 2, 1};
    // The brush for a system colour index must paint exactly what GetSysColor reports for the same
    // index.
    EXPECT_TRUE(FillRect(canvas.dc, &all, SYSCOLOR_BRUSH(COLOR_BTNSHADOW)));
    EXPECT_EQ(GetPixel(canvas.dc, 1, 0), GetSysColor(COLOR_BTNSHADOW));
    release(canvas);
}
