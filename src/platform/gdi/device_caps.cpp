#include "platform/gdi/gdi_objects.h"
#include "platform/internal/records.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(640, 480);
}

// The screen's size in millimetres as the system reports it; from 96 per inch when it does not.
QSize screenMillimetres()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSizeF reported = screen ? screen->physicalSize() : QSizeF();
    if (reported.width() >= 1 && reported.height() >= 1) return reported.toSize();
    const QSize pixels = screenSize();
    return {pixels.width() * 254 / 960, pixels.height() * 254 / 960};
}

} // namespace

// Colour contexts report 24 bits a pixel, so pictures are saved as 24-bit DIBs.
int GetDeviceCaps(HDC dc, int index)
{
    if (!IsLiveDeviceContext(dc)) return 0;
    if (dc->kind == DcKind::Printer) return PrinterDeviceCaps(dc, index);
    const bool mono = dc->kind == DcKind::Memory && dc->bitmap && dc->bitmap->image.isMono();
    switch (index) {
    case HORZSIZE: return screenMillimetres().width();
    case VERTSIZE: return screenMillimetres().height();
    case HORZRES: return screenSize().width();
    case VERTRES: return screenSize().height();
    case BITSPIXEL: return mono ? 1 : 24;
    case PLANES: return 1;
    case NUMCOLORS: return mono ? 2 : -1;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    default: return 0;
    }
}
