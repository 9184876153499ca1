# The drawing side of the platform: device contexts and GDI objects over the
# raster module. Paths are relative to src/platform.
set(PLATFORM_GDI_SOURCES
    gdi/bitmaps.cpp
    gdi/blits.cpp
    gdi/device_caps.cpp
    gdi/device_contexts.cpp
    gdi/dib_checks.cpp
    gdi/dib_transfer.cpp
    gdi/drawing_target.cpp
    gdi/fonts.cpp
    gdi/gdi_objects.cpp
    gdi/picture_files.cpp
    gdi/png_files.cpp
    gdi/pixels_and_fills.cpp
    gdi/resource_images.cpp
    gdi/rows_as_decoded.cpp
    gdi/shapes.cpp
    gdi/stock_objects.cpp
    gdi/text.cpp
    gdi/metafile.cpp
    gdi/svg_extents.cpp
)
