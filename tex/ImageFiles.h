#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "tex/RgbaImage.h"

namespace morvane {

// Both writers keep the picture's size and write it upright (its top row at
// the top of the image), through the atomic output file: a failure leaves no
// file behind, and a path that is one of `inputs` (the files the conversion
// reads) is refused. Failures are InputOutputErrors naming the file; an image
// whose RGBA bytes do not match its size, or of no texels, is a RangeError.

// A PNG file of 8-bit RGBA, for Need for Speed 3 PlayStation tracks.
void WritePngImage(const RgbaImage& image, const std::filesystem::path& path,
                   std::span<const std::filesystem::path> inputs = {});

// A PNG file of bytes that EncodePng made.
void WritePngFile(std::span<const uint8_t> png, const std::filesystem::path& path,
                  std::span<const std::filesystem::path> inputs = {});

// A BMP file, for Need for Speed II tracks: 24-bit with the plain 40-byte
// header when every texel is opaque, else 32-bit with a BITMAPV4 header
// whose masks include alpha (a 32-bit BMP with the plain header loses its
// alpha in common readers).
void WriteBmpImage(const RgbaImage& image, const std::filesystem::path& path,
                   std::span<const std::filesystem::path> inputs = {});

}  // namespace morvane
