#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

#include "lwo/EncodeFloat.h"

namespace morvane {

// Writes one output file front to back in the big-endian encodings of LWO2
// (ID, U2, U4, VX, F4, S0), through a buffer of its own, and counts the bytes
// it has been given. The bytes go to a temporary file beside the final name;
// Commit renames it over the final name once the file is complete, so a
// failure never leaves a half-written file and never destroys a complete one
// from an earlier run. Destroyed without Commit, it removes the temporary
// file. Failures are InputOutputErrors naming the final file and the system's
// reason.
class BigEndianWriter {
 public:
  explicit BigEndianWriter(std::filesystem::path path);
  ~BigEndianWriter();
  BigEndianWriter(const BigEndianWriter&) = delete;
  BigEndianWriter& operator=(const BigEndianWriter&) = delete;

  // Four ASCII characters, e.g. "FORM".
  void Id(const char (&id)[5]) {
    Reserve(4);
    Put(reinterpret_cast<const uint8_t*>(id), 4);
  }

  void U2(int64_t value) {
    if (value < 0 || value > 0xFFFF) [[unlikely]] ThrowOutOfRange("U2", value);
    Reserve(2);
    Put2(static_cast<uint32_t>(value));
  }

  void U4(int64_t value) {
    if (value < 0 || value > 0xFFFFFFFF) [[unlikely]] ThrowOutOfRange("U4", value);
    Reserve(4);
    const uint32_t word = static_cast<uint32_t>(value);
    const uint8_t bytes[4] = {static_cast<uint8_t>(word >> 24), static_cast<uint8_t>(word >> 16),
                              static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word)};
    Put(bytes, 4);
  }

  // An index in its two-byte form, which holds indices below 0xFF00; every
  // table of the track model is far smaller.
  void VX(int64_t index) {
    CheckVx(index);
    Reserve(2);
    Put2(static_cast<uint32_t>(index));
  }

  void F4(double value) {
    Reserve(4);
    Put(EncodeFloat(value).data(), 4);
  }

  // Three F4s: a point or a vector.
  void Vector(double x, double y, double z) {
    Reserve(12);
    uint8_t* at = buffer_.get() + used_;
    std::memcpy(at, EncodeFloat(x).data(), 4);
    std::memcpy(at + 4, EncodeFloat(y).data(), 4);
    std::memcpy(at + 8, EncodeFloat(z).data(), 4);
    used_ += 12;
  }

  // A vertex map entry of two values: VX point, VX polygon, F4, F4. The
  // fields of every polygon corner go out as one group.
  void MapEntry(int64_t point, int64_t polygon, double u, double v) {
    CheckVx(point);
    CheckVx(polygon);
    Reserve(12);
    uint8_t* at = buffer_.get() + used_;
    at[0] = static_cast<uint8_t>(point >> 8);
    at[1] = static_cast<uint8_t>(point);
    at[2] = static_cast<uint8_t>(polygon >> 8);
    at[3] = static_cast<uint8_t>(polygon);
    std::memcpy(at + 4, EncodeFloat(u).data(), 4);
    std::memcpy(at + 8, EncodeFloat(v).data(), 4);
    used_ += 12;
  }

  // The characters, a zero byte, and a pad byte when the count would be odd.
  void S0(std::string_view text);

  // The size of text as an S0.
  static int32_t S0Size(std::string_view text);

  int64_t BytesWritten() const { return flushed_ + static_cast<int64_t>(used_); }

  // Writes out the buffer, closes the file and renames it over the final name.
  void Commit();

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;
  static constexpr int64_t kVxFourByteMark = 0xFF00;

  void CheckVx(int64_t index) const {
    if (index < 0 || index >= kVxFourByteMark) [[unlikely]] ThrowOutOfRange("VX", index);
  }
  void Reserve(std::size_t count) {
    if (kBufferSize - used_ < count) [[unlikely]] Flush();
  }
  void Put2(uint32_t value) {
    const uint8_t bytes[2] = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    Put(bytes, 2);
  }
  // Copies whole groups at once: byte-by-byte stores through the buffer
  // pointer would make the compiler reload used_ after each one.
  void Put(const uint8_t* bytes, std::size_t count) {
    std::memcpy(buffer_.get() + used_, bytes, count);
    used_ += count;
  }
  void Flush();
  [[noreturn]] void ThrowOutOfRange(const char* encoding, int64_t value) const;
  [[noreturn]] void ThrowSystemError(const char* action) const;

  std::filesystem::path path_;
  std::filesystem::path temporaryPath_;
  std::FILE* file_ = nullptr;
  std::unique_ptr<uint8_t[]> buffer_;
  std::size_t used_ = 0;
  int64_t flushed_ = 0;
  bool committed_ = false;
};

}  // namespace morvane
