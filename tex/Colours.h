#pragma once

// The colour codings of the archives, each turned into 8-bit R, G, B, A.
// Channels narrower than 8 bits are widened by repeating their top bits
// below them, so that the largest value becomes 255.

#include <array>
#include <cstdint>

namespace morvane {

using Rgba = std::array<uint8_t, 4>;

inline constexpr uint8_t kOpaque = 255;
inline constexpr uint8_t kTransparent = 0;

constexpr uint8_t Widen4(uint32_t value) { return static_cast<uint8_t>((value << 4) | value); }
constexpr uint8_t Widen5(uint32_t value) { return static_cast<uint8_t>((value << 3) | (value >> 2)); }
constexpr uint8_t Widen6(uint32_t value) { return static_cast<uint8_t>((value << 2) | (value >> 4)); }

// 5:6:5, red in bits 11-15, green 5-10, blue 0-4; always opaque.
constexpr Rgba FromRgb565(uint32_t word) {
  return {Widen5((word >> 11) & 0x1F), Widen6((word >> 5) & 0x3F), Widen5(word & 0x1F), kOpaque};
}

// 1:5:5:5, bit 15 set for an opaque texel, red in bits 10-14, green 5-9, blue 0-4.
constexpr Rgba FromArgb1555(uint32_t word) {
  return {Widen5((word >> 10) & 0x1F), Widen5((word >> 5) & 0x1F), Widen5(word & 0x1F),
          (word & 0x8000) != 0 ? kOpaque : kTransparent};
}

// 4:4:4:4, alpha in bits 12-15, red 8-11, green 4-7, blue 0-3.
constexpr Rgba FromArgb4444(uint32_t word) {
  return {Widen4((word >> 8) & 0xF), Widen4((word >> 4) & 0xF), Widen4(word & 0xF),
          Widen4((word >> 12) & 0xF)};
}

// The PlayStation's 15-bit colour: red in bits 0-4, green 5-9, blue 10-14.
// Bit 15 asks for semi-transparency only where a polygon is drawn so, which
// the hardware otherwise ignores; the word 0x0000 alone is transparent.
constexpr Rgba FromPlayStation(uint32_t word) {
  return {Widen5(word & 0x1F), Widen5((word >> 5) & 0x1F), Widen5((word >> 10) & 0x1F),
          word == 0 ? kTransparent : kOpaque};
}

// A 32-bit value 0xAABBGGRR, stored as the bytes R, G, B, A.
constexpr Rgba FromAbgr8888(uint32_t value) {
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
          static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
}

// A 32-bit value 0xAARRGGBB, stored as the bytes B, G, R, A.
constexpr Rgba FromArgb8888(uint32_t value) {
  return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
          static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 24)};
}

}  // namespace morvane
