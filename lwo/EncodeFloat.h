#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace morvane {

// The F4 of LWO2: x as the nearest IEEE 754 single (ties to even, a mantissa
// that rounds up to 2 carrying into the exponent), most significant byte
// first. Zero of either sign is 00 00 00 00. Magnitudes outside the normal
// single range, infinities and NaNs give their IEEE 754 single as well
// (subnormal, infinity, NaN); the readers never produce them. Inline, as
// every coordinate of every file goes through it. EncodeFloatBits gives the
// 32 bits, EncodeFloat their bytes in file order.
inline uint32_t EncodeFloatBits(double x) {
  // The conversion rounds to nearest, ties to even, in the default floating
  // point environment, which the converter never changes. A select, not a
  // branch, so that loops over many values vectorise.
  const uint32_t bits = std::bit_cast<uint32_t>(static_cast<float>(x));
  return x == 0 ? 0 : bits;
}

inline std::array<uint8_t, 4> EncodeFloat(double x) {
  const uint32_t bits = EncodeFloatBits(x);
  return {static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16),
          static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)};
}

}  // namespace morvane
