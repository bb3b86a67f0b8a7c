#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

#include "model/ByteSink.h"

namespace morvane {

// Bytes collected to be copied into the output file `forFile` later. They
// stay in memory up to `memoryLimit` bytes, which a track of a real game's
// size does not pass, and beyond that all go to a file without a name in
// the output file's folder (CreateUnnamedFile), so that a track of any size
// needs little memory: its bytes live until it is destroyed, and nothing is
// left behind whatever happens. Failures are InputOutputErrors naming the
// output file and the system's reason.
class ScratchFile {
 public:
  static constexpr int64_t kDefaultMemoryLimit = int64_t{16} << 20;

  explicit ScratchFile(std::filesystem::path forFile, int64_t memoryLimit = kDefaultMemoryLimit);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Appends zero bytes up to the next multiple of `alignment`, then `bytes`;
  // returns the offset at which `bytes` start.
  int64_t Append(std::span<const uint8_t> bytes, int64_t alignment);

  // Zero bytes up to the next multiple of `alignment`.
  void Align(int64_t alignment);

  int64_t Size() const { return size_; }

  // Whether the bytes went to the temporary file.
  bool Spilled() const { return file_ != nullptr; }

  // Writes every byte collected so far to `out`.
  void CopyTo(ByteSink& out) { CopyRangeTo(out, 0, size_); }

  // Writes the `length` bytes collected from `offset` on to `out`.
  void CopyRangeTo(ByteSink& out, int64_t offset, int64_t length);

 private:
  void Put(std::span<const uint8_t> bytes);
  void Spill();
  [[noreturn]] void ThrowSystemError(const char* action) const;

  std::filesystem::path forFile_;
  int64_t memoryLimit_;
  std::unique_ptr<uint8_t[]> memory_;  // memoryLimit_ bytes, the first size_ in use
  std::FILE* file_ = nullptr;
  int64_t size_ = 0;
};

}  // namespace morvane
