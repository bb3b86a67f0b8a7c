#pragma once

// Colours asked for, turned into the colours a picture type can hold: a
// channel narrowed to fewer bits, or the nearest entry of a fixed palette.
// Distances are Euclidean over 8-bit channels.

#include <cstdint>
#include <span>
#include <unordered_map>

#include "tex/Colours.h"

namespace morvane {

// A texel with alpha below this is asked to be see-through; types with one
// bit of alpha or a see-through key hold it so.
inline constexpr uint8_t kSeeThroughBelow = 128;

constexpr bool IsSeeThrough(const Rgba& colour) { return colour[3] < kSeeThroughBelow; }

// An 8-bit channel widened from `bits` (1 to 8) by repeating its top bits
// below them, as the decoder widens every channel.
constexpr uint8_t WidenChannel(uint32_t value, int bits) {
  uint32_t wide = 0;
  for (int filled = 0; filled < 8; filled += bits) wide = (wide << bits) | value;
  return static_cast<uint8_t>(wide >> ((8 + bits - 1) / bits * bits - 8));
}

// The `bits`-wide value whose widening is nearest to `channel`.
uint32_t NarrowChannel(uint8_t channel, int bits);

// The distance between the red, green and blue of two colours.
double RgbDistance(const Rgba& a, const Rgba& b);

// The nearest entry of a fixed palette, which is never changed: for a colour
// asked to be see-through, the nearest entry with alpha below
// kSeeThroughBelow, for any other colour the nearest entry at or above it,
// measured over all four channels; the lowest index among equals. When the
// palette has no entry of the kind asked for, the nearest of all. The
// palette must outlive the matcher and hold 1 to 256 colours.
class PaletteMatcher {
 public:
  explicit PaletteMatcher(std::span<const Rgba> palette) : palette_(palette) {}

  uint32_t Nearest(const Rgba& colour);

 private:
  uint32_t Search(const Rgba& colour) const;

  std::span<const Rgba> palette_;
  std::unordered_map<uint32_t, uint32_t> found_;  // by colour as 0xRRGGBBAA
};

}  // namespace morvane
