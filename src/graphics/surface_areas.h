#pragma once

#include "graphics/image.h"

#include <vector>

namespace gfx {

// The 4-connected areas of one colour in an image, found in one pass over its
// rows: two pixels get the same area exactly when floodFillSurface from one
// reaches the other. The rows may be scanned in steps (scanRows), so a caller
// can show progress between them; areaAt needs the whole image scanned.
// Cost: one read of every pixel, plus a few words and a near-constant union
// step per run of surface pixels. The image must outlive the scan and stay
// unchanged during it.
class SurfaceAreas {
public:
    SurfaceAreas(const Image& image, Colour surface);

    // Scans the rows from the first not yet scanned up to (not including) end.
    void scanRows(int end);
    int rowsScanned() const { return rowsScanned_; }

    // The area of pixel (x, y), numbered from 0 in the order of the areas'
    // first pixels (top row first, then leftmost); -1 for a pixel outside the
    // image or of another colour.
    int areaAt(int x, int y);
    int areaCount();

    // Calls visit(y, left, right, area) for every run of surface pixels (right
    // is outside it), top row first, left to right; needs the whole image scanned.
    template<typename Visit> void forEachRun(Visit visit)
    {
        number();
        for (std::size_t y = 0; y + 1 < rowStart_.size(); ++y)
            for (int run = rowStart_[y]; run < rowStart_[y + 1]; ++run)
                visit(static_cast<int>(y), runs_[run].left, runs_[run].right, area_[run]);
    }

private:
    struct Run {
        int left, right; // half-open
    };
    void addRow(int y);
    void addRun(int left, int right);
    int root(int run);
    void number();

    const Image& image_;
    Colour surface_;
    int rowsScanned_ = 0;
    std::vector<Run> runs_;
    std::vector<int> parent_; // union-find over runs
    std::vector<int> rowStart_; // first run of each scanned row, and one past the last
    int previousRowStart_ = 0; // runs of the row above the one being scanned
    int previousRowEnd_ = 0;
    int overlapFrom_ = 0; // where the search for overlapping runs above resumes
    std::vector<int> area_; // per run, once numbered
    int areaCount_ = -1;
};

} // namespace gfx
