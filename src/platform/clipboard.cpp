/*
 * Implements the clipboard calls over the system clipboard reached through Outside(). A single
 * flag enforces one owner at a time, and empty, set and get all refuse to act while it is clear.
 * GetClipboardData builds a new handle from the system's current contents on every call and
 * records it in the lent lists. CloseClipboard frees everything recorded, so a handle from
 * GetClipboardData must not be used after the close. IsClipboardFormatAvailable asks Outside()
 * directly and works whether or not the clipboard is open.
 */
#include "platform/clipboard.h"

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/metafile_record.h"
#include "platform/memory.h"
#include "platform/outside.h"

#include <cstring>
#include <vector>

namespace {

// Set by OpenClipboard and cleared only by CloseClipboard.
bool clipboardOpen = false;
// What GetClipboardData gave out: it belongs to the clipboard until it closes.
std::vector<HBITMAP> lentBitmaps;
// Both parts of one lent picture, freed together: the global block holding the METAFILEPICT and
// the record its hMF points at.
struct LentPicture {
    HGLOBAL block;
    MetaFileRecord* metafile;
};
std::vector<LentPicture> lentPictures;

// Clears both lists after freeing, so a second CloseClipboard frees nothing twice.
void takeBackLentData()
{
    for (HBITMAP bitmap : lentBitmaps)
        DeleteObject(bitmap);
    lentBitmaps.clear();
    for (const LentPicture& lent : lentPictures) {
        GlobalFree(lent.block);
        delete lent.metafile;
    }
    lentPictures.clear();
}

// Each call makes a separate 32-bit bitmap holding a copy of the current image, so two calls give
// two bitmaps, both freed at close.
HANDLE lendBitmap()
{
    const std::optional<gfx::Image> image = Outside().clipboardImage();
    if (!image || image->empty()) return nullptr;
    HBITMAP bitmap = NewBitmap(image->width(), image->height(), gfx::Format::Colour32);
    if (!bitmap) return nullptr;
    LiveGdiObject(bitmap)->image = *image;
    lentBitmaps.push_back(bitmap);
    return bitmap;
}

// The block is allocated with GHND, so it is movable and zero-filled; the METAFILEPICT is built
// locally, with its extents taken from the SVG, and then copied in under the lock.
HANDLE lendPicture()
{
    const std::optional<std::string> svg = Outside().clipboardSvg();
    if (!svg) return nullptr;
    HGLOBAL block = GlobalAlloc(GHND, sizeof(METAFILEPICT));
    if (!block) return nullptr;
    auto* metafile = new MetaFileRecord {*svg};
    METAFILEPICT picture = SvgPictureExtents(*svg);
    picture.hMF = metafile;
    std::memcpy(GlobalLock(block), &picture, sizeof picture);
    GlobalUnlock(block);
    lentPictures.push_back({block, metafile});
    return block;
}

} // namespace

// Qt itself needs no opening; the old platform's one-owner rule is kept.
BOOL OpenClipboard(HWND)
{
    // A second open fails until the first is closed.
    if (clipboardOpen) return FALSE;
    clipboardOpen = true;
    return TRUE;
}

BOOL CloseClipboard()
{
    // Lent data is taken back even when the clipboard was not open, which frees nothing because
    // lending needs it open.
    const bool wasOpen = clipboardOpen;
    clipboardOpen = false;
    takeBackLentData();
    return wasOpen ? TRUE : FALSE;
}

BOOL EmptyClipboard()
{
    if (!clipboardOpen) return FALSE;
    Outside().emptyClipboard();
    return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    switch (format) {
    case CF_BITMAP: return Outside().clipboardHasImage() ? TRUE : FALSE;
    case CF_METAFILEPICT: return Outside().clipboardHasSvg() ? TRUE : FALSE;
    default: return FALSE;
    }
}

// Only CF_BITMAP is accepted, and never a stock bitmap. Ownership passes only on success; on any
// refusal the caller keeps the bitmap.
HANDLE SetClipboardData(UINT format, HANDLE data)
{
    auto bitmap = static_cast<HBITMAP>(data);
    GdiObject* object = LiveGdiObject(bitmap, GdiKind::Bitmap);
    if (!clipboardOpen || format != CF_BITMAP || !object || object->stock) return nullptr;
    Outside().setClipboardImage(object->image);
    // The clipboard owns the bitmap now; the system keeps its own copy of the pixels.
    DeleteObject(bitmap);
    return data;
}

HANDLE GetClipboardData(UINT format)
{
    if (!clipboardOpen) return nullptr;
    switch (format) {
    case CF_BITMAP: return lendBitmap();
    case CF_METAFILEPICT: return lendPicture();
    default: return nullptr;
    }
}
