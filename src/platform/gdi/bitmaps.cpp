#include "platform/gdi/gdi_objects.h"
#include "platform/internal/records.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Colour rows move a 32-bit word at a time, laid out as on a little-endian host.
static_assert(std::endian::native == std::endian::little);

// Colours (R, G, B, 0 in memory) and B, G, R, 0 words differ by their outer bytes.
std::uint32_t swapOuterBytes(std::uint32_t word)
{
    return ((word >> 16) & 0xFF) | (word & 0xFF00) | ((word & 0xFF) << 16);
}

// The CreateBitmap layout: rows padded to 16 bits; colour pixels as B, G, R, 0.
int bitsRowBytes(const gfx::Image& image)
{
    return image.isMono() ? (image.width() + 15) / 16 * 2 : image.width() * 4;
}

long bitsTotal(const gfx::Image& image)
{
    return static_cast<long>(bitsRowBytes(image)) * image.height();
}

void copyRowOut(const gfx::Image& image, int y, std::uint8_t* out, int count)
{
    if (image.isMono()) {
        std::memcpy(out, image.row(y), static_cast<std::size_t>(count));
        return;
    }
    const gfx::Colour* row = image.colourRow(y);
    const int whole = count / 4;
    for (int x = 0; x < whole; ++x) {
        const std::uint32_t word = swapOuterBytes(row[x]);
        std::memcpy(out + 4 * static_cast<std::size_t>(x), &word, 4);
    }
    if (count % 4 != 0) { // a transfer that ends inside a pixel
        const std::uint32_t word = swapOuterBytes(row[whole]);
        std::memcpy(
            out + 4 * static_cast<std::size_t>(whole), &word, static_cast<std::size_t>(count % 4));
    }
}

void copyRowIn(gfx::Image& image, int y, const std::uint8_t* in, int count)
{
    if (image.isMono()) {
        std::memcpy(image.row(y), in, static_cast<std::size_t>(count));
        return;
    }
    gfx::Colour* row = image.colourRow(y);
    for (int x = 0; x < count / 4; ++x) {
        std::uint32_t word;
        std::memcpy(&word, in + 4 * static_cast<std::size_t>(x), 4);
        row[x] = swapOuterBytes(word);
    }
}

// Transfers up to count bytes of whole or partial rows; returns the bytes moved.
template<typename RowCopy> long transferBits(const gfx::Image& image, long count, RowCopy copyRow)
{
    const long rowBytes = bitsRowBytes(image);
    const long total = std::min(count, bitsTotal(image));
    long done = 0;
    for (int y = 0; y < image.height() && done < total; ++y) {
        const long chunk = std::min(rowBytes, total - done);
        copyRow(y, done, static_cast<int>(chunk));
        done += chunk;
    }
    return done;
}

} // namespace

// Monochrome when the context still holds its initial bitmap (or another
// monochrome one); colour for window and screen contexts.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height)
{
    if (!IsLiveDeviceContext(dc)) return nullptr;
    const bool mono = dc->kind == DcKind::Memory && dc->bitmap && dc->bitmap->image.isMono();
    return NewBitmap(width, height, mono ? gfx::Format::Mono1 : gfx::Format::Colour32);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    const bool mono = planes * bitsPerPixel == 1;
    if (bits && !mono && !(planes == 1 && bitsPerPixel == 32))
        return nullptr; // initial bits only in the layouts GetBitmapBits gives
    // Colour bits given cover every pixel, so the new pixels need not be cleared first.
    HBITMAP bitmap = mono || !bits
        ? NewBitmap(width, height, mono ? gfx::Format::Mono1 : gfx::Format::Colour32)
        : NewUnfilledBitmap(width, height);
    if (bitmap && bits) SetBitmapBits(bitmap, static_cast<DWORD>(bitsTotal(bitmap->image)), bits);
    return bitmap;
}

HBITMAP CreateBitmapIndirect(const BITMAP* description)
{
    if (!description) return nullptr;
    return CreateBitmap(description->bmWidth, description->bmHeight, description->bmPlanes,
        description->bmBitsPixel, description->bmBits);
}

LONG GetBitmapBits(HBITMAP bitmap, LONG count, void* bits)
{
    const GdiObject* object = LiveGdiObject(bitmap, GdiKind::Bitmap);
    if (!object || !bits || count <= 0) return 0;
    auto* out = static_cast<std::uint8_t*>(bits);
    return transferBits(object->image, count,
        [&](int y, long offset, int chunk) { copyRowOut(object->image, y, out + offset, chunk); });
}

LONG SetBitmapBits(HBITMAP bitmap, DWORD count, const void* bits)
{
    GdiObject* object = LiveGdiObject(bitmap, GdiKind::Bitmap);
    if (!object || !bits || count == 0) return 0;
    const auto* in = static_cast<const std::uint8_t*>(bits);
    const long limit = static_cast<long>(std::min<DWORD>(count, 0x7FFFFFFF));
    return transferBits(object->image, limit,
        [&](int y, long offset, int chunk) { copyRowIn(object->image, y, in + offset, chunk); });
}

const gfx::Image* BitmapPixels(HBITMAP bitmap)
{
    const GdiObject* object = LiveGdiObject(bitmap, GdiKind::Bitmap);
    return object ? &object->image : nullptr;
}
