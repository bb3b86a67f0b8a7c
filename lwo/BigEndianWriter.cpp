#include "lwo/BigEndianWriter.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "model/Errors.h"

namespace morvane {

BigEndianWriter::BigEndianWriter(std::filesystem::path path)
    : path_(std::move(path)), buffer_(new uint8_t[kBufferSize]) {
  temporaryPath_ = path_;
  temporaryPath_ += ".part";
  file_ = std::fopen(temporaryPath_.c_str(), "wb");
  if (file_ == nullptr) ThrowSystemError("create");
  // The writer's own buffer is the only one; full buffers go straight out.
  std::setvbuf(file_, nullptr, _IONBF, 0);
}

BigEndianWriter::~BigEndianWriter() {
  if (file_ != nullptr) std::fclose(file_);
  if (!committed_) {
    std::error_code ignored;
    std::filesystem::remove(temporaryPath_, ignored);
  }
}

void BigEndianWriter::S0(std::string_view text) {
  for (char c : text) {
    Reserve(1);
    buffer_[used_++] = static_cast<uint8_t>(c);
  }
  Reserve(2);
  buffer_[used_++] = 0;
  if (text.size() % 2 == 0) buffer_[used_++] = 0;
}

int32_t BigEndianWriter::S0Size(std::string_view text) {
  return static_cast<int32_t>(text.size() + 2 - text.size() % 2);
}

void BigEndianWriter::Flush() {
  if (used_ == 0) return;
  if (std::fwrite(buffer_.get(), 1, used_, file_) != used_) ThrowSystemError("write");
  flushed_ += static_cast<int64_t>(used_);
  used_ = 0;
}

void BigEndianWriter::Commit() {
  Flush();
  std::FILE* file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0) ThrowSystemError("write");
  std::error_code error;
  std::filesystem::rename(temporaryPath_, path_, error);
  if (error) {
    throw InputOutputError("cannot replace " + path_.string() + ": " + error.message());
  }
  committed_ = true;
}

void BigEndianWriter::ThrowOutOfRange(const char* encoding, int64_t value) const {
  throw RangeError(path_.string() + ": " + std::to_string(value) + " does not fit an LWO2 " +
                   encoding);
}

void BigEndianWriter::ThrowSystemError(const char* action) const {
  throw InputOutputError(std::string("cannot ") + action + " " + path_.string() + ": " +
                         std::strerror(errno));
}

}  // namespace morvane
