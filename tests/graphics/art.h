#pragma once

#include "graphics/image.h"

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Small pictures written as text, one character a pixel:
// '.' white, '#' black, 'r' red, 'g' green, 'b' blue, 'y' yellow; '?' reads back any other colour.
namespace art {

gfx::Image image(
    std::initializer_list<std::string_view> rows, gfx::Format format = gfx::Format::Colour32);
std::vector<std::string> rows(const gfx::Image& image);
std::vector<std::string> rows(std::initializer_list<std::string_view> rows);

// A picture of the given format whose pixels are drawn from `palette` at random.
gfx::Image random(std::mt19937& rng, int width, int height, gfx::Format format,
    const std::vector<gfx::Colour>& palette);

} // namespace art
