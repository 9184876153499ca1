/*
 * Reads the platform's GDI bookkeeping for tests: a bitmap's pixels by handle, and a leak count of
 * live objects plus device contexts.
 */
#include "platform/gdi/gdi_objects.h"
#include "platform/testing.h"

const gfx::Image* TestBitmapImage(HBITMAP bitmap)
{
    // A handle that is not a live bitmap, including one already deleted, gives null.
    const GdiObject* object = LiveGdiObject(bitmap, GdiKind::Bitmap);
    return object ? &object->image : nullptr;
}

int LiveGdiObjectCount()
{
    return static_cast<int>(CreatedGdiObjects().size() + LiveDeviceContexts().size());
}
