#include "graphics/dib.h"
#include "graphics/mono_bits.h"
#include "graphics/raster.h"
#include "platform/gdi/dib_checks.h"
#include "platform/gdi/gdi_objects.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The rows a transfer touches: [first, first + count) counted from the bottom.
int scanCount(int height, UINT startScan, UINT scanLines)
{
    if (startScan >= static_cast<UINT>(height)) return 0;
    return static_cast<int>(std::min<UINT>(scanLines, static_cast<UINT>(height) - startScan));
}

void writeMonoTable(BITMAPINFO* info)
{
    RGBQUAD* table = info->bmiColors;
    table[0] = RGBQUAD {0, 0, 0, 0};
    table[1] = RGBQUAD {255, 255, 255, 0};
}

// One bottom-up 1-bit row of image row y: 1 = white, as the colour table says.
void writeMonoRow(const gfx::Image& image, int y, std::uint8_t* out, std::size_t rowBytes)
{
    std::memset(out, 0, rowBytes);
    for (int x = 0; x < image.width(); ++x) {
        const bool white = image.isMono() ? gfx::mono::bit(image.row(y), x)
                                          : gfx::monoBitOf(image.colourRow(y)[x]);
        gfx::mono::setBit(out, x, white);
    }
}

} // namespace

// Colour bitmaps are given as 24-bit rows (a request for 16 or 32 bits is
// answered with 24 and the header says so); any bitmap can be given as 1-bit rows.
int GetDIBits(
    HDC, HBITMAP bitmap, UINT startScan, UINT scanLines, void* bits, BITMAPINFO* info, UINT)
{
    const GdiObject* object = LiveGdiObject(bitmap, GdiKind::Bitmap);
    if (!object || !info) return 0;
    BITMAPINFOHEADER& header = info->bmiHeader;
    const WORD asked = header.biBitCount;
    if (asked == 4 || asked == 8) return 0; // no palette is kept for device bitmaps
    const gfx::Image& image = object->image;
    const int bitCount = asked == 1 ? 1 : 24;
    const std::size_t rowBytes = gfx::dibRowBytes(image.width(), bitCount);
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = image.width();
    header.biHeight = image.height();
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitCount);
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(rowBytes * static_cast<std::size_t>(image.height()));
    if (bitCount == 1) writeMonoTable(info);
    if (!bits) return image.height();

    const int count = scanCount(image.height(), startScan, scanLines);
    auto* out = static_cast<std::uint8_t*>(bits);
    if (bitCount == 1) {
        for (int i = 0; i < count; ++i) {
            const int dibRow = static_cast<int>(startScan) + i;
            writeMonoRow(image, image.height() - 1 - dibRow, out + rowBytes * i, rowBytes);
        }
        return count;
    }
    if (startScan == 0 && count == image.height()) {
        gfx::imageToDib24(image, out);
        return count;
    }
    std::vector<std::uint8_t> all(header.biSizeImage);
    gfx::imageToDib24(image, all.data());
    std::memcpy(out, all.data() + rowBytes * startScan, rowBytes * static_cast<std::size_t>(count));
    return count;
}

// The header is read from its bytes, so a caller's larger header (with the
// colour table after it) works; sizes and depths we cannot trust give 0. The
// bits are trusted to hold biSizeImage bytes when the header gives it (for
// encoded rows it must), and never more than the rows asked for: rows they do
// not hold are not transferred.
int SetDIBits(HDC, HBITMAP bitmap, UINT startScan, UINT scanLines, const void* bits,
    const BITMAPINFO* info, UINT)
{
    GdiObject* object = LiveGdiObject(bitmap, GdiKind::Bitmap);
    if (!object || !info || !bits) return 0;
    const auto* headerBytes = reinterpret_cast<const std::uint8_t*>(info);
    const gfx::DibHeader header = gfx::readDibHeader(headerBytes);
    if (!PlausibleDibHeader(header)) return 0;
    const int height = std::abs(header.height);
    int count = scanCount(height, startScan, scanLines);
    if (count == 0) return 0;
    const auto* rowBytes = static_cast<const std::uint8_t*>(bits);
    gfx::Image decoded;
    int firstRow = 0; // of `decoded`, top-down
    if (header.compression != gfx::Uncompressed) {
        // Encoded rows run from the bottom of the whole picture; the scans asked for are cut out.
        if (header.sizeImage == 0) return 0;
        if (!gfx::dibToImage(header, headerBytes + header.size, DibColourCount(header), rowBytes,
                header.sizeImage, decoded))
            return 0;
        firstRow = height - static_cast<int>(startScan) - count;
    } else {
        const std::size_t stride = gfx::dibRowBytes(header.width, header.bitCount);
        if (header.sizeImage != 0)
            count = std::min<int>(count, static_cast<int>(header.sizeImage / stride));
        if (count == 0) return 0;
        gfx::DibHeader rows = header;
        rows.height = header.height < 0 ? -count : count;
        if (!gfx::dibToImage(rows, headerBytes + header.size, DibColourCount(header), rowBytes,
                stride * static_cast<std::size_t>(count), decoded))
            return 0;
    }
    // Bottom-up scans are counted from the bottom row of the DIB.
    const int top = header.height < 0 ? static_cast<int>(startScan)
                                      : height - static_cast<int>(startScan) - count;
    gfx::blit(object->image, 0, top, decoded.width(), count, decoded, 0, firstRow);
    return count;
}
