#pragma once

// Little-endian fields appended to bytes being composed: the track files'
// byte order, lowest byte first.

#include <cstdint>
#include <vector>

namespace morvane {

inline void AppendU16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void AppendU32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A field decoded into a signed 32-bit value goes back as the same 32 bits.
inline void AppendS32(std::vector<uint8_t>& out, int32_t value) {
  AppendU32(out, static_cast<uint32_t>(value));
}

}  // namespace morvane
