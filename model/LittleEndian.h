#pragma once

// Little-endian fields written byte by byte, least significant first: the
// encoders every writer of little-endian data shares (GLB, BMP, the composed
// track files and archives). The readers decode with model/FieldDecoders.h.

#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

// Fills `field` (at most 4 bytes) with the low bytes of `value`.
inline void StoreLittleEndian(std::span<uint8_t> field, uint32_t value) {
  for (std::size_t k = 0; k < field.size(); ++k) field[k] = static_cast<uint8_t>(value >> (8 * k));
}

// Appends the low `count` bytes (at most 4) of `value`.
inline void AppendLittleEndian(std::vector<uint8_t>& out, uint32_t value, std::size_t count) {
  out.resize(out.size() + count);
  StoreLittleEndian(std::span(out).last(count), value);
}

inline void AppendU16(std::vector<uint8_t>& out, uint16_t value) {
  AppendLittleEndian(out, value, 2);
}
inline void AppendU32(std::vector<uint8_t>& out, uint32_t value) {
  AppendLittleEndian(out, value, 4);
}
inline void AppendS32(std::vector<uint8_t>& out, int32_t value) {
  AppendLittleEndian(out, static_cast<uint32_t>(value), 4);
}

}  // namespace morvane
