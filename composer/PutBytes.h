#pragma once

// Fields appended to composed bytes, shared by the composers: the
// little-endian encoders of the converter's own writers, and runs of zeros.

#include <cstdint>
#include <vector>

#include "model/LittleEndian.h"

namespace morvane::composer {

inline void PutZeros(std::vector<uint8_t>& out, std::size_t count) {
  out.insert(out.end(), count, 0);
}

}  // namespace morvane::composer
