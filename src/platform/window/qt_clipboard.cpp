/*
 * Moves pictures between the system clipboard and the program's gfx::Image, and hands SVG over as
 * raw text. Reading tries each raster MIME type the clipboard offers, in order, until one decodes.
 * If none does, it falls back to Qt's own image data, but only when no SVG is present, so an
 * SVG-only clipboard never reads as a bitmap. Pixels pass through QImage RGB32, with any
 * transparency flattened onto white. Writing offers both Qt image data and a PNG copy.
 */
#include "platform/window/qt_world.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>

namespace {

const QString SvgType = QStringLiteral("image/svg+xml");

const QMimeData* contents()
{
    // Without a QGuiApplication there is no clipboard to ask, so every query reports nothing
    // there.
    return QGuiApplication::instance() ? QGuiApplication::clipboard()->mimeData() : nullptr;
}

// The raster image formats other programs put there, in their order of
// preference. SVG counts as a metafile picture, never as a bitmap, even where
// Qt could decode it as an image.
QStringList rasterTypes(const QMimeData& data)
{
    QStringList types;
    for (const QString& type : data.formats())
        if (type.startsWith(QLatin1String("image/")) && type != SvgType) types << type;
    return types;
}

// Transparent parts count as white paper, as in a picture opened from a file.
QImage overWhite(const QImage& source)
{
    // Opaque images pass unchanged; an image with alpha is painted over a white RGB32 canvas, so a
    // fully transparent pixel ends up white.
    if (!source.hasAlphaChannel()) return source;
    QImage flat(source.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, source);
    return flat;
}

gfx::Image fromQImage(const QImage& source)
{
    // The conversion after flattening covers opaque sources in other formats, such as indexed or
    // 24-bit, so each scan line holds one QRgb per pixel.
    const QImage rgb = overWhite(source).convertToFormat(QImage::Format_RGB32);
    gfx::Image image(rgb.width(), rgb.height(), gfx::Format::Colour32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        gfx::Colour* out = image.colourRow(y);
        for (int x = 0; x < rgb.width(); ++x)
            out[x] = gfx::rgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
    }
    return image;
}

QImage toQImage(const gfx::Image& image)
{
    QImage out(image.width(), image.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const gfx::Colour c = image.pixel(x, y);
            row[x] = qRgb(gfx::redOf(c), gfx::greenOf(c), gfx::blueOf(c));
        }
    }
    return out;
}

} // namespace

bool QtWorld::clipboardHasImage()
{
    const QMimeData* data = contents();
    if (!data) return false;
    // Qt's generic image data is counted only when SVG is absent, so a clipboard holding SVG alone
    // never reports a bitmap.
    return !rasterTypes(*data).isEmpty() || (data->hasImage() && !data->hasFormat(SvgType));
}

bool QtWorld::clipboardHasSvg()
{
    const QMimeData* data = contents();
    return data && data->hasFormat(SvgType);
}

std::optional<gfx::Image> QtWorld::clipboardImage()
{
    const QMimeData* data = contents();
    if (!data) return std::nullopt;
    // One type the program cannot decode does not hide another it can.
    QImage image;
    for (const QString& type : rasterTypes(*data)) {
        image = QImage::fromData(data->data(type));
        if (!image.isNull()) break;
    }
    // Reached when no raster type is listed or none decoded; the same SVG rule as
    // clipboardHasImage applies.
    if (image.isNull() && data->hasImage() && !data->hasFormat(SvgType))
        image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) return std::nullopt;
    return fromQImage(image);
}

std::optional<std::string> QtWorld::clipboardSvg()
{
    const QMimeData* data = contents();
    if (!data || !data->hasFormat(SvgType)) return std::nullopt;
    // The SVG bytes are returned as they are, with no character-set conversion.
    return data->data(SvgType).toStdString();
}

void QtWorld::setClipboardImage(const gfx::Image& picture)
{
    const QImage image = toQImage(picture);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded into memory through the buffer, and is offered as an explicit image/png
    // type next to Qt's own image data.
    image.save(&buffer, "PNG");
    auto* data = new QMimeData;
    data->setImageData(image);
    data->setData(QStringLiteral("image/png"), png);
    // The clipboard takes ownership of the QMimeData, which is why it is allocated with new and
    // never deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void QtWorld::emptyClipboard()
{
    QGuiApplication::clipboard()->clear();
}
