#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace morvane::testing {

using Rgba = std::array<uint8_t, 4>;

// A PNG file of 8-bit RGBA pixels, row by row from the top, with its image
// data in stored (uncompressed) deflate blocks: a real PNG that any decoder
// reads, made without a compression library. With `interlaced`, the rows of
// the 7 passes of Adam7 interlacing.
std::vector<uint8_t> MakePng(uint32_t width, uint32_t height, const std::vector<Rgba>& pixels,
                             bool interlaced = false);

// An 8 x 8 checkerboard of `light` and `dark`; with `transparentCorner` its
// top-left pixel is fully transparent.
std::vector<uint8_t> CheckerPng(Rgba light, Rgba dark, bool transparentCorner);

}  // namespace morvane::testing
