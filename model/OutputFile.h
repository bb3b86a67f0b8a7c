#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>

#include "model/ByteSink.h"
#include "model/LittleEndian.h"

namespace morvane {

// Every output file is written through this type: front to back, through a
// buffer of its own, counting the bytes it has been given. The bytes go to a
// new file of this run alone beside the final name (CreateFileBeside);
// Commit renames it over the final name once the file is complete, so a
// failure never leaves a half-written file and never destroys a complete one
// from an earlier run, and a link at the final name is replaced, never
// written through. Destroyed without Commit, it removes its temporary file;
// a killed program leaves it, as "<final name>.<16 hex digits>.part".
// Failures are InputOutputErrors naming the final file and the system's
// reason.
class OutputFile final : public RewritableSink {
 public:
  // `inputs` are the files the conversion reads: an output file that is one
  // of them (SameFileAs) is refused before anything is written.
  explicit OutputFile(std::filesystem::path path,
                      std::span<const std::filesystem::path> inputs = {});
  ~OutputFile() override;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(std::span<const uint8_t> bytes) override;

  // Room for `count` bytes (at most kBufferSize) at the end of the buffer,
  // counted as written: the encoders fill it in place.
  uint8_t* Claim(std::size_t count) {
    if (kBufferSize - used_ < count) [[unlikely]]
      Flush();
    uint8_t* at = buffer_.get() + used_;
    used_ += count;
    return at;
  }

  int64_t BytesWritten() const { return flushed_ + static_cast<int64_t>(used_); }
  int64_t Size() const override { return BytesWritten(); }

  // Moves the bytes through the buffer, a buffer's worth at a time from
  // the back, so that no byte is written over before it is read.
  void MoveUp(int64_t by) override;
  void WriteAt(int64_t offset, std::span<const uint8_t> bytes) override;
  const std::filesystem::path& Path() const { return path_; }

  enum class Durability {
    Cached,  // the system has the bytes: a killed program loses none
    OnDisk,  // the disk has them too (fsync): a power cut loses none either
  };

  // Writes out the buffer and closes the file, still under its temporary
  // name; Commit does it when it has not been done.
  void Close(Durability durability = Durability::Cached);

  // Closes the file and renames it over the final name.
  void Commit() override;

  static constexpr std::size_t kBufferSize = 1 << 18;

 private:
  void Flush();
  void SeekTo(int64_t offset);
  [[noreturn]] void ThrowSystemError(const char* action) const;

  std::filesystem::path path_;
  std::filesystem::path temporaryPath_;
  std::FILE* file_ = nullptr;
  std::unique_ptr<uint8_t[]> buffer_;
  std::size_t used_ = 0;
  int64_t flushed_ = 0;
  bool closed_ = false;
  bool committed_ = false;
};

// Little-endian fields (glTF, BMP) appended to an output file.
class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(OutputFile& out) : out_(out) {}

  void U8(uint8_t value) { *out_.Claim(1) = value; }
  void U16(uint16_t value) { Put(value, 2); }
  void U32(uint32_t value) { Put(value, 4); }
  void S32(int32_t value) { Put(static_cast<uint32_t>(value), 4); }
  void F32(float value);
  void Bytes(std::span<const uint8_t> bytes) { out_.Write(bytes); }

 private:
  void Put(uint32_t value, std::size_t count) {
    StoreLittleEndian(std::span(out_.Claim(count), count), value);
  }

  OutputFile& out_;
};

}  // namespace morvane
