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

} // namespace

// Colour contexts report 24 bits a pixel, so pictures are saved as 24-bit DIBs.
int GetDeviceCaps(HDC dc, int index)
{
    if (!IsLiveDeviceContext(dc)) return 0;
    const bool mono = dc->kind == DcKind::Memory && dc->bitmap && dc->bitmap->image.isMono();
    switch (index) {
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
