/*
 * Works out the extents a CF_METAFILEPICT gets for an SVG document, from its root element alone.
 * The first start element must be svg, or the extents stay 0, meaning no size. When width and
 * height both parse they give a size in 0.01 mm, which is positive only if both use absolute
 * units. Failing that, the viewBox's width and height, read as 96-per-inch pixels, give a
 * negative, proportions-only size. storeExtents then shrinks the pair to fit the 16-bit fields.
 */
#include "platform/gdi/metafile_record.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// 25.4 mm to the inch, in hundredths.
constexpr double HundredthsPerInch = 2540.0;

struct Length {
    double hundredthsOfMm = 0;
    bool absolute = false;
};

// A width or height attribute in 0.01 mm; nothing for percentages, zero or nonsense.
std::optional<Length> parseLength(const QString& text)
{
    // An unsigned decimal, optionally with an exponent, then letters or %; a leading minus sign
    // fails to match.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\s*([a-zA-Z%]*)\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2).toLower();
    if (!(value > 0) || !std::isfinite(value)) return std::nullopt;
    if (unit == "mm") return Length {value * 100, true};
    if (unit == "cm") return Length {value * 1000, true};
    if (unit == "in") return Length {value * HundredthsPerInch, true};
    if (unit == "pt") return Length {value * HundredthsPerInch / 72, true};
    if (unit == "pc") return Length {value * HundredthsPerInch / 6, true};
    // Unitless and px lengths count 96 to the inch and are not absolute: 96px gives 2540 but makes
    // the extents negative.
    if (unit.isEmpty() || unit == "px") return Length {value * HundredthsPerInch / 96, false};
    return std::nullopt;
}

// The viewBox's width and height as pixels at 96 per inch, in 0.01 mm.
std::optional<std::pair<double, double>> viewBoxSize(const QString& text)
{
    const QStringList parts
        = text.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (parts.size() != 4) return std::nullopt;
    const double width = parts[2].toDouble();
    const double height = parts[3].toDouble();
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height))
        return std::nullopt;
    return std::pair {width * HundredthsPerInch / 96, height * HundredthsPerInch / 96};
}

// Both magnitudes within 1..32767, proportions kept.
void storeExtents(METAFILEPICT& picture, double width, double height, int sign)
{
    // Only ever shrinks: 50000 by 10000 scales by 0.65534 to 32767 by 6553.
    const double scale = std::min(1.0, 32767.0 / std::max(width, height));
    const auto fit = [&](double v) {
        // At least 1, so a tiny side never turns into 0, which would mean no size.
        return static_cast<std::int16_t>(sign * std::clamp(std::lround(v * scale), 1L, 32767L));
    };
    picture.xExt = fit(width);
    picture.yExt = fit(height);
}

} // namespace

METAFILEPICT SvgPictureExtents(const std::string& svg)
{
    METAFILEPICT picture;
    picture.mm = MM_ANISOTROPIC;
    QXmlStreamReader reader(QByteArray::fromStdString(svg));
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    if (!reader.isStartElement() || reader.name() != QLatin1String("svg")) return picture;
    const QXmlStreamAttributes attributes = reader.attributes();
    const auto width = parseLength(attributes.value("width").toString());
    const auto height = parseLength(attributes.value("height").toString());
    if (width && height) {
        const bool absolute = width->absolute && height->absolute;
        storeExtents(picture, width->hundredthsOfMm, height->hundredthsOfMm, absolute ? 1 : -1);
    } else if (const auto box = viewBoxSize(attributes.value("viewBox").toString())) {
        storeExtents(picture, box->first, box->second, -1);
    }
    return picture;
}
