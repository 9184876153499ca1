/*
 * Turns logical font descriptions into Qt fonts and answers text metric queries from them.
 * CreateFont packs its arguments into a LOGFONT. CreateFontIndirect stores a copy with a
 * terminated face name, together with the QFont built by QFontFromLogFont, so the Qt font is
 * computed once per handle. Measuring calls take the font selected in a context through
 * SelectedQFont, which falls back to the stock system font, and read Qt's metrics from it.
 */
#include "platform/gdi/fonts.h"

#include "platform/gdi/gdi_objects.h"
#include "platform/internal/records.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <cstring>

namespace {

constexpr int DefaultHeight = 16;
constexpr int MaxHeight = 1000;
const char* const SansFace = "DejaVu Sans";

QString storedFace(const LOGFONT& font)
{
    // The face is read only up to LF_FACESIZE bytes, so a name without a terminator does not run
    // past the array. Surrounding blanks are dropped before any comparison.
    return QString::fromLatin1(
        font.lfFaceName, static_cast<int>(strnlen(font.lfFaceName, LF_FACESIZE)))
        .trimmed();
}

bool isSystemFace(const LOGFONT& font)
{
    return storedFace(font).compare("SYSTEM", Qt::CaseInsensitive) == 0;
}

QString faceOf(const LOGFONT& font)
{
    const QString face = storedFace(font);
    if (face.isEmpty() || isSystemFace(font)) return SansFace;
    return face;
}

// The old system font was a bold face whatever weight was asked of it;
// drawings that name it expect numbers that thick.
int weightOf(const LOGFONT& font)
{
    // A zero or negative weight means normal, and larger values are capped at 1000. The system
    // face asked for at 400 is raised to FW_BOLD.
    const int weight = font.lfWeight <= 0 ? FW_NORMAL : std::min(font.lfWeight, 1000);
    return isSystemFace(font) ? std::max(weight, FW_BOLD) : weight;
}

QFont withPixelSize(QFont font, int pixels)
{
    // Qt needs a positive pixel size, so anything below 1 becomes 1.
    font.setPixelSize(std::max(1, pixels));
    return font;
}

} // namespace

QFont QFontFromLogFont(const LOGFONT& logFont)
{
    QFont font(faceOf(logFont));
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setWeight(static_cast<QFont::Weight>(weightOf(logFont)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    // Clamping bounds the fitting loop below and keeps the negation of a negative height from
    // overflowing.
    const int height = std::clamp(logFont.lfHeight, -MaxHeight, MaxHeight);
    if (height < 0) return withPixelSize(font, -height);
    const int cell = height == 0 ? DefaultHeight : height;
    // A cell height: the largest pixel size whose ascent plus descent fits the cell.
    int pixels = cell;
    // The loop steps down one pixel at a time from the cell height. With a cell of 16, if size 16
    // gives ascent plus descent of 19, it tries 15, then 14, and so on until the sum is at most
    // 16. If nothing fits, it stops at 1.
    while (pixels > 1) {
        const QFontMetrics metrics(withPixelSize(font, pixels));
        if (metrics.ascent() + metrics.descent() <= cell) break;
        --pixels;
    }
    return withPixelSize(font, pixels);
}

QFont SelectedQFont(HDC dc)
{
    const GdiObject* font = LiveGdiObject(dc->font, GdiKind::Font);
    // dc is dereferenced without a check, so callers first confirm it is live, as GetTextMetrics
    // and GetTextExtentPoint do.
    if (!font) font = StockSystemFont();
    return font->font;
}

HFONT CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont) return nullptr;
    auto font = std::make_unique<GdiObject>();
    font->kind = GdiKind::Font;
    font->logFont = *logFont;
    // Forcing the last byte to a terminator keeps any face name within the array for storedFace
    // and GetObject.
    font->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    font->font = QFontFromLogFont(font->logFont);
    return AdoptGdiObject(std::move(font));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
    BYTE quality, BYTE pitchAndFamily, const char* face)
{
    LOGFONT logFont;
    logFont.lfHeight = height;
    logFont.lfWidth = width;
    logFont.lfEscapement = escapement;
    logFont.lfOrientation = orientation;
    logFont.lfWeight = weight;
    logFont.lfItalic = italic;
    logFont.lfUnderline = underline;
    logFont.lfStrikeOut = strikeOut;
    logFont.lfCharSet = charSet;
    logFont.lfOutPrecision = outPrecision;
    logFont.lfClipPrecision = clipPrecision;
    logFont.lfQuality = quality;
    logFont.lfPitchAndFamily = pitchAndFamily;
    if (face) std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&logFont);
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics)
{
    if (!IsLiveDeviceContext(dc) || !metrics) return FALSE;
    const QFont font = SelectedQFont(dc);
    const QFontMetrics qt(font);
    metrics->tmAscent = qt.ascent();
    metrics->tmDescent = qt.descent();
    metrics->tmHeight = qt.ascent() + qt.descent();
    // Internal leading is the part of the cell above the character height. With ascent 13, descent
    // 3 and pixel size 14, the height is 16 and the leading is 2. A negative difference is
    // reported as 0.
    metrics->tmInternalLeading = std::max(0, metrics->tmHeight - font.pixelSize());
    metrics->tmExternalLeading = std::max(0, qt.leading());
    metrics->tmAveCharWidth = qt.averageCharWidth();
    metrics->tmMaxCharWidth = qt.maxWidth();
    metrics->tmWeight = font.weight();
    return TRUE;
}

BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size)
{
    // Null text is allowed only with length 0, which measures the empty string at width 0 but
    // still gives the line height.
    if (!IsLiveDeviceContext(dc) || !size || (!text && length > 0) || length < 0) return FALSE;
    const QFontMetrics qt(SelectedQFont(dc));
    size->cx = qt.horizontalAdvance(QString::fromLatin1(text, length));
    size->cy = qt.ascent() + qt.descent();
    return TRUE;
}
