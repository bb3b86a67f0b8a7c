#include "model/OutputFile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "model/Errors.h"
#include "model/FileAccess.h"

namespace morvane {

OutputFile::OutputFile(std::filesystem::path path)
    : path_(std::move(path)), buffer_(new uint8_t[kBufferSize]) {
  file_ = CreateFileBeside(path_, temporaryPath_);
  if (file_ == nullptr) ThrowSystemError("create");
  // The buffer here is the only one; full buffers go straight out.
  std::setvbuf(file_, nullptr, _IONBF, 0);
}

OutputFile::~OutputFile() {
  if (file_ != nullptr) std::fclose(file_);
  if (!committed_) {
    std::error_code ignored;
    std::filesystem::remove(temporaryPath_, ignored);
  }
}

void OutputFile::Write(std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const std::size_t count = std::min(bytes.size(), kBufferSize);
    std::memcpy(Claim(count), bytes.data(), count);
    bytes = bytes.subspan(count);
  }
}

void OutputFile::Flush() {
  if (used_ == 0) return;
  if (std::fwrite(buffer_.get(), 1, used_, file_) != used_) ThrowSystemError("write");
  flushed_ += static_cast<int64_t>(used_);
  used_ = 0;
}

void OutputFile::Commit() {
  Flush();
  std::FILE* file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0) ThrowSystemError("write");
  std::error_code error;
  std::filesystem::rename(temporaryPath_, path_, error);
  if (error) {
    throw InputOutputError("cannot replace " + PathText(path_) + ": " + error.message());
  }
  committed_ = true;
}

void OutputFile::ThrowSystemError(const char* action) const {
  const int reason = errno;
  throw InputOutputError(std::string("cannot ") + action + " " + PathText(path_) + ": " +
                         SystemReason(reason));
}

void LittleEndianWriter::F32(float value) { U32(std::bit_cast<uint32_t>(value)); }

}  // namespace morvane
