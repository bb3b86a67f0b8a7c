#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace morvane {

// Little-endian fields of the .COL and .TRK files, built from their bytes with
// the byte at the lowest file offset first. Every result is a signed 32-bit
// integer: a 32-bit word with its top bit set is a negative number, which the
// readers rely on (a loop over a negative count runs no times).

constexpr int32_t DecodeU16(uint8_t b0, uint8_t b1) {
  return static_cast<int32_t>(b0) | (static_cast<int32_t>(b1) << 8);
}

constexpr int32_t DecodeS16(uint8_t b0, uint8_t b1) {
  return static_cast<int16_t>(static_cast<uint16_t>(DecodeU16(b0, b1)));
}

constexpr int32_t DecodeU32(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  const uint32_t word = static_cast<uint32_t>(b0) | (static_cast<uint32_t>(b1) << 8) |
                        (static_cast<uint32_t>(b2) << 16) | (static_cast<uint32_t>(b3) << 24);
  return static_cast<int32_t>(word);
}

// Same value as DecodeU32 for every input; kept as its own name because the
// block reference points are declared signed in the file.
constexpr int32_t DecodeS32(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  return DecodeU32(b0, b1, b2, b3);
}

// The field at byte k of a record just read.
inline int32_t DecodeU16At(std::span<const uint8_t> record, std::size_t k) {
  return DecodeU16(record[k], record[k + 1]);
}

inline int32_t DecodeS16At(std::span<const uint8_t> record, std::size_t k) {
  return DecodeS16(record[k], record[k + 1]);
}

inline int32_t DecodeU32At(std::span<const uint8_t> record, std::size_t k) {
  return DecodeU32(record[k], record[k + 1], record[k + 2], record[k + 3]);
}

inline int32_t DecodeS32At(std::span<const uint8_t> record, std::size_t k) {
  return DecodeS32(record[k], record[k + 1], record[k + 2], record[k + 3]);
}

}  // namespace morvane
