#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "lwo/EncodeFloat.h"
#include "model/OutputFile.h"

namespace morvane {

// The big-endian encodings of LWO2 (ID, U2, U4, VX, F4, S0), appended to an
// output file. A value that its encoding cannot hold is a RangeError naming
// the file.
class BigEndianWriter {
 public:
  explicit BigEndianWriter(OutputFile& out) : out_(out) {}

  // Four ASCII characters, e.g. "FORM".
  void Id(const char (&id)[5]) { std::memcpy(out_.Claim(4), id, 4); }

  void U2(int64_t value) {
    if (value < 0 || value > 0xFFFF) [[unlikely]] ThrowOutOfRange("U2", value);
    Put2(out_.Claim(2), static_cast<uint32_t>(value));
  }

  void U4(int64_t value) {
    if (value < 0 || value > 0xFFFFFFFF) [[unlikely]] ThrowOutOfRange("U4", value);
    Put4(out_.Claim(4), static_cast<uint32_t>(value));
  }

  // An index in its two-byte form, which holds indices below 0xFF00; every
  // table of the track model is far smaller.
  void VX(int64_t index) {
    CheckVx(index);
    Put2(out_.Claim(2), static_cast<uint32_t>(index));
  }

  void F4(double value) { std::memcpy(out_.Claim(4), EncodeFloat(value).data(), 4); }

  // Three F4s: a point or a vector.
  void Vector(double x, double y, double z) {
    uint8_t* at = out_.Claim(12);
    std::memcpy(at, EncodeFloat(x).data(), 4);
    std::memcpy(at + 4, EncodeFloat(y).data(), 4);
    std::memcpy(at + 8, EncodeFloat(z).data(), 4);
  }

  // A vertex map entry of two values: VX point, VX polygon, F4, F4. The
  // fields of every polygon corner go out as one group.
  void MapEntry(int64_t point, int64_t polygon, double u, double v) {
    CheckVx(point);
    CheckVx(polygon);
    uint8_t* at = out_.Claim(12);
    Put2(at, static_cast<uint32_t>(point));
    Put2(at + 2, static_cast<uint32_t>(polygon));
    std::memcpy(at + 4, EncodeFloat(u).data(), 4);
    std::memcpy(at + 8, EncodeFloat(v).data(), 4);
  }

  // The characters, a zero byte, and a pad byte when the count would be odd.
  void S0(std::string_view text);

  // The size of text as an S0.
  static int32_t S0Size(std::string_view text);

  int64_t BytesWritten() const { return out_.BytesWritten(); }

 private:
  static constexpr int64_t kVxFourByteMark = 0xFF00;

  void CheckVx(int64_t index) const {
    if (index < 0 || index >= kVxFourByteMark) [[unlikely]] ThrowOutOfRange("VX", index);
  }
  static void Put2(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value >> 8);
    at[1] = static_cast<uint8_t>(value);
  }
  static void Put4(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value >> 24);
    at[1] = static_cast<uint8_t>(value >> 16);
    at[2] = static_cast<uint8_t>(value >> 8);
    at[3] = static_cast<uint8_t>(value);
  }
  [[noreturn]] void ThrowOutOfRange(const char* encoding, int64_t value) const;

  OutputFile& out_;
};

}  // namespace morvane
