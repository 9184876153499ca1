#pragma once

#include <cstdint>
#include <cstring>

// Bit access for monochrome rows: pixel x lives in byte x / 8, most
// significant bit first, 1 = white.
namespace gfx::mono {

inline bool bit(const std::uint8_t* row, int x)
{
    return (row[x >> 3] >> (7 - (x & 7))) & 1;
}

inline void setBit(std::uint8_t* row, int x, bool white)
{
    const auto mask = static_cast<std::uint8_t>(0x80u >> (x & 7));
    if (white)
        row[x >> 3] |= mask;
    else
        row[x >> 3] &= static_cast<std::uint8_t>(~mask);
}

// Sets pixels [x0, x1) of a row to one bit value, whole bytes at a time.
inline void setBits(std::uint8_t* row, int x0, int x1, bool white)
{
    if (x0 >= x1) return;
    const std::uint8_t value = white ? 0xFF : 0x00;
    const int firstByte = x0 >> 3;
    const int lastByte = (x1 - 1) >> 3;
    const auto headMask = static_cast<std::uint8_t>(0xFFu >> (x0 & 7));
    const auto tailMask = static_cast<std::uint8_t>(0xFFu << (7 - ((x1 - 1) & 7)));
    if (firstByte == lastByte) {
        const auto mask = static_cast<std::uint8_t>(headMask & tailMask);
        row[firstByte] = static_cast<std::uint8_t>((row[firstByte] & ~mask) | (value & mask));
        return;
    }
    row[firstByte] = static_cast<std::uint8_t>((row[firstByte] & ~headMask) | (value & headMask));
    if (lastByte > firstByte + 1)
        std::memset(row + firstByte + 1, value, static_cast<std::size_t>(lastByte - firstByte - 1));
    row[lastByte] = static_cast<std::uint8_t>((row[lastByte] & ~tailMask) | (value & tailMask));
}

} // namespace gfx::mono
