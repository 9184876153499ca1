#include "canvas/show_where.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "document/handles.h"

std::int16_t ShowWhere = 1;

namespace {

constexpr UINT StepMilliseconds = 200;
// On, off, on, and then off for good: two blinks. The blinking ends when the
// step count reaches Steps.
constexpr int Steps = 3;

struct Blinking {
    HBITMAP tint = nullptr; // the tinted block of the picture
    gfx::Rect box; // where the block lies in DisplayBitmap
    int step = 0;
    // What the block was made for: a changed picture or zoom must not show it.
    HBITMAP display = nullptr;
    int zoom = 0;
};
Blinking Current;

bool Running()
{
    return Current.tint != nullptr;
}

bool StillFitsThePicture()
{
    return Current.display == DisplayBitmap && Current.zoom == ZoomPercent
        && EditMode == ModeColouring;
}

void InvalidateBox()
{
    if (!CanvasWindow) return;
    const RECT box {Current.box.left - ScrollX, Current.box.top - ScrollY,
        Current.box.right - ScrollX, Current.box.bottom - ScrollY};
    InvalidateRect(CanvasWindow, &box, FALSE);
}

// A device bitmap holding the image (rows of B, G, R, 0 bytes, as CreateBitmap takes them).
HBITMAP BitmapOf(const gfx::Image& image)
{
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(image.width()) * image.height() * 4);
    std::uint8_t* out = bits.data();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const gfx::Colour c = image.colourRow(y)[x];
            *out++ = static_cast<std::uint8_t>(gfx::blueOf(c));
            *out++ = static_cast<std::uint8_t>(gfx::greenOf(c));
            *out++ = static_cast<std::uint8_t>(gfx::redOf(c));
            *out++ = 0;
        }
    return CreateBitmap(image.width(), image.height(), 1, 32, bits.data());
}

} // namespace

void StartShowWhere(int colour)
{
    EndShowWhere();
    if (!ShowWhere || EditMode != ModeColouring || !CanvasWindow) return;
    if (colour < 0 || colour >= PaletteSize) return;
    const gfx::Image* clean = BitmapPixels(CleanBitmap);
    const gfx::Image* display = BitmapPixels(DisplayBitmap);
    if (!clean || !display) return;

    const std::vector<std::uint8_t> mask = WaitingAreaMask(*clean, colour);
    const WhereTint tint
        = TintOverMask(*display, clean->width(), clean->height(), mask, Palette[colour]);
    if (tint.box.empty()) return;
    HBITMAP bitmap = BitmapOf(tint.pixels);
    if (!bitmap) return; // without memory the child simply goes on colouring
    if (!SetTimer(CanvasWindow, ShowWhereTimerId, StepMilliseconds, nullptr)) {
        DeleteObject(bitmap);
        return;
    }
    Current = {bitmap, tint.box, 0, DisplayBitmap, ZoomPercent};
    InvalidateBox();
}

void EndShowWhere()
{
    if (!Running()) return;
    if (CanvasWindow) KillTimer(CanvasWindow, ShowWhereTimerId);
    // What the tint covered is painted again from the picture itself.
    if (StillFitsThePicture()) InvalidateBox();
    DeleteObject(Current.tint);
    Current = {};
}

bool ShowWhereRunning()
{
    return Running();
}

void ShowWhereTimer()
{
    if (!Running()) {
        KillTimer(CanvasWindow, ShowWhereTimerId);
        return;
    }
    if (++Current.step >= Steps || !StillFitsThePicture()) {
        EndShowWhere();
        return;
    }
    InvalidateBox();
}

void DrawShowWhere(HDC dc)
{
    // Even steps show the tint, odd ones the picture as it is.
    if (!Running() || Current.step % 2 != 0 || !StillFitsThePicture()) return;
    HDC source = CreateCompatibleDC(dc);
    if (!source) return;
    HGDIOBJ previous = SelectObject(source, Current.tint);
    BitBlt(dc, Current.box.left - ScrollX, Current.box.top - ScrollY, Current.box.width(),
        Current.box.height(), source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

bool EndsShowWhere(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return true;
    default: return false;
    }
}
