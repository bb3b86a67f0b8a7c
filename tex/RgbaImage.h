#pragma once

#include <cstdint>
#include <vector>

#include "tex/Colours.h"

namespace morvane {

inline constexpr int32_t kRgbaBytes = 4;

// A decoded picture: 8-bit R, G, B, A per texel, top row first, rows without
// padding. Alpha 0 is fully transparent, 255 opaque.
struct RgbaImage {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Rgba;

  // True when any texel's alpha is below 255.
  bool HasTransparentTexels() const;

  // Texel `index` in row order.
  morvane::Rgba Texel(std::size_t index) const {
    const uint8_t* texel = Rgba.data() + index * kRgbaBytes;
    return {texel[0], texel[1], texel[2], texel[3]};
  }
};

// Two texels are the same when equal, alpha included; two fully transparent
// texels are the same whatever their colours, which nobody sees.
inline bool SameTexel(const morvane::Rgba& a, const morvane::Rgba& b) {
  return a[3] == kTransparent && b[3] == kTransparent ? true : a == b;
}

// Two images of one size whose texels are all the same (SameTexel).
bool SameTexels(const RgbaImage& a, const RgbaImage& b);

// The image mirrored left to right: texel x of a row becomes texel
// Width - 1 - x.
RgbaImage MirroredLeftToRight(const RgbaImage& image);

// The image that takes the place of a picture that cannot be decoded: a
// plain magenta and black checkerboard, opaque, so that the gap shows and
// every file that names the picture finds an image.
RgbaImage StandInImage();

// Gives every fully transparent texel (alpha 0) the colour of the nearest
// texel with alpha above 0, reached through left, right, upper and lower
// neighbours, so that a filtered texture shows no rim in the key colour.
// Alpha is left as it is; a picture without such texels is left whole.
void ColourTransparentTexels(RgbaImage& image);

}  // namespace morvane
