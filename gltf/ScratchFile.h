#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>

#include "model/OutputFile.h"

namespace morvane {

// A temporary file that collects bytes to be copied into an output file
// later, so that they need not stay in memory meanwhile. It is created under
// the name given and loses that name at once: its bytes live until it is
// destroyed, and nothing is left behind whatever happens. Failures are
// InputOutputErrors naming the file and the system's reason.
class ScratchFile {
 public:
  explicit ScratchFile(std::filesystem::path path);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Appends zero bytes up to the next multiple of `alignment`, then `bytes`;
  // returns the offset at which `bytes` start.
  int64_t Append(std::span<const uint8_t> bytes, int64_t alignment);

  // Zero bytes up to the next multiple of `alignment`.
  void Align(int64_t alignment);

  int64_t Size() const { return size_; }

  // Writes every byte collected so far to `out`.
  void CopyTo(OutputFile& out);

 private:
  [[noreturn]] void ThrowSystemError(const char* action) const;

  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  int64_t size_ = 0;
};

}  // namespace morvane
