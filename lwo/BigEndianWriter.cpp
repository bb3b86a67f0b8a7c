#include "lwo/BigEndianWriter.h"

#include <string>

#include "model/Errors.h"

namespace morvane {

void BigEndianWriter::S0(std::string_view text) {
  const auto size = static_cast<std::size_t>(S0Size(text));
  uint8_t* at = out_.Claim(size);
  std::memcpy(at, text.data(), text.size());
  std::memset(at + text.size(), 0, size - text.size());
}

int32_t BigEndianWriter::S0Size(std::string_view text) {
  return static_cast<int32_t>(text.size() + 2 - text.size() % 2);
}

void BigEndianWriter::ThrowOutOfRange(const char* encoding, int64_t value) const {
  throw RangeError(out_.Path().string() + ": " + std::to_string(value) +
                   " does not fit an LWO2 " + encoding);
}

}  // namespace morvane
