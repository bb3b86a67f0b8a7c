#include "lwo/EncodeFloat.h"

#include <bit>

namespace morvane {

std::array<uint8_t, 4> EncodeFloat(double x) {
  if (x == 0) return {0, 0, 0, 0};
  // The conversion rounds to nearest, ties to even, in the default floating
  // point environment, which the converter never changes.
  const uint32_t bits = std::bit_cast<uint32_t>(static_cast<float>(x));
  return {static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16),
          static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)};
}

}  // namespace morvane
