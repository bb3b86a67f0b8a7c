#include "gltf/ScratchFile.h"

#include <array>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "model/Errors.h"
#include "model/FileAccess.h"

namespace morvane {
namespace {

constexpr std::size_t kCopyPieceSize = 1 << 18;

}  // namespace

ScratchFile::ScratchFile(std::filesystem::path path) : path_(std::move(path)) {
  file_ = OpenFile(path_, "w+b");
  if (file_ == nullptr) ThrowSystemError("create");
  // The open file keeps its bytes without a name; should the name stay
  // (a system that cannot remove open files), the destructor removes it.
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

ScratchFile::~ScratchFile() {
  std::fclose(file_);
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

void ScratchFile::Align(int64_t alignment) {
  static constexpr std::array<uint8_t, 16> kZeros{};
  const int64_t padding = (alignment - size_ % alignment) % alignment;
  if (padding == 0) return;
  if (std::fwrite(kZeros.data(), 1, static_cast<std::size_t>(padding), file_) !=
      static_cast<std::size_t>(padding)) {
    ThrowSystemError("write");
  }
  size_ += padding;
}

int64_t ScratchFile::Append(std::span<const uint8_t> bytes, int64_t alignment) {
  Align(alignment);
  const int64_t at = size_;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    ThrowSystemError("write");
  }
  size_ += static_cast<int64_t>(bytes.size());
  return at;
}

void ScratchFile::CopyTo(OutputFile& out) {
  if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) ThrowSystemError("read back");
  std::vector<uint8_t> piece(kCopyPieceSize);
  int64_t left = size_;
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
  throw InputOutputError(std::string("cannot ") + action + " the temporary file " +
                         PathText(path_) + ": " + SystemReason(reason));
}

}  // namespace morvane
