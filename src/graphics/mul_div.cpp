/*
 * Computes a * b / c on unsigned 64-bit magnitudes and applies the sign last; a zero divisor or a
 * result beyond int gives -1.
 */
#include "graphics/raster.h"

#include <cstdint>
#include <limits>

namespace gfx {

int mulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    // |a * b| <= 2^62, so twice it plus |c| still fits an unsigned 64-bit value.
    const std::uint64_t magnitude = product < 0 ? 0 - static_cast<std::uint64_t>(product)
                                                : static_cast<std::uint64_t>(product);
    const std::uint64_t divisor = c < 0
        ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(c))
        : static_cast<std::uint64_t>(c);
    // Adding half the divisor rounds halves away from zero: 7 / 2 gives (14 + 2) / 4 = 4.
    const std::uint64_t rounded = (2 * magnitude + divisor) / (2 * divisor);
    // A negative result may reach INT_MAX + 1, the magnitude of INT_MIN.
    const std::uint64_t limit = negative
        ? static_cast<std::uint64_t>(std::numeric_limits<int>::max()) + 1
        : static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (rounded > limit) return -1;
    return negative ? static_cast<int>(-static_cast<std::int64_t>(rounded))
                    : static_cast<int>(rounded);
}

} // namespace gfx
