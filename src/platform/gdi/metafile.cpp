/*
 * Plays metafiles held as SVG into colour drawing targets, and keeps the per-context mapping state
 * that decides where they land. PlayMetaFile renders the SVG through Qt over a copy of the target
 * pixels and writes the result back. SetMapMode, SetViewportExt, SaveDC and RestoreDC change or
 * stack the mode and viewport extent that pictureRect reads. LPtoDP leaves the points as they are
 * and only reports whether the call was valid.
 */
#include "platform/gdi/drawing_target.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/metafile_record.h"
#include "platform/internal/records.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace {

bool scalable(int mode)
{
    return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC;
}

// Where the picture lands: the viewport extent in the scalable modes (isotropic
// centred at its own proportions), its own size otherwise.
QRectF pictureRect(const DeviceContext& dc, const QSvgRenderer& renderer)
{
    // The renderer's default size is the picture's own size, and the view box size stands in when
    // that size is invalid.
    const QSizeF own = renderer.defaultSize().isValid() ? QSizeF(renderer.defaultSize())
                                                        : renderer.viewBoxF().size();
    if (!scalable(dc.mapMode)) return {QPointF(0, 0), own};
    // The signs of the extent are dropped, so a negative extent does not flip or move the picture.
    const QSizeF extent(std::abs(dc.viewportExt.cx), std::abs(dc.viewportExt.cy));
    // Anisotropic mode stretches to the whole extent, as does isotropic mode when the picture has
    // no own size. In isotropic mode, a 100 x 50 picture in a 200 x 200 extent keeps 200 x 100,
    // placed at (0, 50).
    if (dc.mapMode == MM_ANISOTROPIC || own.isEmpty()) return {QPointF(0, 0), extent};
    const QSizeF kept = own.scaled(extent, Qt::KeepAspectRatio);
    return {
        QPointF((extent.width() - kept.width()) / 2, (extent.height() - kept.height()) / 2), kept};
}

} // namespace

BOOL PlayMetaFile(HDC dc, HMETAFILE metafile)
{
    DrawingTarget target;
    // Monochrome targets are refused outright, as are dead contexts and empty clips.
    if (!metafile || !OpenDrawingTarget(dc, target) || target.image->isMono()) return FALSE;
    QSvgRenderer renderer(QByteArray::fromStdString(metafile->svg));
    if (!renderer.isValid()) return FALSE;
    // The picture rectangle is rounded out to whole pixels and cut to the clip. A picture wholly
    // outside the clip draws nothing but still succeeds.
    const QRect area = pictureRect(*dc, renderer)
                           .toAlignedRect()
                           .intersected(QRect(target.clip.left, target.clip.top,
                               target.clip.width(), target.clip.height()));
    if (area.isEmpty()) return TRUE;

    // Rendered over the pixels already there, then written back as exact colours.
    gfx::Image& image = *target.image;
    // The current pixels are copied in first, so the parts of the picture that paint nothing leave
    // the target as it was.
    QImage canvas(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const gfx::Colour c = image.pixel(area.left() + x, area.top() + y);
            row[x] = qRgb(gfx::redOf(c), gfx::greenOf(c), gfx::blueOf(c));
        }
    }
    {
        // The painter is scoped so that it ends before the canvas is read back below.
        QPainter painter(&canvas);
        // The canvas covers only the area, so drawing is shifted by its top-left corner while the
        // picture is still placed in target coordinates.
        painter.translate(-area.topLeft());
        renderer.render(&painter, pictureRect(*dc, renderer));
    }
    for (int y = 0; y < area.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < area.width(); ++x)
            image.setPixel(area.left() + x, area.top() + y,
                gfx::rgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
    }
    // QRect's right and bottom are inclusive, hence the + 1 for the exclusive rectangle that
    // FinishDrawing clips and presents.
    FinishDrawing(target, {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    return TRUE;
}

int SetMapMode(HDC dc, int mode)
{
    // Modes outside MM_TEXT to MM_ANISOTROPIC return 0 and leave the mode as it was.
    if (!IsLiveDeviceContext(dc) || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    const int previous = dc->mapMode;
    dc->mapMode = mode;
    return previous;
}

int GetMapMode(HDC dc)
{
    return IsLiveDeviceContext(dc) ? dc->mapMode : 0;
}

DWORD SetViewportExt(HDC dc, int x, int y)
{
    if (!IsLiveDeviceContext(dc)) return 0;
    const SIZE previous = dc->viewportExt;
    // The fixed modes have a fixed extent, as the old platform had it.
    if (scalable(dc->mapMode) && x != 0 && y != 0) dc->viewportExt = {x, y};
    // The previous extent is packed with x in the low word and y in the high word, each cut to 16
    // bits.
    return static_cast<DWORD>(
        MAKELPARAM(static_cast<unsigned>(previous.cx), static_cast<unsigned>(previous.cy)));
}

// The program only converts in the text mode and before any extent is set,
// where logical and device units agree.
BOOL LPtoDP(HDC dc, POINT* points, int count)
{
    return IsLiveDeviceContext(dc) && (points || count == 0) ? TRUE : FALSE;
}

int SaveDC(HDC dc)
{
    if (!IsLiveDeviceContext(dc)) return 0;
    // Only the mapping mode and viewport extent are saved. The level returned is the stack depth
    // after the push, counting from 1.
    dc->savedMappings.push_back({dc->mapMode, dc->viewportExt});
    return static_cast<int>(dc->savedMappings.size());
}

BOOL RestoreDC(HDC dc, int level)
{
    if (!IsLiveDeviceContext(dc)) return FALSE;
    const int count = static_cast<int>(dc->savedMappings.size());
    // A negative level counts back from the newest save: with 3 saved, -1 becomes 3 and -3 becomes
    // 1.
    if (level < 0) level = count + 1 + level;
    if (level < 1 || level > count) return FALSE;
    const auto saved = dc->savedMappings[static_cast<std::size_t>(level - 1)];
    // Restoring a level also discards it and every later save.
    dc->savedMappings.resize(static_cast<std::size_t>(level - 1));
    dc->mapMode = saved.mode;
    dc->viewportExt = saved.extent;
    return TRUE;
}
