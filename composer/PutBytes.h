#pragma once

// Little-endian fields appended to composed bytes, shared by the composers.

#include <cstdint>
#include <vector>

namespace morvane::composer {

inline void PutU16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

inline void PutS32(std::vector<uint8_t>& out, int32_t value) {
  PutU32(out, static_cast<uint32_t>(value));
}

inline void PutZeros(std::vector<uint8_t>& out, std::size_t count) {
  out.insert(out.end(), count, 0);
}

}  // namespace morvane::composer
