/*
 * Checks DIB headers read from outside before they reach the decoder, and works out how many
 * colour-table entries to read. PlausibleDibHeader accepts only the listed depths, known
 * compression and bounded sizes. DibColourCount does not rely on it.
 */
#include "platform/gdi/dib_checks.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr long long MaxDibSide = 32767;
constexpr long long MaxDibPixels = 1LL << 27;

} // namespace

bool PlausibleDibHeader(const gfx::DibHeader& header)
{
    const bool depthKnown = header.bitCount == 1 || header.bitCount == 4 || header.bitCount == 8
        || header.bitCount == 24;
    const long long width = header.width;
    // Height is negative for top-down rows, so only its magnitude is bounded. Widening to long
    // long first keeps llabs and the width * height product from overflowing.
    const long long height = std::llabs(static_cast<long long>(header.height));
    // Run-length encoded pictures are 8 or 4-bit and stored bottom-up.
    const bool compressionKnown = header.compression == gfx::Uncompressed
        || (header.compression == gfx::RleEight && header.bitCount == 8 && header.height > 0)
        || (header.compression == gfx::RleFour && header.bitCount == 4 && header.height > 0);
    return header.size >= gfx::InfoHeaderSize && header.size <= MaxInfoHeaderSize && depthKnown
        && compressionKnown && width > 0 && width <= MaxDibSide && height > 0
        && height <= MaxDibSide && width * height <= MaxDibPixels;
}

std::size_t DibColourCount(const gfx::DibHeader& header)
{
    if (header.bitCount > 8) return 0;
    // Depths above 8 bits have no table and give 0. For 4 bits, full is 16: a clrUsed of 20 gives
    // 16, and a clrUsed of 0 also gives 16.
    const std::size_t full = std::size_t {1} << header.bitCount;
    return header.clrUsed != 0 ? std::min<std::size_t>(header.clrUsed, full) : full;
}
