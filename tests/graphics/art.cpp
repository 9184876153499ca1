/*
 * Turns text pictures into images and back for tests: colourOf maps one character to a colour, and
 * charOf inverts it by trying each known character in turn. image builds a picture row by row from
 * strings, and rows reads one back as strings so tests can compare them. random fills a picture
 * with colours drawn uniformly from a palette.
 */
#include "art.h"

namespace art {
namespace {

gfx::Colour colourOf(char c)
{
    switch (c) {
    case '#': return gfx::Black;
    case 'r': return gfx::rgb(255, 0, 0);
    case 'g': return gfx::rgb(0, 255, 0);
    case 'b': return gfx::rgb(0, 0, 255);
    case 'y': return gfx::rgb(255, 255, 0);
    // Every unknown character, '.' included, gives white.
    default: return gfx::White;
    }
}

char charOf(gfx::Colour c)
{
    // '.' comes first and maps to white through the default case, so white reads back as '.'; a
    // colour none of the six produce gives '?'.
    for (char candidate : std::string_view(".#rgby"))
        if (colourOf(candidate) == c) return candidate;
    return '?';
}

} // namespace

gfx::Image image(std::initializer_list<std::string_view> rows, gfx::Format format)
{
    const int height = static_cast<int>(rows.size());
    // The width comes from the first row, and every row is expected to be that long.
    const int width = height == 0 ? 0 : static_cast<int>(rows.begin()->size());
    gfx::Image result(width, height, format);
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < width; ++x)
            result.setPixel(x, y, colourOf(row[static_cast<std::size_t>(x)]));
        ++y;
    }
    return result;
}

std::vector<std::string> rows(const gfx::Image& image)
{
    std::vector<std::string> result;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x)
            row += charOf(image.pixel(x, y));
        result.push_back(row);
    }
    return result;
}

std::vector<std::string> rows(std::initializer_list<std::string_view> rows)
{
    // Copies the views into strings so expected rows compare directly with what rows(image)
    // returns.
    return {rows.begin(), rows.end()};
}

gfx::Image random(std::mt19937& rng, int width, int height, gfx::Format format,
    const std::vector<gfx::Colour>& palette)
{
    gfx::Image result(width, height, format);
    // The palette must not be empty: each pixel takes an index from 0 to size minus 1.
    std::uniform_int_distribution<std::size_t> pick(0, palette.size() - 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.setPixel(x, y, palette[pick(rng)]);
    return result;
}

} // namespace art
