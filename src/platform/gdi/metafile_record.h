#pragma once

// The record behind a metafile handle: an SVG document.

#include "platform/metafile.h"

#include <string>

struct MetaFileRecord {
    std::string svg;
};

// The METAFILEPICT extents an SVG document asks for (mapping mode anisotropic):
// positive in 0.01 mm when width and height carry absolute units (mm, cm, in,
// pt, pc); negative, a suggested size, from px at 96 per inch or from the
// viewBox; 0 when it states no size. Both are kept within 16 bits with their
// proportions.
METAFILEPICT SvgPictureExtents(const std::string& svg);
