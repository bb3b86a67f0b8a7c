#pragma once

#include <cstdint>
#include <cstdio>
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
    for (int k = 0; k < 4; ++k) buffer_[used_++] = static_cast<uint8_t>(id[k]);
  }

  void U2(int64_t value) {
    if (value < 0 || value > 0xFFFF) [[unlikely]] ThrowOutOfRange("U2", value);
    Reserve(2);
    Put2(static_cast<uint32_t>(value));
  }

  void U4(int64_t value) {
    if (value < 0 || value > 0xFFFFFFFF) [[unlikely]] ThrowOutOfRange("U4", value);
    Reserve(4);
    Put2(static_cast<uint32_t>(value) >> 16);
    Put2(static_cast<uint32_t>(value));
  }

  // An index in its two-byte form, which holds indices below 0xFF00; every
  // table of the track model is far smaller.
  void VX(int64_t index) {
    if (index < 0 || index >= kVxFourByteMark) [[unlikely]] ThrowOutOfRange("VX", index);
    Reserve(2);
    Put2(static_cast<uint32_t>(index));
  }

  void F4(double value) {
    Reserve(4);
    for (uint8_t byte : EncodeFloat(value)) buffer_[used_++] = byte;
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

  void Reserve(std::size_t count) {
    if (kBufferSize - used_ < count) [[unlikely]] Flush();
  }
  void Put2(uint32_t value) {
    buffer_[used_++] = static_cast<uint8_t>(value >> 8);
    buffer_[used_++] = static_cast<uint8_t>(value);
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
