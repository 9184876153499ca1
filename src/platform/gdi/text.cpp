/*
 * Draws text into a device context for TextOut and DrawText. Each call measures with the context's
 * selected font, places every line from the alignment flags and hands it to paintLine. It then
 * tells FinishDrawing which rectangle may have changed. paintLine narrows the clip, fills the cell
 * with the background colour when the mode is OPAQUE, and copies the glyph mask into the target
 * image pixel by pixel.
 */
#include "platform/gdi/drawing_target.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/host_text.h"
#include "platform/internal/records.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <climits>
#include <cstring>

// Glyphs are rendered without antialiasing into a mask and the mask's pixels
// written in the exact text colour, so text reads back as that colour.
namespace {

struct TextBox {
    int width = 0;
    int height = 0;
    int ascent = 0;
};

TextBox measure(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    return {
        metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent(), metrics.ascent()};
}

// Paints one line with its cell's top-left corner at (left, top), inside limit.
void paintLine(
    DrawingTarget& target, HDC dc, const QString& text, int left, int top, const gfx::Rect& limit)
{
    // A copy, so narrowing its clip leaves the caller's target whole for the next line.
    DrawingTarget limited = target;
    limited.clip = gfx::intersect(target.clip, limit);
    if (limited.clip.empty()) return;
    const QFont font = SelectedQFont(dc);
    const TextBox box = measure(font, text);
    const gfx::Rect cell {left, top, left + box.width, top + box.height};
    if (dc->bkMode == OPAQUE) PaintRect(limited, cell, dc->bkColour);
    if (text.isEmpty()) return;
    // Glyphs may reach beyond their cell (overhangs, accents), so the mask has a margin.
    const int margin = box.height;
    QImage mask(
        box.width + 2 * margin, box.height + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(margin, margin + box.ascent, text);
    }
    gfx::Image& image = *limited.image;
    const int originX = left - margin, originY = top - margin;
    for (int y = 0; y < mask.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            // Only pixels at least half covered are written, and each is clip-checked because the
            // margin reaches outside the cell.
            if (qAlpha(row[x]) >= 128 && limited.clip.contains(originX + x, originY + y))
                image.setPixel(originX + x, originY + y, dc->textColour);
        }
    }
}

QString latin1(const char* text, int length)
{
    return QString::fromLatin1(text, length);
}

} // namespace

BOOL TextOut(HDC dc, int x, int y, const char* text, int length)
{
    if (!IsLiveDeviceContext(dc) || length < 0 || (!text && length > 0)) return FALSE;
    DrawingTarget target;
    if (!OpenDrawingTarget(dc, target)) return TRUE;
    const QString line = latin1(text, length);
    const TextBox box = measure(SelectedQFont(dc), line);
    int left = x, top = y;
    // Masking with TA_CENTER isolates the horizontal alignment; text 50 wide centred on x = 100
    // starts at 75.
    const UINT horizontal = dc->textAlign & TA_CENTER;
    if (horizontal == TA_CENTER)
        left = x - box.width / 2;
    else if (horizontal == TA_RIGHT)
        left = x - box.width;
    const UINT vertical = dc->textAlign & TA_BASELINE;
    if (vertical == TA_BASELINE)
        top = y - box.ascent;
    else if (vertical == TA_BOTTOM)
        top = y - box.height;
    paintLine(target, dc, line, left, top, target.clip);
    // The reported rectangle matches the mask's margin around the cell, since glyphs may have been
    // written there.
    FinishDrawing(target,
        {left - box.height, top - box.height, left + box.width + box.height, top + 2 * box.height});
    return TRUE;
}

int DrawText(HDC dc, const char* text, int length, RECT* rect, UINT format)
{
    if (!IsLiveDeviceContext(dc) || !rect || !text) return 0;
    if (length < 0) length = static_cast<int>(std::strlen(text));
    const QString all = (format & DT_UTF8) ? QString::fromUtf8(text, length) : latin1(text, length);
    const QFont font = SelectedQFont(dc);
    QStringList lines;
    if (format & DT_SINGLELINE) {
        QString flat = all;
        // On one line, carriage returns vanish and line feeds become spaces.
        flat.remove('\r').replace('\n', ' ');
        if (format & DT_PATH_ELLIPSIS)
            flat = QFontMetrics(font).elidedText(flat, Qt::ElideMiddle, rect->right - rect->left);
        lines << flat;
    } else {
        // A trailing line feed leaves an empty last line, which still counts in the returned
        // height.
        lines = QString(all).remove('\r').split('\n');
    }
    // Every line gets the empty string's ascent plus descent, so the height does not depend on
    // which characters a line holds.
    const int lineHeight = measure(font, QString()).height;
    const int totalHeight = lineHeight * static_cast<int>(lines.size());
    DrawingTarget target;
    // Without a target the height is still returned, as if the text had been drawn.
    if (!OpenDrawingTarget(dc, target)) return totalHeight;
    const gfx::Rect r = ToGfxRect(*rect);
    int top = r.top;
    if (format & DT_SINGLELINE) {
        // Vertical placement applies only with DT_SINGLELINE; a 40-high rectangle and a 16-pixel
        // line give top = r.top + 12.
        if (format & DT_VCENTER)
            top = r.top + (r.height() - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            top = r.bottom - lineHeight;
    }
    const gfx::Rect limit
        = (format & DT_NOCLIP) ? gfx::Rect {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2} : r;
    for (const QString& line : lines) {
        const int width = measure(font, line).width;
        int left = r.left;
        if (format & DT_CENTER)
            left = r.left + (r.width() - width) / 2;
        else if (format & DT_RIGHT)
            left = r.right - width;
        paintLine(target, dc, line, left, top, limit);
        top += lineHeight;
    }
    FinishDrawing(target, (format & DT_NOCLIP) ? target.clip : r);
    return totalHeight;
}
