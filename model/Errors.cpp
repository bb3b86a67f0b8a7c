#include "model/Errors.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace morvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kCut = "...";

// The character at the start of `text` and its length in bytes; an invalid
// sequence (a stray byte, an overlong form, a surrogate, beyond U+10FFFF)
// is U+FFFD of one byte, so that the next byte starts afresh.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text) {
  const auto lead = static_cast<uint8_t>(text[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return {kReplacement, 1};
  }
  if (text.size() < length) return {kReplacement, 1};
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<uint8_t>(text[k]);
    if ((next & 0xC0) != 0x80) return {kReplacement, 1};
    value = value << 6 | (next & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return {kReplacement, 1};
  }
  return {value, length};
}

// Characters that a terminal acts on or that break or turn a line.
bool NeedsEscape(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
         c == 0x200F || c == 0x061C;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string UntrustedText(std::string_view text, std::size_t mostBytes) {
  const std::size_t roomBeforeCut = mostBytes - std::min(mostBytes, kCut.size());
  std::string shown;
  std::size_t fitsBeforeCut = 0;  // the length of the characters shown that leave room for the cut
  while (!text.empty() && shown.size() <= mostBytes) {
    const auto [c, length] = DecodeUtf8(text);
    text.remove_prefix(length);
    if (NeedsEscape(c)) {
      char escaped[16];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
      shown += escaped;
    } else {
      AppendUtf8(shown, c);
    }
    if (shown.size() <= roomBeforeCut) fitsBeforeCut = shown.size();
  }
  if (text.empty() && shown.size() <= mostBytes) return shown;
  shown.resize(fitsBeforeCut);
  return shown += kCut;
}

namespace {

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

RefusedEditError::RefusedEditError(std::vector<std::string> lines, ErrorPlace place)
    : Error(JoinedLines(lines), std::move(place)), lines_(std::move(lines)) {}

std::vector<std::string> RefusedEditError::Lines() const {
  return lines_.empty() ? std::vector<std::string>{what()} : lines_;
}

}  // namespace morvane
