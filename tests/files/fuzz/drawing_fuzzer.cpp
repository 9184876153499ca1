// libFuzzer target: every byte string is tried as a drawing, as a plain BMP
// and as the start of a drawing whose thumbnail the selector shows.
#include "files/drawing_format.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Smaller pictures than the program allows keep each run fast; larger
    // ones take the same checks and are refused before anything is allocated.
    DecodeLimits limits;
    limits.maxPixels = std::int64_t {1} << 22;
    ParsedDrawing parsed;
    ParseDrawingBytes(data, size, true, parsed, limits);
    ParseDrawingBytes(data, size, false, parsed, limits);
    std::uint8_t thumbnail[ThumbnailBytes];
    ParseThumbnailBytes(data, size, thumbnail);
    return 0;
}
