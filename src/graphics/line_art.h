#pragma once

#include "graphics/image.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

// Turns a photographed, scanned or anti-aliased picture into the clean black
// and white line art that exact-colour fills need: without it the grey edge
// pixels of a line stop a fill short and leave a ring around every area.

// How the source rows hold their pixels (as a little-endian host reads them).
enum class SourceLayout : std::uint8_t {
    Grey8, // one luminance byte a pixel
    Rgb32, // B, G, R, unused
    Argb32, // B, G, R, A, not premultiplied; transparent counts as white
    Colour32, // an Image's own Colour pixels: R, G, B, unused
};

// The source picture's rows, only read.
struct SourceRows {
    const std::uint8_t* first = nullptr; // the top row
    std::size_t stride = 0; // bytes from one row to the next
    int width = 0;
    int height = 0;
    SourceLayout layout = SourceLayout::Rgb32;
};

// Areas of fewer pixels than this are specks and holes, not parts of the drawing.
inline constexpr int MinKeptArea = 9;
// Otsu's threshold is kept inside these bounds, so that a picture of one
// colour (plain white paper, or all black) is not split at its own noise.
inline constexpr int LowestThreshold = 64;
inline constexpr int HighestThreshold = 224;

using LuminanceHistogram = std::array<std::uint32_t, 256>;

// The level that best splits the histogram into dark and light (Otsu's
// method: the largest variance between the two classes), clamped to
// LowestThreshold..HighestThreshold. A pixel is dark when its level is below it.
int otsuThreshold(const LuminanceHistogram& histogram);

// Writes the source as black and white into `out` (Colour32, the source's
// size, every pixel written): black where the luminance is below the
// picture's Otsu threshold, then black specks (8-connected) and white holes
// (4-connected, as the fills see them) of fewer than MinKeptArea pixels
// turned to the colour around them. The source may be `out`'s own pixels
// (each row is read before it is written). Cost: one pass over the source
// that also writes `out` with the threshold of the rows above, one over a
// byte per pixel, union-find over the runs of dark pixels, and a second
// write of the few pixels that threshold put on the wrong side.
void cleanLineArt(const SourceRows& source, Image& out);
// The same with the pass over the source split into `bands` bands of rows,
// each on a thread of its own: the result is the same for any number.
// cleanLineArt above chooses it from the picture's size and the cores.
void cleanLineArt(const SourceRows& source, Image& out, int bands);

struct BandScan;

// cleanLineArt for a picture whose rows come from the top down, as a decoder
// writes them: each row is taken while it is still in the cache, and the
// result is the same as cleanLineArt's.
class LineArtCleaning {
public:
    // `out` has the picture's size (Colour32) and outlives this.
    explicit LineArtCleaning(Image& out);
    ~LineArtCleaning();
    LineArtCleaning(const LineArtCleaning&) = delete;
    LineArtCleaning& operator=(const LineArtCleaning&) = delete;

    // Takes the source's rows from rowsTaken() up to `end` (not included);
    // the source may be `out`'s own pixels, rows not yet taken left alone.
    void takeRows(const SourceRows& source, int end);
    int rowsTaken() const;
    // Once every row is taken: writes the rest of the line art into `out`.
    void finish();

private:
    Image& out_;
    std::vector<BandScan> scans_;
};

// The speck and hole removal alone, on an image that holds only black and
// white (Colour32): the last step of cleanLineArt.
void removeSpecksAndHoles(Image& picture);

} // namespace gfx
