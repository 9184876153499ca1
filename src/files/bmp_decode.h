#pragma once

#include <cstddef>
#include <cstdint>

// Pieces of the BMP decoder shared by its files.

// Run-length encoded rows (BI_RLE8 with bitCount 8, BI_RLE4 with 4) into one
// palette index a pixel, top row first; pixels the data never reaches keep
// index 0. Data that ends early leaves the rest as it is.
void DecodeRle(const std::uint8_t* data, std::size_t length, int bitCount, int width, int height,
    std::uint8_t* indices);
