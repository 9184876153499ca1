#pragma once

#include "graphics/image.h"

#include <cstdint>
#include <vector>

namespace gfx {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// The squared Euclidean distance from every pixel to the nearest pixel that
// is not `surface`, the pixels just outside the image counting as such (a
// label must stay inside the picture). Row-major, width x height values;
// exact (lower envelopes of parabolas, one pass down the columns and one
// along the rows), linear in the pixels.
void squaredDistanceToEdges(const Image& image, Colour surface, std::vector<std::int32_t>& out);

// For each point on `surface`, the pixel of its area (4-connected) farthest
// from every other colour and from the image's border; points elsewhere come
// back as they are. Of equally deep pixels, the one nearest the middle of the
// area's bounding box is taken, so a label sits in the middle of a corridor.
// Cost: one distance transform and one labelling of the image.
std::vector<Point> deepestPoints(
    const Image& image, Colour surface, const std::vector<Point>& points);

} // namespace gfx
