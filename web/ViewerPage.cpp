#include "web/ViewerPage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <utility>

#include "model/FileAccess.h"
#include "model/ForwardReader.h"
#include "model/OutputFile.h"
#include "web/HtmlText.h"

namespace morvane {
namespace {

// Base64 lines of 76 characters, 57 bytes each, read 1024 lines at a time:
// a multiple of 3 bytes, so that only the file's last piece ends in padding.
constexpr std::size_t kBytesPerLine = 57;
constexpr int32_t kBytesPerPiece = kBytesPerLine * 1024;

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

// The .glb's bytes as base64, a piece at a time.
void WriteGlbAsBase64(OutputFile& out, const std::filesystem::path& glbFile) {
  ForwardReader glb(glbFile);
  std::string digits;
  while (glb.BytesLeft() > 0) {
    const auto count = static_cast<int32_t>(std::min<int64_t>(kBytesPerPiece, glb.BytesLeft()));
    digits.clear();
    AppendBase64Lines(glb.Read(count, "the track's glTF file"), digits);
    WriteText(out, digits);
  }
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
                                       {"game", GameName(facts.IsNfs3)},
                                       {"superblocks", facts.Superblocks},
                                       {"polygons", facts.Polygons},
                                       {"textures", facts.Textures}};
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

void WriteViewerPage(const std::filesystem::path& pageFile, const std::filesystem::path& glbFile,
                     const TrackFacts& facts, std::span<const std::filesystem::path> inputs) {
  OutputFile out(pageFile, inputs);
  WriteText(out, kHead);
  WriteText(out, EscapedHtml(ValidUtf8(facts.Name) + " (" + GameName(facts.IsNfs3) + ")"));
  WriteText(out, "</title>\n</head>\n<body>\n<script type=\"application/json\" id=\"");
  WriteText(out, kFactsElementId);
  WriteText(out, "\">" + FactsJson(facts) + "</script>\n");
  WriteText(out, "<script type=\"application/octet-stream\" id=\"");
  WriteText(out, kGlbElementId);
  WriteText(out, "\">\n");
  WriteGlbAsBase64(out, glbFile);
  WriteText(out, "</script>\n<script>\n");
  WriteText(out, ViewerScript());
  WriteText(out, "</script>\n</body>\n</html>\n");
  out.Commit();
}

ViewerPageOutput::ViewerPageOutput(LogSink log, std::filesystem::path glbFileName,
                                   std::filesystem::path pageFileName)
    : log_(std::move(log)),
      glbFileName_(std::move(glbFileName)),
      pageFileName_(std::move(pageFileName)) {}

void ViewerPageOutput::BeginTrack(const TrackInfo& track) {
  outputDir_ = track.OutputDir;
  inputs_ = track.InputFiles;
  facts_.BeginTrack(track);
}

void ViewerPageOutput::Superblock(const SuperblockResult& result) { facts_.Superblock(result); }

void ViewerPageOutput::EndTrack() {
  WriteViewerPage(outputDir_ / pageFileName_, outputDir_ / glbFileName_, facts_.Facts(), inputs_);
  log_("Saving .HTML File " + PathText(pageFileName_));
}

}  // namespace morvane
