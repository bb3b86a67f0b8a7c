#include "model/ForwardReader.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "model/CheckedMath.h"
#include "model/Errors.h"

namespace morvane {
namespace {

// Bytes fetched from the file at a time; larger than any record, so a record
// needs at most one refill.
constexpr std::size_t kChunkSize = 1 << 16;
constexpr std::size_t kBufferSize = kChunkSize + ForwardReader::kReadBufferSize;

std::string ByteOffset(int64_t offset) {
  char hex[32];
  std::snprintf(hex, sizeof hex, "0x%llX", static_cast<unsigned long long>(offset));
  return "byte " + std::to_string(offset) + " (" + hex + ")";
}

}  // namespace

ForwardReader::ForwardReader(const std::filesystem::path& path)
    : name_(path.string()), buffer_(new uint8_t[kBufferSize]) {
  file_ = std::fopen(name_.c_str(), "rb");
  if (file_ == nullptr) {
    throw InputOutputError("cannot open " + name_ + ": " + std::strerror(errno));
  }
  struct stat status {};
  if (fstat(fileno(file_), &status) != 0 || !S_ISREG(status.st_mode)) {
    std::fclose(file_);
    file_ = nullptr;
    throw InputOutputError("cannot read " + name_ + ": not a regular file");
  }
  size_ = status.st_size;
}

ForwardReader::~ForwardReader() { Close(); }

void ForwardReader::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

std::string ForwardReader::Where() const {
  std::string where = name_;
  if (!context_.empty()) where += ", " + context_;
  return where + ", at " + ByteOffset(offset_);
}

void ForwardReader::ThrowShort(int64_t needed, const char* what) const {
  throw InputOutputError(Where() + ": reading " + what + ": need " + std::to_string(needed) +
                         " bytes, " + std::to_string(BytesLeft()) + " left");
}

std::span<const uint8_t> ForwardReader::Read(int32_t count, const char* what) {
  if (count < 0 || count > kReadBufferSize) {
    throw RangeError(Where() + ": reading " + what + ": a record of " + std::to_string(count) +
                     " bytes does not fit the read buffer of " + std::to_string(kReadBufferSize));
  }
  if (count > BytesLeft()) ThrowShort(count, what);
  if (end_ - begin_ < static_cast<std::size_t>(count)) Refill(count, what);
  const std::span<const uint8_t> record(buffer_.get() + begin_, static_cast<std::size_t>(count));
  begin_ += static_cast<std::size_t>(count);
  offset_ = CheckedAdd(offset_, count, "file offset");
  return record;
}

void ForwardReader::Refill(int32_t needed, const char* what) {
  if (file_ == nullptr) ThrowShort(needed, what);
  const std::size_t kept = end_ - begin_;
  std::memmove(buffer_.get(), buffer_.get() + begin_, kept);
  begin_ = 0;
  end_ = kept;
  while (end_ < static_cast<std::size_t>(needed)) {
    const std::size_t got = std::fread(buffer_.get() + end_, 1, kBufferSize - end_, file_);
    if (got == 0) ThrowShort(needed, what);  // the file shrank while being read
    end_ += got;
  }
}

void ForwardReader::SkipTo(int32_t target, const char* what) {
  if (target < offset_) {
    throw CorruptFileError(Where() + ": " + what + " lies at " + ByteOffset(target) +
                           ", behind the bytes already read");
  }
  const int64_t distance = static_cast<int64_t>(target) - offset_;
  if (distance > BytesLeft()) ThrowShort(distance, what);
  const std::size_t buffered = end_ - begin_;
  if (static_cast<uint64_t>(distance) <= buffered) {
    begin_ += static_cast<std::size_t>(distance);
  } else {
    // Past the bytes read ahead: move the file position to the target, which
    // consumes the same bytes as reading them would.
    if (file_ == nullptr || std::fseek(file_, target, SEEK_SET) != 0) {
      throw InputOutputError(Where() + ": skipping to " + what + ": " + std::strerror(errno));
    }
    begin_ = end_ = 0;
  }
  offset_ = target;
}

}  // namespace morvane
