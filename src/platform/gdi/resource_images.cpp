/*
 * Turns BMP bytes and bundled Qt resources into bitmaps and icons, and draws icons onto device
 * contexts. BitmapFromBmpBytes checks the file header, DIB header, colour table and pixel offset
 * against the byte count before decoding, then copies the decoded image into a new bitmap.
 * LoadBitmap feeds it the bytes of a numbered resource. Icons are read from PNG resources into
 * ARGB32 images and cached by name, and DrawIcon blends them over the target pixel by pixel.
 */
#include "graphics/raster.h"
#include "platform/gdi/bmp_loading.h"
#include "platform/gdi/dib_checks.h"
#include "platform/gdi/drawing_target.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/icon_record.h"
#include "platform/resources.h"

#include <QFile>

#include <map>
#include <memory>

namespace {

std::uint32_t readU32(const std::uint8_t* p)
{
    // Little-endian, as BMP header fields are stored: the bytes 01 02 03 04 give 0x04030201.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
        | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool isBlackAndWhiteTable(const std::uint8_t* table, std::size_t colours)
{
    // Only a two-entry table can qualify; each entry is stored as B, G, R and a spare byte, hence
    // the reversed indices.
    if (colours != 2) return false;
    const auto rgbOf
        = [&](std::size_t i) { return gfx::rgb(table[4 * i + 2], table[4 * i + 1], table[4 * i]); };
    const gfx::Colour a = rgbOf(0), b = rgbOf(1);
    // Either order counts, so a table listing white before black is still treated as black and
    // white.
    return (a == gfx::Black && b == gfx::White) || (a == gfx::White && b == gfx::Black);
}

QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    // An unreadable resource gives an empty array, which BitmapFromBmpBytes rejects by its size
    // test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

HBITMAP BitmapFromBmpBytes(const std::uint8_t* data, std::size_t size)
{
    if (!data || size < gfx::FileHeaderSize + gfx::InfoHeaderSize || data[0] != 'B'
        || data[1] != 'M')
        return nullptr;
    const std::uint8_t* headerBytes = data + gfx::FileHeaderSize;
    const gfx::DibHeader header = gfx::readDibHeader(headerBytes);
    // The header must be plausible and must fit inside the data before any offset is derived from
    // its size.
    if (!PlausibleDibHeader(header) || gfx::FileHeaderSize + header.size > size) return nullptr;
    const std::size_t colours = DibColourCount(header);
    const std::size_t tableOffset = gfx::FileHeaderSize + header.size;
    // Each colour table entry is four bytes, and the whole table must lie within the data.
    if (tableOffset + 4 * colours > size) return nullptr;
    // Offset 10 of the file header is the declared start of the pixel bits; zero means they follow
    // the colour table directly.
    const std::uint32_t declaredOffset = readU32(data + 10);
    const std::size_t bitsOffset = declaredOffset != 0 ? declaredOffset : tableOffset + 4 * colours;
    // The bits must start inside the data; dibToImage is given only the bytes that remain from
    // there.
    if (bitsOffset >= size) return nullptr;
    gfx::Image decoded;
    if (!gfx::dibToImage(
            header, data + tableOffset, colours, data + bitsOffset, size - bitsOffset, decoded))
        return nullptr;
    // Only one-bit pictures whose table is exactly black and white become monochrome bitmaps;
    // other one-bit tables keep their colours in a 32-bit bitmap.
    const bool mono = header.bitCount == 1 && isBlackAndWhiteTable(data + tableOffset, colours);
    HBITMAP bitmap = NewBitmap(
        decoded.width(), decoded.height(), mono ? gfx::Format::Mono1 : gfx::Format::Colour32);
    // When NewBitmap fails, null is returned without copying.
    if (bitmap) gfx::blit(bitmap->image, 0, 0, decoded.width(), decoded.height(), decoded, 0, 0);
    return bitmap;
}

HBITMAP LoadBitmap(HINSTANCE, int id)
{
    const QByteArray bytes = resourceBytes(QStringLiteral(":/bitmaps/%1.bmp").arg(id));
    return BitmapFromBmpBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
        static_cast<std::size_t>(bytes.size()));
}

namespace {

// Icons are shared and live for the whole run, as the old platform's did.
HICON iconFromResource(const QString& name, int id)
{
    // Entries are never erased, so each returned handle stays valid for the whole run and repeated
    // loads of one name return the same handle.
    static std::map<QString, std::unique_ptr<IconRecord>> icons;
    if (const auto found = icons.find(name); found != icons.end()) return found->second.get();
    QImage image(QStringLiteral(":/icons/%1.png").arg(name));
    // A missing or undecodable resource is not cached, so later calls try to load it again.
    if (image.isNull()) return nullptr;
    auto icon = std::make_unique<IconRecord>();
    icon->id = id;
    // Converted once to ARGB32, which DrawIcon reads as QRgb rows with their alpha.
    icon->image = image.convertToFormat(QImage::Format_ARGB32);
    return icons.emplace(name, std::move(icon)).first->second.get();
}

} // namespace

HICON LoadIcon(HINSTANCE, int id)
{
    return iconFromResource(QString::number(id), id);
}

HICON LoadIcon(HINSTANCE, const char* name)
{
    // Names are lower-cased, so lookups ignore case; a name made of digits shares its cache entry
    // with the numeric id of the same value.
    return name && *name ? iconFromResource(QString::fromLatin1(name).toLower(), 0) : nullptr;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon)
{
    DrawingTarget target;
    if (!icon || icon->image.isNull() || !OpenDrawingTarget(dc, target)) return FALSE;
    const QImage& image = icon->image;
    gfx::Image& dest = *target.image;
    for (int iy = 0; iy < image.height(); ++iy) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(iy));
        for (int ix = 0; ix < image.width(); ++ix) {
            const int alpha = qAlpha(row[ix]);
            // Fully transparent pixels are skipped, and the clip test on every pixel keeps writes
            // inside the target.
            if (alpha == 0 || !target.clip.contains(x + ix, y + iy)) continue;
            const gfx::Colour under = dest.pixel(x + ix, y + iy);
            const auto mix = [&](int over, int base) {
                // A rounded blend: with alpha 128, over 255 and base 0 it gives (32640 + 0 + 127)
                // / 255 = 128.
                return (over * alpha + base * (255 - alpha) + 127) / 255;
            };
            dest.setPixel(x + ix, y + iy,
                gfx::rgb(mix(qRed(row[ix]), gfx::redOf(under)),
                    mix(qGreen(row[ix]), gfx::greenOf(under)),
                    mix(qBlue(row[ix]), gfx::blueOf(under))));
        }
    }
    // The icon's full rectangle is reported, including parts that were clipped.
    FinishDrawing(target, {x, y, x + image.width(), y + image.height()});
    return TRUE;
}
