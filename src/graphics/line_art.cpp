#include "graphics/line_art.h"

#include <algorithm>
#include <cstring>
#include <vector>

// The picture is thresholded into a byte mask, and from then on only runs
// are handled: dark runs are joined into 8-connected specks, the light gaps
// between the dark runs that stay into 4-connected holes, each with union-find
// over runs. Line art has few runs per row, so after the two passes over the
// pixels the rest costs little.
namespace gfx {
namespace {

using Bytes = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

// Weights of 0.299, 0.587 and 0.114 in 256ths.
constexpr unsigned RedWeight = 77;
constexpr unsigned GreenWeight = 150;
constexpr unsigned BlueWeight = 29;

inline std::uint8_t luminance(unsigned b, unsigned g, unsigned r)
{
    return static_cast<std::uint8_t>((RedWeight * r + GreenWeight * g + BlueWeight * b + 128) >> 8);
}

// Over white: a pixel of alpha a shows a of its own level and 255 - a of white.
inline std::uint8_t overWhite(unsigned level, unsigned alpha)
{
    return static_cast<std::uint8_t>((level * alpha + 255 * (255 - alpha) + 127) / 255);
}

void luminanceRow(const SourceRows& source, int y, std::uint8_t* out)
{
    const std::uint8_t* in = source.first + static_cast<std::size_t>(y) * source.stride;
    const int width = source.width;
    switch (source.layout) {
    case SourceLayout::Grey8: std::memcpy(out, in, static_cast<std::size_t>(width)); break;
    case SourceLayout::Rgb32:
        for (int x = 0; x < width; ++x, in += 4)
            out[x] = luminance(in[0], in[1], in[2]);
        break;
    case SourceLayout::Argb32:
        for (int x = 0; x < width; ++x, in += 4)
            out[x] = overWhite(luminance(in[0], in[1], in[2]), in[3]);
        break;
    }
}

struct Run {
    int left, right; // half-open
};

// Runs of one kind, row by row, joined into areas.
class RunAreas {
public:
    explicit RunAreas(int height) { rowStart_.reserve(static_cast<std::size_t>(height) + 1); }

    // Starts the next row; `reach` is 1 when runs touching at a corner are
    // joined (8-connected), 0 when they must share a column (4-connected).
    void beginRow(int reach)
    {
        previousStart_ = rowStart_.empty() ? 0 : rowStart_.back();
        previousEnd_ = static_cast<int>(runs_.size());
        searchFrom_ = previousStart_;
        reach_ = reach;
        rowStart_.push_back(previousEnd_);
    }

    void add(int left, int right)
    {
        const int run = static_cast<int>(runs_.size());
        runs_.push_back({left, right});
        parent_.push_back(run);
        int above = searchFrom_;
        while (above < previousEnd_ && runs_[above].right + reach_ <= left)
            ++above;
        searchFrom_ = above;
        for (; above < previousEnd_ && runs_[above].left < right + reach_; ++above) {
            const int a = root(above);
            const int b = root(run);
            if (a != b) parent_[std::max(a, b)] = std::min(a, b);
        }
    }

    void endRows() { rowStart_.push_back(static_cast<int>(runs_.size())); }

    // For each run, whether its area has fewer than `limit` pixels.
    std::vector<bool> smallRuns(int limit)
    {
        std::vector<int> size(runs_.size(), 0);
        for (std::size_t run = 0; run < runs_.size(); ++run) {
            const int r = root(static_cast<int>(run));
            size[r] = std::min(size[r] + (runs_[run].right - runs_[run].left), limit);
        }
        std::vector<bool> small(runs_.size());
        for (std::size_t run = 0; run < runs_.size(); ++run)
            small[run] = size[root(static_cast<int>(run))] < limit;
        return small;
    }

    int rowBegin(int y) const { return rowStart_[y]; }
    int rowEnd(int y) const { return rowStart_[static_cast<std::size_t>(y) + 1]; }
    const Run& run(int i) const { return runs_[i]; }

private:
    int root(int run)
    {
        while (parent_[run] != run) {
            parent_[run] = parent_[parent_[run]];
            run = parent_[run];
        }
        return run;
    }

    std::vector<Run> runs_;
    std::vector<int> parent_;
    std::vector<int> rowStart_;
    int previousStart_ = 0, previousEnd_ = 0, searchFrom_ = 0, reach_ = 0;
};

constexpr int Corners = 1; // 8-connected
constexpr int Sides = 0; // 4-connected

// Dark runs of a mask row (0xFF dark, 0 light), skipping eight bytes at a
// time through long stretches of either.
void addDarkRuns(const std::uint8_t* mask, int width, RunAreas& dark)
{
    const auto allOf = [&](int x, std::uint64_t pattern) {
        std::uint64_t word;
        std::memcpy(&word, mask + x, 8);
        return word == pattern;
    };
    int x = 0;
    while (x < width) {
        while (x + 8 <= width && allOf(x, 0))
            x += 8;
        while (x < width && !mask[x])
            ++x;
        if (x >= width) break;
        const int left = x;
        while (x + 8 <= width && allOf(x, ~std::uint64_t {0}))
            x += 8;
        while (x < width && mask[x])
            ++x;
        dark.add(left, x);
    }
}

// The light runs of row y: the gaps between its dark runs that stay.
template<typename Visit>
void forEachLightRun(
    const RunAreas& dark, const std::vector<bool>& speck, int y, int width, Visit visit)
{
    int x = 0;
    for (int i = dark.rowBegin(y); i < dark.rowEnd(y); ++i) {
        if (speck[i]) continue;
        if (dark.run(i).left > x) visit(x, dark.run(i).left);
        x = dark.run(i).right;
    }
    if (x < width) visit(x, width);
}

// Labels the dark mask, then the light areas left once the specks are gone,
// and paints the result.
void paintCleaned(const Bytes& mask, int width, int height, Image& out)
{
    RunAreas dark(height);
    for (int y = 0; y < height; ++y) {
        dark.beginRow(Corners);
        addDarkRuns(mask.data() + static_cast<std::size_t>(y) * width, width, dark);
    }
    dark.endRows();
    const std::vector<bool> speck = dark.smallRuns(MinKeptArea);

    RunAreas light(height);
    for (int y = 0; y < height; ++y) {
        light.beginRow(Sides);
        forEachLightRun(dark, speck, y, width, [&](int l, int r) { light.add(l, r); });
    }
    light.endRows();
    const std::vector<bool> hole = light.smallRuns(MinKeptArea);

    for (int y = 0; y < height; ++y) {
        Colour* row = out.colourRow(y);
        std::fill(row, row + width, Black);
        for (int i = light.rowBegin(y); i < light.rowEnd(y); ++i)
            if (!hole[i]) std::fill(row + light.run(i).left, row + light.run(i).right, White);
    }
}

} // namespace

int otsuThreshold(const LuminanceHistogram& histogram)
{
    double total = 0;
    double weightedTotal = 0;
    for (int level = 0; level < 256; ++level) {
        total += histogram[level];
        weightedTotal += static_cast<double>(level) * histogram[level];
    }
    // Splitting before `level`: the dark class holds the levels below it.
    double darkCount = 0;
    double darkWeighted = 0;
    double bestVariance = -1;
    int best = HighestThreshold;
    for (int level = 1; level < 256; ++level) {
        darkCount += histogram[level - 1];
        darkWeighted += static_cast<double>(level - 1) * histogram[level - 1];
        const double lightCount = total - darkCount;
        if (darkCount == 0 || lightCount == 0) continue;
        const double darkMean = darkWeighted / darkCount;
        const double lightMean = (weightedTotal - darkWeighted) / lightCount;
        const double variance
            = darkCount * lightCount * (darkMean - lightMean) * (darkMean - lightMean);
        if (variance > bestVariance) {
            bestVariance = variance;
            best = level;
        }
    }
    // A picture of one level has nothing to split: only a dark one stays dark.
    if (bestVariance < 0) return LowestThreshold;
    return std::clamp(best, LowestThreshold, HighestThreshold);
}

void cleanLineArt(const SourceRows& source, Image& out)
{
    const int width = source.width;
    const int height = source.height;
    if (width <= 0 || height <= 0) return;
    Bytes mask(static_cast<std::size_t>(width) * height);
    LuminanceHistogram histogram {};
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = mask.data() + static_cast<std::size_t>(y) * width;
        luminanceRow(source, y, row);
        for (int x = 0; x < width; ++x)
            ++histogram[row[x]];
    }
    const auto threshold = static_cast<std::uint8_t>(otsuThreshold(histogram));
    for (std::uint8_t& level : mask)
        level = level < threshold ? 0xFF : 0;
    paintCleaned(mask, width, height, out);
}

void removeSpecksAndHoles(Image& picture)
{
    const int width = picture.width();
    const int height = picture.height();
    if (width <= 0 || height <= 0) return;
    Bytes mask(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const Colour* row = picture.colourRow(y);
        for (int x = 0; x < width; ++x)
            mask[static_cast<std::size_t>(y) * width + x] = row[x] == White ? 0 : 0xFF;
    }
    paintCleaned(mask, width, height, picture);
}

} // namespace gfx
