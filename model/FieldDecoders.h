#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace morvane {

// Little-endian fields of the .COL and .TRK files, built from their bytes with
// the byte at the lowest file offset first. The 16-bit fields come as signed
// 32-bit integers, which hold every value of both readings. A 32-bit word is
// read as unsigned (DecodeU32) or as signed (DecodeS32): the track readers
// take their counts and offsets as signed, so that a word with its top bit
// set is a negative number (a loop over a negative count runs no times).

constexpr int32_t DecodeU16(uint8_t b0, uint8_t b1) {
  return static_cast<int32_t>(b0) | (static_cast<int32_t>(b1) << 8);
}

constexpr int32_t DecodeS16(uint8_t b0, uint8_t b1) {
  return static_cast<int16_t>(static_cast<uint16_t>(DecodeU16(b0, b1)));
}

constexpr uint32_t DecodeU32(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  return static_cast<uint32_t>(b0) | (static_cast<uint32_t>(b1) << 8) |
         (static_cast<uint32_t>(b2) << 16) | (static_cast<uint32_t>(b3) << 24);
}

constexpr int32_t DecodeS32(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  return static_cast<int32_t>(DecodeU32(b0, b1, b2, b3));
}

// The field at byte k of a record just read.
inline int32_t DecodeU16At(std::span<const uint8_t> record, std::size_t k) {
  return DecodeU16(record[k], record[k + 1]);
}

inline int32_t DecodeS16At(std::span<const uint8_t> record, std::size_t k) {
  return DecodeS16(record[k], record[k + 1]);
}

inline uint32_t DecodeU32At(std::span<const uint8_t> record, std::size_t k) {
  return DecodeU32(record[k], record[k + 1], record[k + 2], record[k + 3]);
}

inline int32_t DecodeS32At(std::span<const uint8_t> record, std::size_t k) {
  return DecodeS32(record[k], record[k + 1], record[k + 2], record[k + 3]);
}

}  // namespace morvane
