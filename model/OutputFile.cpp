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
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(temporaryPath_, ignored);
  }
}

void OutputFile::Write(std::span<const uint8_t> bytes) {
  // A whole buffer's worth goes straight out after what waits, not copied
  // into the buffer first.
  if (bytes.size() >= kBufferSize) {
    Flush();
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
      ThrowSystemError("write");
    flushed_ += static_cast<int64_t>(bytes.size());
    return;
  }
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

void OutputFile::SeekTo(int64_t offset) {
#ifdef _WIN32
  const int failed = _fseeki64(file_, offset, SEEK_SET);
#else
  const int failed = fseeko(file_, static_cast<off_t>(offset), SEEK_SET);
#endif
  if (failed != 0) ThrowSystemError("write");
}

void OutputFile::MoveUp(int64_t by) {
  Flush();
  const int64_t size = flushed_;
  for (int64_t end = size; end > 0;) {
    const auto count = static_cast<std::size_t>(std::min<int64_t>(end, kBufferSize));
    const int64_t from = end - static_cast<int64_t>(count);
    SeekTo(from);
    if (std::fread(buffer_.get(), 1, count, file_) != count) ThrowSystemError("read back");
    SeekTo(from + by);
    if (std::fwrite(buffer_.get(), 1, count, file_) != count) ThrowSystemError("write");
    end = from;
  }
  flushed_ = size + by;
  SeekTo(flushed_);
}

void OutputFile::WriteAt(int64_t offset, std::span<const uint8_t> bytes) {
  Flush();
  SeekTo(offset);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) ThrowSystemError("write");
  SeekTo(flushed_);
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
  // Read first, before building the message can change errno.
  const int reason = errno;
  throw InputOutputError(std::string("cannot ") + action + " " + PathText(path_) + ": " +
                         SystemReason(reason));
}

void LittleEndianWriter::F32(float value) { U32(std::bit_cast<uint32_t>(value)); }

}  // namespace morvane
