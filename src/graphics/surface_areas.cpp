#include "graphics/surface_areas.h"

#include <algorithm>
#include <cassert>

// Run-based connected-component labelling: each row is cut into runs of the
// surface colour, and a run is joined (union-find) with every run of the row
// above that shares a column with it. Sharing a column, not a corner, is what
// 4-connectivity means, so diagonal neighbours stay apart as they do in the
// flood fill. No label image is written: the areas are asked for by point.
namespace gfx {
namespace {

// Colour rows are searched eight pixels at a time where possible, with one
// branch per block, so long runs and long gaps cost little more than the read.
int endOfRun(const Colour* row, int x, int width, Colour surface)
{
    while (x < width && (x & 7) != 0 && row[x] == surface)
        ++x;
    if (x >= width || row[x] != surface) return x;
    while (x + 8 <= width) {
        Colour difference = 0;
        for (int k = 0; k < 8; ++k)
            difference |= row[x + k] ^ surface;
        if (difference != 0) break;
        x += 8;
    }
    while (x < width && row[x] == surface)
        ++x;
    return x;
}

int startOfRun(const Colour* row, int x, int width, Colour surface)
{
    while (x < width && (x & 7) != 0 && row[x] != surface)
        ++x;
    if (x >= width || row[x] == surface) return x;
    while (x + 8 <= width) {
        bool any = false;
        for (int k = 0; k < 8; ++k)
            any |= row[x + k] == surface;
        if (any) break;
        x += 8;
    }
    while (x < width && row[x] != surface)
        ++x;
    return x;
}

} // namespace

SurfaceAreas::SurfaceAreas(const Image& image, Colour surface)
    : image_(image)
    , surface_(surface)
{
    rowStart_.reserve(static_cast<std::size_t>(std::max(0, image.height())) + 1);
    rowStart_.push_back(0);
}

void SurfaceAreas::scanRows(int end)
{
    end = std::min(end, image_.height());
    for (; rowsScanned_ < end; ++rowsScanned_)
        addRow(rowsScanned_);
}

void SurfaceAreas::addRow(int y)
{
    const int width = image_.width();
    const int first = static_cast<int>(runs_.size());
    if (image_.isMono()) {
        // Monochrome pictures are rare here; they take the plain path.
        const Colour surface = monoBitOf(surface_) ? White : Black;
        for (int x = 0; x < width;) {
            while (x < width && image_.pixel(x, y) != surface)
                ++x;
            const int left = x;
            while (x < width && image_.pixel(x, y) == surface)
                ++x;
            if (x > left) addRun(left, x);
        }
    } else {
        const Colour* row = image_.colourRow(y);
        for (int x = startOfRun(row, 0, width, surface_); x < width;) {
            const int right = endOfRun(row, x, width, surface_);
            addRun(x, right);
            x = startOfRun(row, right, width, surface_);
        }
    }
    previousRowStart_ = first;
    previousRowEnd_ = static_cast<int>(runs_.size());
    overlapFrom_ = previousRowStart_;
    rowStart_.push_back(previousRowEnd_);
}

void SurfaceAreas::addRun(int left, int right)
{
    const int run = static_cast<int>(runs_.size());
    runs_.push_back({left, right});
    parent_.push_back(run);
    // Runs come left to right in both rows, so the search above only moves on.
    int above = overlapFrom_;
    while (above < previousRowEnd_ && runs_[above].right <= left)
        ++above;
    overlapFrom_ = above;
    for (; above < previousRowEnd_ && runs_[above].left < right; ++above) {
        const int a = root(above);
        const int b = root(run);
        if (a != b) parent_[std::max(a, b)] = std::min(a, b);
    }
}

int SurfaceAreas::root(int run)
{
    while (parent_[run] != run) {
        parent_[run] = parent_[parent_[run]];
        run = parent_[run];
    }
    return run;
}

// The root of an area is its earliest run, so numbering roots in run order
// numbers the areas in the order of their first pixels.
void SurfaceAreas::number()
{
    if (areaCount_ >= 0) return;
    assert(rowsScanned_ == image_.height());
    area_.assign(runs_.size(), -1);
    areaCount_ = 0;
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        const int r = root(static_cast<int>(run));
        area_[run] = static_cast<std::size_t>(r) == run ? areaCount_++ : area_[r];
    }
}

int SurfaceAreas::areaAt(int x, int y)
{
    number();
    if (!image_.bounds().contains(x, y)) return -1;
    const auto first = runs_.begin() + rowStart_[y];
    const auto last = runs_.begin() + rowStart_[y + 1];
    const auto run
        = std::upper_bound(first, last, x, [](int px, const Run& r) { return px < r.left; });
    if (run == first || (run - 1)->right <= x) return -1;
    return area_[run - 1 - runs_.begin()];
}

int SurfaceAreas::areaCount()
{
    number();
    return areaCount_;
}

} // namespace gfx
