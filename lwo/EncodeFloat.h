#pragma once

#include <array>
#include <cstdint>

namespace morvane {

// The F4 of LWO2: x as the nearest IEEE 754 single (ties to even, a mantissa
// that rounds up to 2 carrying into the exponent), most significant byte
// first. Zero of either sign is 00 00 00 00. Magnitudes outside the normal
// single range, infinities and NaNs give their IEEE 754 single as well
// (subnormal, infinity, NaN); the readers never produce them.
std::array<uint8_t, 4> EncodeFloat(double x);

}  // namespace morvane
