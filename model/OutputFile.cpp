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

OutputFile::OutputFile(std::filesystem::path path, std::span<const std::filesystem::path> inputs)
    : path_(std::move(path)), buffer_(new uint8_t[kBufferSize]) {
  if (const std::filesystem::path* input = SameFileAs(path_, inputs)) {
    throw InputOutputError("cannot write " + PathText(path_) + ": it is " + PathText(*input) +
                               ", which the conversion reads; nothing is written over an input",
                           ErrorPlace(PathText(path_)));
  }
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

void OutputFile::Close(Durability durability) {
  if (closed_) return;
  Flush();
  if (durability == Durability::OnDisk && (std::fflush(file_) != 0 || SyncToDisk(file_) != 0)) {
    ThrowSystemError("write");
  }
  std::FILE* file = file_;
  file_ = nullptr;
  closed_ = true;
  if (std::fclose(file) != 0) ThrowSystemError("write");
}

void OutputFile::Commit() {
  Close();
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
