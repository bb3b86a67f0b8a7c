#include "web/ViewerPage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <utility>

#include "model/FileAccess.h"
#include "model/OutputFile.h"
#include "web/HtmlText.h"

namespace morvane {
namespace {

// Base64 lines of 76 characters, 57 bytes each: a multiple of 3 bytes, so
// that only the last line ends in padding.
constexpr std::size_t kBytesPerLine = 57;

constexpr std::array<char, 64> kBase64Digits = {
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P',
    'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', 'a', 'b', 'c', 'd', 'e', 'f',
    'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v',
    'w', 'x', 'y', 'z', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '+', '/'};

// Appends the base64 digits of `bytes` to `out`, a line of at most 76
// digits per 57 bytes, each ended by a line feed, which the page's decoder
// passes over. The last group of fewer than 3 bytes is padded with '='.
void AppendBase64Lines(std::span<const uint8_t> bytes, std::string& out) {
  for (std::size_t line = 0; line < bytes.size(); line += kBytesPerLine) {
    const std::span<const uint8_t> lineBytes =
        bytes.subspan(line, std::min(kBytesPerLine, bytes.size() - line));
    for (std::size_t at = 0; at < lineBytes.size(); at += 3) {
      const std::size_t count = std::min<std::size_t>(3, lineBytes.size() - at);
      uint32_t group = static_cast<uint32_t>(lineBytes[at]) << 16;
      if (count > 1) group |= static_cast<uint32_t>(lineBytes[at + 1]) << 8;
      if (count > 2) group |= lineBytes[at + 2];
      out += kBase64Digits[(group >> 18) & 63];
      out += kBase64Digits[(group >> 12) & 63];
      out += count > 1 ? kBase64Digits[(group >> 6) & 63] : '=';
      out += count > 2 ? kBase64Digits[group & 63] : '=';
    }
    out += '\n';
  }
}

void WriteText(OutputFile& out, std::string_view text) {
  out.Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>)";

}  // namespace

std::filesystem::path ViewerPageFileName(const std::filesystem::path& trkFileName) {
  std::filesystem::path name = trkFileName.stem();
  name += ".html";
  return name;
}

std::string FactsJson(const TrackFacts& facts) {
  const nlohmann::ordered_json json = {{"name", ValidUtf8(facts.Name)},
                                       {"game", std::string(facts.Game.Name())},
                                       {"superblocks", facts.Superblocks},
                                       {"polygons", facts.Polygons},
                                       {"textures", facts.Textures},
                                       {"storedLevelBlocks", facts.StoredLevelBlocks},
                                       {"threeCountBlocks", facts.ThreeCountBlocks}};
  // '<' stands only inside strings, where "\u003c" means the same; so no
  // "</script>" or "<!--" can end or change the element that holds the text.
  std::string text;
  for (const char c : json.dump()) {
    if (c == '<') {
      text += "\\u003c";
    } else {
      text += c;
    }
  }
  return text;
}

ViewerPageSink::ViewerPageSink(const std::filesystem::path& pageFile, const TrackFacts& facts,
                               LogSink log, std::span<const std::filesystem::path> inputs)
    : out_(pageFile, inputs), log_(std::move(log)) {
  WriteText(out_, kHead);
  WriteText(out_, EscapedHtml(ValidUtf8(facts.Name) + " (" + std::string(facts.Game.Name()) + ")"));
  WriteText(out_, "</title>\n</head>\n<body>\n<script type=\"application/json\" id=\"");
  WriteText(out_, kFactsElementId);
  WriteText(out_, "\">" + FactsJson(facts) + "</script>\n");
  WriteText(out_, "<script type=\"application/octet-stream\" id=\"");
  WriteText(out_, kGlbElementId);
  WriteText(out_, "\">\n");
}

void ViewerPageSink::WriteLines(std::span<const uint8_t> bytes) {
  digits_.clear();
  AppendBase64Lines(bytes, digits_);
  WriteText(out_, digits_);
}

// Whole lines go out as they come; the bytes of a line begun wait for the rest.
void ViewerPageSink::Write(std::span<const uint8_t> glbBytes) {
  if (!pending_.empty()) {
    const std::size_t held = pending_.size();
    const std::size_t taken = std::min(glbBytes.size(), kBytesPerLine - held);
    // Resized, then filled: g++ 14 takes vector::insert of these bytes for an
    // overflow (-Wstringop-overflow).
    pending_.resize(held + taken);
    std::copy_n(glbBytes.begin(), taken, pending_.begin() + static_cast<std::ptrdiff_t>(held));
    glbBytes = glbBytes.subspan(taken);
    if (pending_.size() < kBytesPerLine) return;
    WriteLines(pending_);
    pending_.clear();
  }
  const std::size_t whole = glbBytes.size() / kBytesPerLine * kBytesPerLine;
  if (whole > 0) WriteLines(glbBytes.first(whole));
  pending_.assign(glbBytes.begin() + static_cast<std::ptrdiff_t>(whole), glbBytes.end());
}

void ViewerPageSink::Commit() {
  if (!pending_.empty()) WriteLines(pending_);
  pending_.clear();
  WriteText(out_, "</script>\n<script>\n");
  WriteText(out_, ViewerScript());
  WriteText(out_, "</script>\n</body>\n</html>\n");
  out_.Commit();
  log_("Saving .HTML File " + PathText(out_.Path().filename()));
}

}  // namespace morvane
