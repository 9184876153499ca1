#pragma once

#include <cstdint>

// Pictures written as PNG for other programs (file managers' thumbnails).

// Writes a width x height picture (top row first, 4 bytes a pixel: B, G, R,
// unused) as a PNG file, scaled down smoothly so that neither side exceeds
// `longestSide` (never scaled up). The file appears only once it is complete,
// so a failure leaves any previous file as it was. False when it cannot be written.
bool WriteScaledPng(
    const char* path, int width, int height, const std::uint8_t* pixels, int longestSide);
