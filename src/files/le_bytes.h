/*
 * Reads and appends 16- and 32-bit fields low byte first. Append32 writes the low half before the
 * high, so 0x12345678 becomes 78 56 34 12, and Read32 of those bytes gives it back.
 */
#pragma once

#include <cstdint>
#include <vector>

// Little-endian fields in byte buffers.

inline std::uint16_t Read16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t Read32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
        | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline void Append16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Append32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    Append16(out, v & 0xFFFF);
    Append16(out, v >> 16);
}
