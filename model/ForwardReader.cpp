#include "model/ForwardReader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "model/CheckedMath.h"
#include "model/Errors.h"
#include "model/FileAccess.h"

namespace morvane {
namespace {

// Bytes fetched from a file at a time. A record larger than this (a picture
// of an archive) grows the buffer to its size.
constexpr std::size_t kChunkSize = 1 << 16;

std::string ByteOffset(int64_t offset) {
  char hex[32];
  std::snprintf(hex, sizeof hex, "0x%llX", static_cast<unsigned long long>(offset));
  return "byte " + std::to_string(offset) + " (" + hex + ")";
}

}  // namespace

ForwardReader::ForwardReader(const std::filesystem::path& path) : name_(PathText(path)) {
  file_ = OpenFileToRead(path);
  if (file_ == nullptr) {
    const int reason = errno;
    throw InputOutputError("cannot open " + name_ + ": " + SystemReason(reason), ErrorPlace(name_));
  }
  struct stat status {};
  if (fstat(fileno(file_), &status) != 0 || !S_ISREG(status.st_mode)) {
    std::fclose(file_);
    file_ = nullptr;
    throw InputOutputError("cannot read " + name_ + ": not a regular file", ErrorPlace(name_));
  }
  size_ = status.st_size;
  buffer_.resize(kChunkSize);
}

ForwardReader::ForwardReader(std::string name, std::span<const uint8_t> bytes)
    : name_(std::move(name)), size_(static_cast<int64_t>(bytes.size())), ahead_(bytes) {}

ForwardReader::~ForwardReader() { Close(); }

void ForwardReader::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

std::string DescribePlace(const std::string& name, const std::string& context, int64_t offset) {
  std::string where = name;
  if (!context.empty()) where += ", " + context;
  return where + ", at " + ByteOffset(offset);
}

std::string DescribePlace(const ErrorPlace& place) {
  // Place.Reading is left out of the text, and an absent offset is shown as byte 0.
  return DescribePlace(place.File, place.Part, place.Offset.value_or(0));
}

ErrorPlace ForwardReader::Place(const char* what) const {
  return ErrorPlace(name_, context_, what, offset_);
}

std::string ForwardReader::Where() const { return DescribePlace(name_, context_, offset_); }

void ForwardReader::ThrowShort(int64_t needed, const char* what) const {
  throw InputOutputError(Where() + ": reading " + what + ": need " + std::to_string(needed) +
                             " bytes, " + std::to_string(BytesLeft()) + " left",
                         Place(what));
}

std::span<const uint8_t> ForwardReader::Read(int32_t count, const char* what) {
  if (count < 0) {
    throw RangeError(Where() + ": reading " + what + ": a record of " + std::to_string(count) +
                         " bytes",
                     Place(what));
  }
  if (count > BytesLeft()) ThrowShort(count, what);
  const auto size = static_cast<std::size_t>(count);
  if (ahead_.size() < size) Refill(size, what);
  const std::span<const uint8_t> record = ahead_.first(size);
  ahead_ = ahead_.subspan(size);
  offset_ = CheckedAdd(offset_, count, "file offset");
  if (hash_) hash_->Add(record);
  return record;
}

void ForwardReader::HashAsRead() {
  if (offset_ != 0) throw Error(Where() + ": the hash of an input begins at its first byte");
  hash_.emplace();
}

uint64_t ForwardReader::HashToEnd() {
  if (!hash_) throw Error(Where() + ": the input is not being hashed");
  while (BytesLeft() > 0) {
    Read(static_cast<int32_t>(std::min(BytesLeft(), static_cast<int64_t>(kChunkSize))),
         "the rest of the input");
  }
  return hash_->Value();
}

// Only a file reader gets here: bytes in memory are all ahead from the start.
void ForwardReader::Refill(std::size_t needed, const char* what) {
  if (file_ == nullptr) ThrowShort(static_cast<int64_t>(needed), what);
  const std::size_t kept = ahead_.size();
  // The unread tail may overlap its new position, hence memmove. It has to move before the resize,
  // which can reallocate the buffer that ahead_ points into. With 10 bytes kept and 24 needed, the
  // 10 go to the front and up to 65526 more are fetched behind them.
  if (kept > 0) std::memmove(buffer_.data(), ahead_.data(), kept);
  if (buffer_.size() < needed) buffer_.resize(needed);
  std::size_t end = kept;
  while (end < needed) {
    const std::size_t got = std::fread(buffer_.data() + end, 1, buffer_.size() - end, file_);
    if (got == 0) ThrowShort(static_cast<int64_t>(needed), what);  // the file shrank
    end += got;
  }
  ahead_ = std::span<const uint8_t>(buffer_.data(), end);
}

void ForwardReader::CheckTarget(int32_t target, const char* what) const {
  // A target equal to offset_ passes with a distance of 0: at offset 100, target 100 is accepted
  // and 99 is refused.
  if (target < offset_) {
    throw CorruptFileError(Where() + ": " + what + " lies at " + ByteOffset(target) +
                               ", behind the bytes already read",
                           Place(what));
  }
  const int64_t distance = static_cast<int64_t>(target) - offset_;
  if (distance > BytesLeft()) ThrowShort(distance, what);
}

std::span<const uint8_t> ForwardReader::ReadUpTo(int32_t target, const char* what) {
  CheckTarget(target, what);
  // CheckTarget has ruled out a target below offset_, so the difference is neither negative nor
  // overflowing.
  return Read(target - offset_, what);
}

std::span<const uint8_t> ForwardReader::ReadRest(const char* what) {
  // Offsets are 32-bit: an input whose end they cannot reach is refused here
  // as any read beyond that offset would be.
  const int64_t left = BytesLeft();
  // Compares by subtraction to stay within range: at offset 1000, at most 2147482647 bytes may be
  // left.
  if (left > INT32_MAX - offset_) {
    throw RangeError(Where() + ": reading " + what + ": " + std::to_string(left) +
                         " bytes left, more than 32-bit offsets reach",
                     Place(what));
  }
  return Read(static_cast<int32_t>(left), what);
}

void ForwardReader::SkipTo(int32_t target, const char* what) {
  CheckTarget(target, what);
  // A hashed input passes no byte unread.
  while (hash_ && offset_ < target) {
    Read(
        static_cast<int32_t>(std::min(int64_t{target} - offset_, static_cast<int64_t>(kChunkSize))),
        what);
  }
  const int64_t distance = static_cast<int64_t>(target) - offset_;
  if (static_cast<uint64_t>(distance) <= ahead_.size()) {
    ahead_ = ahead_.subspan(static_cast<std::size_t>(distance));
  } else {
    // Past the bytes read ahead from the file: move the file position to the
    // target, which consumes the same bytes as reading them would.
    if (file_ == nullptr || std::fseek(file_, target, SEEK_SET) != 0) {
      const int reason = errno;
      throw InputOutputError(Where() + ": skipping to " + what + ": " + SystemReason(reason),
                             Place(what));
    }
    ahead_ = {};
  }
  offset_ = target;
}

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path, const char* what) {
  ForwardReader in(path);
  const std::span<const uint8_t> bytes = in.ReadRest(what);
  // Copied out because the span points into the reader's buffer, which dies on return.
  return {bytes.begin(), bytes.end()};
}

}  // namespace morvane
