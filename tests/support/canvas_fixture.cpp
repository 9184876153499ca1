/*
 * Drives the program's canvas as a person would and reads its state back as values that can be
 * compared. SetUp starts the program, gives the canvas a 600 x 400 client area and focuses it.
 * UseDrawing swaps in a picture and markers by writing the program's globals directly, then
 * rescales. The click, scroll and command helpers send real messages and end with Pump, so the
 * program has handled them before a test checks anything. CurrentTables, Pixels and SameImage turn
 * the marker tables and bitmaps into values tests can compare.
 */
#include "canvas_fixture.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "graphics/raster.h"
#include "platform/testing.h"

#include <cstring>

void CanvasTest::SetUp()
{
    ProgramTest::SetUp();
    Start();
    SizeCanvas(600, 400);
    SetFocus(CanvasWindow);
    PointAt(0, 0);
}

void CanvasTest::UseDrawing(const gfx::Image& picture, std::initializer_list<Marker> markers)
{
    HDC screen = GetDC(nullptr);
    HBITMAP clean = CreateCompatibleBitmap(screen, picture.width(), picture.height());
    ReleaseDC(nullptr, screen);
    // Each pixel takes four bytes: blue, green, red, then a fourth byte left zero. For example, a
    // 600 x 400 picture needs 960000 bytes.
    std::vector<BYTE> bits(static_cast<std::size_t>(picture.width()) * picture.height() * 4);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const gfx::Colour c = picture.pixel(x, y);
            BYTE* p = &bits[(static_cast<std::size_t>(y) * picture.width() + x) * 4];
            p[0] = static_cast<BYTE>(gfx::blueOf(c));
            p[1] = static_cast<BYTE>(gfx::greenOf(c));
            p[2] = static_cast<BYTE>(gfx::redOf(c));
        }
    SetBitmapBits(clean, static_cast<DWORD>(bits.size()), bits.data());
    // The previous clean bitmap is deleted before the new one replaces it, so repeated calls do
    // not pile up bitmaps.
    DeleteObject(CleanBitmap);
    CleanBitmap = clean;

    // The table is refilled from index 0 in the order given. Each record is zeroed first, so no
    // fill state from an earlier drawing survives.
    MarkerCount = 0;
    for (const Marker& m : markers) {
        AreaMarker& record = MarkerTable[MarkerCount++];
        record = {};
        record.x = static_cast<std::int16_t>(m.x);
        record.y = static_cast<std::int16_t>(m.y);
        record.number = static_cast<std::int16_t>(m.number);
    }
    // Free fills, the reward block and the zoom are reset, so the new drawing starts unfilled at
    // 100 %.
    FreeFillCount = 0;
    RewardBlocked = 0;
    ZoomPercent = 100;
    RescaleView(RebuildAndRefresh);
    Pump();
}

void CanvasTest::PointAt(int x, int y)
{
    POINT point {x, y};
    ClientToScreen(CanvasWindow, &point);
    world.pointer = point;
}

POINT CanvasTest::PointerInCanvas() const
{
    POINT point = world.pointer;
    ScreenToClient(CanvasWindow, &point);
    return point;
}

void CanvasTest::Click(int x, int y, bool right)
{
    PointAt(x, y);
    TestMouse(CanvasWindow, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, x, y);
    TestMouse(CanvasWindow, right ? WM_RBUTTONUP : WM_LBUTTONUP, x, y);
    Pump();
}

void CanvasTest::ClickPicture(int px, int py, bool right)
{
    // A picture point outside the client rectangle is scrolled towards and then converted again,
    // because scrolling moves where it shows.
    POINT shown = ToDisplay({px, py});
    RECT client;
    GetClientRect(CanvasWindow, &client);
    // A person scrolls to what they cannot see before clicking it.
    if (shown.x < 0 || shown.y < 0 || shown.x >= client.right || shown.y >= client.bottom) {
        ScrollTowards(px, py);
        shown = ToDisplay({px, py});
    }
    Click(shown.x, shown.y, right);
}

void CanvasTest::ScrollTowards(int px, int py)
{
    const POINT shown = ToDisplay({px, py});
    // Thumb positions are absolute: the current offset plus the point's shown offset, less 50 and
    // 30. This leaves the point about 50 pixels right of and 30 below the corner, unless the
    // scroll range stops it. For example, ScrollX 0 and shown.x 700 asks for position 650.
    ScrollCanvas(WM_HSCROLL, SB_THUMBPOSITION, ScrollX + shown.x - 50);
    ScrollCanvas(WM_VSCROLL, SB_THUMBPOSITION, ScrollY + shown.y - 30);
    Pump();
}

void CanvasTest::Command(int id)
{
    SendMessage(MainWindow, WM_COMMAND, static_cast<WPARAM>(id), 0);
    Pump();
}

CanvasTest::Tables CanvasTest::CurrentTables()
{
    // An unfilled record reports colour 0 whatever fillColour holds, so leftover colours in
    // unfilled entries never make two tables differ.
    const auto records = [](const AreaMarker* table, int count) {
        std::vector<Record> out;
        for (int i = 0; i < count; ++i)
            out.push_back({table[i].x, table[i].y, table[i].number, table[i].filled,
                table[i].filled ? table[i].fillColour : 0});
        return out;
    };
    return {records(MarkerTable, MarkerCount), records(FreeFillTable, FreeFillCount)};
}

gfx::Image CanvasTest::Pixels(HBITMAP bitmap)
{
    const gfx::Image* image = TestBitmapImage(bitmap);
    // A bitmap the test platform does not know yields an empty image instead of a crash.
    return image ? *image : gfx::Image();
}

bool CanvasTest::SameImage(const gfx::Image& a, const gfx::Image& b)
{
    // Only width * 4 bytes of each row are compared, so any bytes past the row's pixels never
    // decide the result.
    if (a.width() != b.width() || a.height() != b.height() || a.format() != b.format())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.row(y), b.row(y), static_cast<std::size_t>(a.width()) * 4) != 0)
            return false;
    return true;
}

gfx::Image CanvasTest::AtZoom(const gfx::Image& full, int zoom)
{
    // Each side scales by zoom / 100. For example, 600 x 400 at 50 % gives a 300 x 200 target.
    gfx::Image scaled(gfx::mulDiv(full.width(), zoom, 100), gfx::mulDiv(full.height(), zoom, 100),
        gfx::Format::Colour32);
    gfx::stretchBlackOnWhite(scaled, scaled.bounds(), full, full.bounds());
    return scaled;
}

POINT CanvasTest::OutlinePoint()
{
    const gfx::Image clean = Pixels(CleanBitmap);
    // The scan runs row by row from the top, so the result is the topmost black pixel, and the
    // leftmost within that row. {-1, -1} means the clean picture has no black at all.
    for (int y = 0; y < clean.height(); ++y)
        for (int x = 0; x < clean.width(); ++x)
            if (clean.pixel(x, y) == gfx::Black) return {x, y};
    return {-1, -1};
}
