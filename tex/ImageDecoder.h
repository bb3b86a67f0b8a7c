#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tex/RgbaImage.h"

namespace morvane {

// An image file that a modder edited: one that Blender's glTF export
// embedded (PNG), or one of the conversion's image files saved again by a
// paint program (BMP, PNG).
struct DecodedImage {
  RgbaImage Image;
  // The file holds an alpha channel; a 24-bit BMP file does not, and its
  // every texel reads as opaque.
  bool HasAlpha = false;
};

// The largest image file read, far beyond a track picture's.
inline constexpr std::size_t kMostImageFileBytes = std::size_t{64} << 20;

// Decodes `bytes`, an image file that `name` names in messages, which must
// hold exactly `width` x `height` texels. The bytes are untrusted: the kind
// (PNG or BMP) and the size come from the file's header before any
// texel is decoded, and a PNG file's image data must inflate to no more than
// its header's size asks for, so that decoding takes memory in proportion to
// the picture. Another kind of file (a JPEG file too), another size, a file
// larger than a picture of that size can need (16 bytes a texel and 4 MiB
// more, at most kMostImageFileBytes) and a damaged file are
// RefusedEditErrors whose message starts with `name`.
DecodedImage DecodeImageFile(std::span<const uint8_t> bytes, const std::string& name, int32_t width,
                             int32_t height);

}  // namespace morvane
