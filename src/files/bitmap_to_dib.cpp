/*
 * Converts a device bitmap into one packed DIB block: the header, the colour table and the image
 * bytes. The first GetDIBits call passes no bits, so it fills in the header and the table. The
 * block is then grown to hold the image, and a second call copies the rows. Every failure returns
 * an empty block.
 */
#include "files/files.h"

#include <cstring>
#include <new>

DibBlock BitmapToDib(HBITMAP picture)
{
    if (!picture) return {};
    BITMAP description;
    if (!GetObject(picture, sizeof description, &description)) return {};
    BITMAPINFOHEADER header;
    header.biWidth = description.bmWidth;
    header.biHeight = description.bmHeight;
    header.biPlanes = 1;
    // The DIB depth is planes times bits per pixel.
    header.biBitCount = static_cast<WORD>(description.bmPlanes * description.bmBitsPixel);
    header.biCompression = BI_RGB;

    HDC screen = GetDC(nullptr);
    // Room for the largest colour table: the first call may fill one in.
    DibBlock block(sizeof header + 256 * sizeof(RGBQUAD), 0);
    std::memcpy(block.data(), &header, sizeof header);
    auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
    GetDIBits(
        screen, picture, 0, static_cast<UINT>(description.bmHeight), nullptr, info, DIB_RGB_COLORS);
    BITMAPINFOHEADER& filled = info->bmiHeader;
    // When the size is left at 0, it is computed from rows padded to 32 bits. For example, a width
    // of 101 at 24 bits gives 2424 bits, rounded up to 2432, which is 304 bytes per row.
    if (filled.biSizeImage == 0)
        filled.biSizeImage = static_cast<DWORD>(
            ((filled.biWidth * filled.biBitCount + 31) & ~31) / 8 * filled.biHeight);
    const std::size_t tableBytes = ColourTableSize(block.data());
    const std::size_t imageAt = sizeof header + tableBytes;
    const std::size_t imageBytes = filled.biSizeImage;
    try {
        block.resize(imageAt + imageBytes);
    } catch (const std::bad_alloc&) {
        ReleaseDC(nullptr, screen);
        return {};
    }
    // The resize may have moved the buffer, so the header pointer is taken again.
    info = reinterpret_cast<BITMAPINFO*>(block.data());
    const int rows = GetDIBits(screen, picture, 0, static_cast<UINT>(description.bmHeight),
        block.data() + imageAt, info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // Zero rows copied means the conversion failed, and no partial block is returned.
    if (rows == 0) return {};
    return block;
}
