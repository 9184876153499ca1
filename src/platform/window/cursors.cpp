/*
 * Cursor handles are pointers to CursorRecord entries cached per id, with system shapes in one map
 * and resource images in another, so loading the same id twice returns the same handle. SetCursor
 * keeps a single current cursor for the whole run and puts it on the client widget of the window
 * the mouse was last over. A null current cursor shows as blank. The position and clipping calls
 * pass straight to Outside, and the point conversions map through a window's client widget.
 */
#include "platform/outside.h"
#include "platform/window/input_translation.h"
#include "platform/window/qt_window_widget.h"
#include "platform/window/window_state.h"

#include <QCursor>
#include <QFile>
#include <QPixmap>
#include <QTextStream>

#include <map>
#include <memory>

struct CursorRecord {
    int id = 0;
    QCursor cursor;
};

namespace {

// Loaded cursors live for the whole run, as the old platform kept resource cursors.
std::map<int, std::unique_ptr<CursorRecord>> systemCursors;
std::map<int, std::unique_ptr<CursorRecord>> resourceCursors;
HCURSOR currentCursor = nullptr;

// Ids with no Qt shape map to Qt::BitmapCursor, which LoadCursor takes as unknown and answers with
// null.
Qt::CursorShape systemShape(int id)
{
    switch (id) {
    case IDC_ARROW: return Qt::ArrowCursor;
    case IDC_IBEAM: return Qt::IBeamCursor;
    case IDC_WAIT: return Qt::WaitCursor;
    case IDC_CROSS: return Qt::CrossCursor;
    default: return Qt::BitmapCursor;
    }
}

// Reads the hotspot table again on every call; a line such as "12 3 4" gives id 12 the hotspot (3,
// 4). A missing file, a line without exactly three fields, or no matching id gives (0, 0).
QPoint hotSpotOf(int id)
{
    QFile file(QStringLiteral(":/cursors/hotspots.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {0, 0};
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QStringList fields = lines.readLine().simplified().split(' ');
        if (fields.size() == 3 && fields[0].toInt() == id)
            return {fields[1].toInt(), fields[2].toInt()};
    }
    return {0, 0};
}

HCURSOR loadResourceCursor(int id)
{
    // operator[] creates an empty slot; it is erased again when no picture exists, so a failed id
    // is tried afresh next time.
    auto& slot = resourceCursors[id];
    if (!slot) {
        const QPixmap picture(QStringLiteral(":/cursors/%1.png").arg(id));
        if (picture.isNull()) {
            resourceCursors.erase(id);
            return nullptr;
        }
        const QPoint hotSpot = hotSpotOf(id);
        slot = std::make_unique<CursorRecord>(
            CursorRecord {id, QCursor(picture, hotSpot.x(), hotSpot.y())});
    }
    return slot.get();
}

void showOnHoverWidget()
{
    WindowState* window = HoverWindow();
    if (!window || !window->client) return;
    if (!currentCursor)
        window->client->setCursor(Qt::BlankCursor);
    else
        window->client->setCursor(currentCursor->cursor);
}

} // namespace

HCURSOR LoadCursor(HINSTANCE instance, int id)
{
    // A non-null instance means a resource image, whatever the id.
    if (instance) return loadResourceCursor(id);
    const Qt::CursorShape shape = systemShape(id);
    if (shape == Qt::BitmapCursor) return nullptr;
    auto& slot = systemCursors[id];
    if (!slot) slot = std::make_unique<CursorRecord>(CursorRecord {id, QCursor(shape)});
    return slot.get();
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous = currentCursor;
    currentCursor = cursor;
    showOnHoverWidget();
    return previous;
}

BOOL GetCursorPos(POINT* point)
{
    if (!point) return FALSE;
    *point = Outside().cursorPos();
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    Outside().setCursorPos({x, y});
    return TRUE;
}

void ClipCursor(const RECT* rect)
{
    Outside().clipCursor(rect);
}

BOOL ScreenToClient(HWND handle, POINT* point)
{
    WindowState* window = LiveWindow(handle);
    if (!window || !window->client || !point) return FALSE;
    const QPoint local = window->client->mapFromGlobal(QPoint(point->x, point->y));
    *point = {local.x(), local.y()};
    return TRUE;
}

BOOL ClientToScreen(HWND handle, POINT* point)
{
    WindowState* window = LiveWindow(handle);
    if (!window || !window->client || !point) return FALSE;
    const QPoint global = window->client->mapToGlobal(QPoint(point->x, point->y));
    *point = {global.x(), global.y()};
    return TRUE;
}

HCURSOR CurrentCursorForTests()
{
    return currentCursor;
}

// Clears only the current handle; cached records stay and no widget's cursor changes.
void ResetCursorState()
{
    currentCursor = nullptr;
}
