#include "graphics/line_art.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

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

QImage ReadPicture(const char* path, PictureReadResult& result)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        result = PictureReadResult::CannotOpen;
        return {};
    }
    // Read whole, so the SVG test and the reader see the same bytes.
    QByteArray bytes = file.readAll();
    file.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true); // photographs turned as their camera says
    result = PictureReadResult::NotPicture;
    const QByteArray format = reader.format();
    if (format.isEmpty()) return {};
    QSize size = reader.size();
    if (IsSvg(format) && !SvgHasOwnSize(bytes)) {
        size = FittedToLongerSide(size);
        reader.setScaledSize(size);
    }
    if (size.isValid() && TooLarge(size)) {
        result = PictureReadResult::TooLarge;
        return {};
    }
    QImage image = reader.read();
    if (image.isNull()) return {};
    if (TooLarge(image.size())) {
        result = PictureReadResult::TooLarge;
        return {};
    }
    result = PictureReadResult::Ok;
    return image;
}

// The three layouts the cleaning reads directly; anything else is converted once.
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

} // namespace

HBITMAP LoadLineArtPicture(const char* path, PictureReadResult& result)
{
    result = PictureReadResult::CannotOpen;
    if (!path) return nullptr;
    QImage image = ReadPicture(path, result);
    if (result != PictureReadResult::Ok) return nullptr;
    const gfx::SourceLayout layout = LayoutFor(image);
    // The cleaning writes every pixel.
    HBITMAP bitmap = NewUnfilledBitmap(image.width(), image.height());
    if (!bitmap) {
        result = PictureReadResult::TooLarge;
        return nullptr;
    }
    const gfx::SourceRows rows {image.constBits(), static_cast<std::size_t>(image.bytesPerLine()),
        image.width(), image.height(), layout};
    gfx::cleanLineArt(rows, bitmap->image);
    return bitmap;
}
