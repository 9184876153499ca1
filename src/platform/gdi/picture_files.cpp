#include "graphics/line_art.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/rows_as_decoded.h"
#include "platform/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

bool IsSvg(const QByteArray& format)
{
    return format == "svg" || format == "svgz";
}

// Whether the SVG's outer element gives both a width and a height (not in
// percent, which asks the viewer for a size); compressed SVG is taken at its word.
bool SvgHasOwnSize(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    if (!reader.isStartElement()) return true;
    const QXmlStreamAttributes attributes = reader.attributes();
    const auto given = [&](const char* name) {
        const QString value = attributes.value(QLatin1String(name)).toString().trimmed();
        return !value.isEmpty() && !value.endsWith('%');
    };
    return given("width") && given("height");
}

QSize FittedToLongerSide(QSize size)
{
    if (size.isEmpty()) return {SvgLongerSide, SvgLongerSide};
    const double scale = static_cast<double>(SvgLongerSide) / std::max(size.width(), size.height());
    return {std::max(1, static_cast<int>(std::lround(size.width() * scale))),
        std::max(1, static_cast<int>(std::lround(size.height() * scale)))};
}

bool TooLarge(QSize size)
{
    return size.width() > MaxPictureSide || size.height() > MaxPictureSide
        || static_cast<long long>(size.width()) * size.height() > MaxPicturePixels;
}

// The layouts the cleaning reads directly; anything else is converted once.
gfx::SourceLayout LayoutFor(QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Grayscale8: return gfx::SourceLayout::Grey8;
    case QImage::Format_RGB32: return gfx::SourceLayout::Rgb32;
    case QImage::Format_ARGB32: return gfx::SourceLayout::Argb32;
    default: break;
    }
    if (image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_ARGB32);
        return gfx::SourceLayout::Argb32;
    }
    image.convertTo(QImage::Format_RGB32);
    return gfx::SourceLayout::Rgb32;
}

bool DecodedInto(const QImage& image, HBITMAP bitmap)
{
    return bitmap && image.constBits() == bitmap->image.bytes();
}

} // namespace

HBITMAP LoadLineArtPicture(const char* path, PictureReadResult& result)
{
    result = PictureReadResult::CannotOpen;
    if (!path) return nullptr;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    // Read whole, so the SVG test and the reader see the same bytes.
    QByteArray bytes = file.readAll();
    file.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true); // photographs turned as their camera says
    result = PictureReadResult::NotPicture;
    const QByteArray format = reader.format();
    if (format.isEmpty()) return nullptr;
    QSize size = reader.size();
    if (IsSvg(format) && !SvgHasOwnSize(bytes)) {
        size = FittedToLongerSide(size);
        reader.setScaledSize(size);
    }
    if (size.isValid() && TooLarge(size)) {
        result = PictureReadResult::TooLarge;
        return nullptr;
    }

    // Colour pictures are decoded straight into the new bitmap and cleaned
    // where they lie: the decoder's own image would be as large again, and
    // fresh memory is slow to touch. A JPEG's rows are taken as they are
    // decoded, while still in the cache.
    HBITMAP bitmap = nullptr;
    QImage image;
    std::optional<gfx::LineArtCleaning> cleaning;
    std::optional<RowsAsDecoded> decoding;
    const QImage::Format decoded = reader.imageFormat();
    if (size.isValid() && (decoded == QImage::Format_RGB32 || decoded == QImage::Format_ARGB32)) {
        bitmap = NewUnfilledBitmap(size.width(), size.height());
        if (bitmap)
            image = QImage(bitmap->image.bytes(), size.width(), size.height(),
                static_cast<qsizetype>(bitmap->image.stride()), decoded);
        if (bitmap && format == "jpeg" && decoded == QImage::Format_RGB32
            && reader.transformation() == QImageIOHandler::TransformationNone) {
            cleaning.emplace(bitmap->image);
            decoding.emplace(bytes, bitmap->image, *cleaning);
            reader.setDevice(&*decoding);
            reader.setFormat(format);
        }
    }
    const bool read = reader.read(&image);
    const bool cleaned = decoding && read && DecodedInto(image, bitmap) && decoding->takeTheRest();
    // Whatever still takes rows stops before the bitmap can go.
    reader.setDevice(nullptr);
    decoding.reset();
    if (!read || TooLarge(image.size())) {
        image = QImage();
        DeleteObject(bitmap);
        result = read ? PictureReadResult::TooLarge : PictureReadResult::NotPicture;
        return nullptr;
    }
    if (cleaned) {
        cleaning->finish();
        result = PictureReadResult::Ok;
        return bitmap;
    }
    if (cleaning && DecodedInto(image, bitmap)) {
        // Taking the rows failed for want of memory.
        image = QImage();
        DeleteObject(bitmap);
        result = PictureReadResult::TooLarge;
        return nullptr;
    }
    // The reader made an image of its own (another format, or turned).
    if (!DecodedInto(image, bitmap)) {
        DeleteObject(bitmap);
        bitmap = NewUnfilledBitmap(image.width(), image.height());
        if (!bitmap) {
            result = PictureReadResult::TooLarge;
            return nullptr;
        }
    }
    const gfx::SourceLayout layout = LayoutFor(image);
    const gfx::SourceRows rows {image.constBits(), static_cast<std::size_t>(image.bytesPerLine()),
        image.width(), image.height(), layout};
    gfx::cleanLineArt(rows, bitmap->image);
    result = PictureReadResult::Ok;
    return bitmap;
}

BOOL MakeLineArt(HBITMAP bitmap)
{
    GdiObject* object = LiveGdiObject(bitmap, GdiKind::Bitmap);
    if (!object || object->stock || object->image.format() != gfx::Format::Colour32) return FALSE;
    gfx::Image& image = object->image;
    const gfx::SourceRows rows {
        image.bytes(), image.stride(), image.width(), image.height(), gfx::SourceLayout::Colour32};
    gfx::cleanLineArt(rows, image);
    return TRUE;
}

bool IsKnownPicture(const char* path)
{
    if (!path) return false;
    // The same question LoadLineArtPicture asks of the bytes it has read.
    QImageReader reader(QString::fromLocal8Bit(path));
    reader.setDecideFormatFromContent(true);
    return !reader.format().isEmpty();
}
