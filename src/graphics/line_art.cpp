#include "graphics/line_art.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

// One pass over the pixels computes their luminance, counts it, writes a
// first guess into the output and keeps the levels of the few pixels the
// guess cannot settle (the ink and its grey edges; paper is settled). From
// then on only runs are handled: dark runs are joined into 8-connected
// specks, the light gaps between the dark runs that stay into 4-connected
// holes, each with union-find over runs.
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
    case SourceLayout::Colour32:
        for (int x = 0; x < width; ++x, in += 4)
            out[x] = luminance(in[2], in[1], in[0]);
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

// Levels at or above this are light whatever the threshold: the highest one.
static_assert(HighestThreshold == 0xE0);
constexpr std::uint64_t AllLight = 0xE0E0E0E0E0E0E0E0;

// Pixels of one row that may be dark (below HighestThreshold), with their levels.
struct Unsettled {
    int left, right;
    std::size_t levels; // where their levels start in the kept levels
};

// The runs of one row that may be dark, skipping eight light pixels at a time.
void keepUnsettled(const std::uint8_t* level, int width, std::vector<Unsettled>& runs,
    std::vector<std::uint8_t>& levels)
{
    const auto lightWord = [&](int x) {
        std::uint64_t word;
        std::memcpy(&word, level + x, 8);
        return (word & AllLight) == AllLight;
    };
    int x = 0;
    while (x < width) {
        while (x + 8 <= width && lightWord(x))
            x += 8;
        while (x < width && level[x] >= HighestThreshold)
            ++x;
        if (x >= width) break;
        const int left = x;
        while (x < width && level[x] < HighestThreshold)
            ++x;
        runs.push_back({left, x, levels.size()});
        levels.insert(levels.end(), level + left, level + x);
    }
}

} // namespace

// What the first pass learns from a band of rows.
struct BandScan {
    int top = 0, bottom = 0;
    int next = 0; // the first row not yet scanned
    // The histogram counts the pixels of a checkerboard, half of them: that
    // halves the slowest step, and a line of any direction is still counted
    // along its length. Four counts a level, so that neighbouring pixels of
    // one level do not wait for each other's increment.
    std::array<LuminanceHistogram, 4> counts {};
    std::vector<Unsettled> unsettled;
    std::vector<int> rowStart; // each row's first unsettled run, and the end
    std::vector<std::uint8_t> levels;
    // The threshold each row was first written with: Otsu's over the rows
    // before it, which for most pictures is soon the final one, so that few
    // pixels need writing again once the whole picture has been counted.
    std::vector<std::uint8_t> guess;
    int estimate = LowestThreshold;
    Bytes level; // the luminance of the row at hand

    BandScan(int top, int bottom)
        : top(top)
        , bottom(bottom)
        , next(top)
        , rowStart(static_cast<std::size_t>(bottom - top) + 1, 0)
        , guess(static_cast<std::size_t>(bottom - top), 0)
    {
    }

    void scanRows(const SourceRows& source, Image& out, int end);

private:
    void reestimate();
};

namespace {

// Eight equal levels: a flat stretch of paper or ink, counted at once.
inline bool flatWord(const std::uint8_t* level)
{
    std::uint64_t word;
    std::memcpy(&word, level, 8);
    return word == std::uint64_t {level[0]} * 0x0101010101010101U;
}

// The estimate is renewed every so many rows: often enough to settle early,
// rarely enough to cost nothing.
constexpr int RowsPerEstimate = 32;

} // namespace

void BandScan::reestimate()
{
    LuminanceHistogram histogram {};
    for (const LuminanceHistogram& part : counts)
        for (std::size_t i = 0; i < 256; ++i)
            histogram[i] += part[i];
    estimate = otsuThreshold(histogram);
}

void BandScan::scanRows(const SourceRows& source, Image& out, int end)
{
    const int width = source.width;
    level.resize(static_cast<std::size_t>(width));
    for (int y = next; y < end; ++y) {
        luminanceRow(source, y, level.data());
        int x = y & 1;
        // Flat stretches of one level are summed here before they are
        // counted, not added to one count eight pixels at a time.
        std::uint8_t flatLevel = level[0];
        std::uint32_t flatCount = 0;
        for (; x + 6 < width; x += 8) {
            if (x + 8 <= width && flatWord(level.data() + x)) {
                if (level[x] != flatLevel) {
                    counts[3][flatLevel] += flatCount;
                    flatLevel = level[x];
                    flatCount = 0;
                }
                flatCount += 4;
                continue;
            }
            ++counts[0][level[x]];
            ++counts[1][level[x + 2]];
            ++counts[2][level[x + 4]];
            ++counts[3][level[x + 6]];
        }
        counts[3][flatLevel] += flatCount;
        for (; x < width; x += 2)
            ++counts[0][level[x]];
        // The guess, written while the row is in the cache (and after it was
        // read: the source may be `out` itself).
        const auto r = static_cast<std::size_t>(y - top);
        if (r % RowsPerEstimate == 0) reestimate();
        guess[r] = static_cast<std::uint8_t>(estimate);
        // Locals, so that the compiler need not fear the stores change them.
        const std::uint8_t* rowLevels = level.data();
        const int bound = estimate;
        Colour* row = out.colourRow(y);
        for (int i = 0; i < width; ++i)
            row[i] = rowLevels[i] < bound ? Black : White;
        keepUnsettled(level.data(), width, unsettled, levels);
        rowStart[r + 1] = static_cast<int>(unsettled.size());
    }
    next = std::max(next, end);
}

namespace {

// Splits the rows into `bands` bands of about equal height, each scanned on
// a thread of its own (the first on the caller's). Each band writes only its
// own rows and keeps its own findings, which are joined in row order: the
// result does not depend on the number of bands.
std::vector<BandScan> scanInBands(const SourceRows& source, Image& out, int bands)
{
    std::vector<BandScan> scans;
    scans.reserve(static_cast<std::size_t>(bands));
    for (int b = 0; b < bands; ++b) {
        const auto edge = [&](int i) {
            return static_cast<int>(static_cast<long long>(source.height) * i / bands);
        };
        scans.emplace_back(edge(b), edge(b + 1));
    }
    std::vector<std::exception_ptr> failures(scans.size());
    const auto scanOne = [&](std::size_t b) {
        try {
            scans[b].scanRows(source, out, scans[b].bottom);
        } catch (...) {
            failures[b] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t b = 1; b < scans.size(); ++b) {
        try {
            helpers.emplace_back(scanOne, b);
        } catch (const std::system_error&) {
            scanOne(b); // no thread to be had: this one does it
        }
    }
    scanOne(0);
    for (std::thread& helper : helpers)
        helper.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    return scans;
}

// Threads are worth starting only for pictures of a million pixels or more.
constexpr long long PixelsPerBand = 1 << 20;
constexpr unsigned MostBands = 4;

int bandsFor(const SourceRows& source)
{
    const long long pixels = static_cast<long long>(source.width) * source.height;
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, MostBands);
    return static_cast<int>(std::clamp(pixels / PixelsPerBand, 1LL, static_cast<long long>(cores)));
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

// With the dark runs of a picture that is already black and white in `out`,
// turns the specks white and the holes black.
void removeSmallAreas(RunAreas& dark, Image& out)
{
    const int width = out.width();
    const int height = out.height();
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
        for (int i = dark.rowBegin(y); i < dark.rowEnd(y); ++i)
            if (speck[i]) std::fill(row + dark.run(i).left, row + dark.run(i).right, White);
        for (int i = light.rowBegin(y); i < light.rowEnd(y); ++i)
            if (hole[i]) std::fill(row + light.run(i).left, row + light.run(i).right, Black);
    }
}

// Once every row is scanned: the picture's threshold, the pixels whose
// guess it overturns, then the dark runs and the specks and holes.
void finishScans(const std::vector<BandScan>& scans, Image& out)
{
    LuminanceHistogram histogram {};
    for (const BandScan& scan : scans)
        for (const LuminanceHistogram& part : scan.counts)
            for (std::size_t i = 0; i < 256; ++i)
                histogram[i] += part[i];
    const int threshold = otsuThreshold(histogram);

    RunAreas darkRuns(out.height());
    for (const BandScan& scan : scans)
        for (int y = scan.top; y < scan.bottom; ++y) {
            darkRuns.beginRow(Corners);
            const auto r = static_cast<std::size_t>(y - scan.top);
            // Levels from `low` up to `high` were guessed on the wrong side.
            const int guess = scan.guess[r];
            const int low = std::min(guess, threshold);
            const int high = std::max(guess, threshold);
            Colour* row = out.colourRow(y);
            for (int i = scan.rowStart[r]; i < scan.rowStart[r + 1]; ++i) {
                const Unsettled& run = scan.unsettled[static_cast<std::size_t>(i)];
                const std::uint8_t* levels = scan.levels.data() + run.levels;
                const auto dark = [&](int x) { return levels[x - run.left] < threshold; };
                for (int x = run.left; x < run.right;) {
                    while (x < run.right && !dark(x))
                        ++x;
                    const int left = x;
                    while (x < run.right && dark(x))
                        ++x;
                    if (x > left) darkRuns.add(left, x);
                }
                if (low == high) continue;
                for (int x = run.left; x < run.right; ++x) {
                    const int level = levels[x - run.left];
                    if (level >= low && level < high) row[x] = level < threshold ? Black : White;
                }
            }
        }
    darkRuns.endRows();
    removeSmallAreas(darkRuns, out);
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

void cleanLineArt(const SourceRows& source, Image& out, int bands)
{
    if (source.width <= 0 || source.height <= 0) return;
    assert(!out.isMono() && out.width() == source.width && out.height() == source.height);
    finishScans(scanInBands(source, out, std::clamp(bands, 1, source.height)), out);
}

LineArtCleaning::LineArtCleaning(Image& out)
    : out_(out)
{
    assert(!out.isMono());
    scans_.emplace_back(0, out.height());
}

LineArtCleaning::~LineArtCleaning() = default;

int LineArtCleaning::rowsTaken() const
{
    return scans_.front().next;
}

void LineArtCleaning::takeRows(const SourceRows& source, int end)
{
    assert(source.width == out_.width() && source.height == out_.height());
    scans_.front().scanRows(source, out_, std::min(end, out_.height()));
}

void LineArtCleaning::finish()
{
    assert(rowsTaken() == out_.height());
    if (out_.empty()) return;
    finishScans(scans_, out_);
}

void cleanLineArt(const SourceRows& source, Image& out)
{
    cleanLineArt(source, out, bandsFor(source));
}

void removeSpecksAndHoles(Image& picture)
{
    RunAreas dark(picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        dark.beginRow(Corners);
        const Colour* row = picture.colourRow(y);
        for (int x = 0; x < picture.width();) {
            while (x < picture.width() && row[x] == White)
                ++x;
            const int left = x;
            while (x < picture.width() && row[x] != White)
                ++x;
            if (x > left) dark.add(left, x);
        }
    }
    dark.endRows();
    removeSmallAreas(dark, picture);
}

} // namespace gfx
