#include "gltf/ScratchFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "model/Errors.h"
#include "model/FileAccess.h"

namespace morvane {
namespace {

constexpr std::size_t kCopyPieceSize = 1 << 18;

// Moves to byte `offset` of the file, which may lie beyond what a long holds.
int SeekTo(std::FILE* file, int64_t offset) {
#ifdef _WIN32
  return _fseeki64(file, offset, SEEK_SET);
#else
  return fseeko(file, static_cast<off_t>(offset), SEEK_SET);
#endif
}

}  // namespace

ScratchFile::ScratchFile(std::filesystem::path forFile, int64_t memoryLimit)
    : forFile_(std::move(forFile)), memoryLimit_(memoryLimit) {}

ScratchFile::~ScratchFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void ScratchFile::Align(int64_t alignment) {
  static constexpr std::array<uint8_t, 16> kZeros{};
  const int64_t padding = (alignment - size_ % alignment) % alignment;
  Put(std::span(kZeros).first(static_cast<std::size_t>(padding)));
}

int64_t ScratchFile::Append(std::span<const uint8_t> bytes, int64_t alignment) {
  Align(alignment);
  const int64_t at = size_;
  Put(bytes);
  return at;
}

void ScratchFile::Put(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return;
  if (file_ == nullptr && size_ + static_cast<int64_t>(bytes.size()) > memoryLimit_) Spill();
  if (file_ == nullptr) {
    // Room for every byte that may stay in memory, made at once and left
    // uninitialized: untouched memory costs nothing, and growing would copy
    // the bytes again.
    if (memory_ == nullptr) {
      memory_ = std::make_unique_for_overwrite<uint8_t[]>(static_cast<std::size_t>(memoryLimit_));
    }
    std::memcpy(memory_.get() + size_, bytes.data(), bytes.size());
  } else if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    ThrowSystemError("write");
  }
  size_ += static_cast<int64_t>(bytes.size());
}

// Moves the bytes so far into the temporary file, where every later byte goes.
void ScratchFile::Spill() {
  file_ = CreateUnnamedFile(forFile_.parent_path());
  if (file_ == nullptr) ThrowSystemError("create");
  const auto inMemory = static_cast<std::size_t>(size_);
  if (inMemory > 0 && std::fwrite(memory_.get(), 1, inMemory, file_) != inMemory) {
    ThrowSystemError("write");
  }
  memory_.reset();
}

void ScratchFile::CopyRangeTo(ByteSink& out, int64_t offset, int64_t length) {
  if (length == 0) return;
  if (file_ == nullptr) {
    out.Write(std::span(memory_.get() + offset, static_cast<std::size_t>(length)));
    return;
  }
  if (std::fflush(file_) != 0 || SeekTo(file_, offset) != 0) {
    ThrowSystemError("read back");
  }
  std::vector<uint8_t> piece(static_cast<std::size_t>(std::min<int64_t>(length, kCopyPieceSize)));
  int64_t left = length;
  while (left > 0) {
    const std::size_t count =
        left < static_cast<int64_t>(piece.size()) ? static_cast<std::size_t>(left) : piece.size();
    if (std::fread(piece.data(), 1, count, file_) != count) ThrowSystemError("read back");
    out.Write(std::span(piece.data(), count));
    left -= static_cast<int64_t>(count);
  }
  // Further appends go to the end again.
  if (std::fseek(file_, 0, SEEK_END) != 0) ThrowSystemError("read back");
}

void ScratchFile::ThrowSystemError(const char* action) const {
  const int reason = errno;
  throw InputOutputError(std::string("cannot ") + action + " the temporary file for " +
                         PathText(forFile_) + ": " + SystemReason(reason));
}

}  // namespace morvane
