#include "web/ViewerPage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <utility>
// zlib's input pointers are to const bytes.
#define ZLIB_CONST
#include <zlib.h>

#include "model/Errors.h"
#include "model/FieldDecoders.h"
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

// The .glb's bytes go to zlib in pieces of this size, the JSON chunk's last
// piece ending with it: stored blocks are cut where the pieces end, so that
// the page is the same whatever pieces the bytes come in.
constexpr std::size_t kPieceSize = std::size_t{1} << 16;
// The JSON chunk's level: deflate's fastest, which shrinks the JSON text
// of a realistic track twelvefold.
constexpr int kJsonLevel = Z_BEST_SPEED;
// What the page reads of a .glb (as the glTF output writes it): its magic
// and, after its version and length, the JSON chunk's length; the chunk's
// type follows, then its bytes.
constexpr uint32_t kGlbMagic = 0x46546C67;  // "glTF"
constexpr std::size_t kJsonLengthAt = 12;
constexpr int64_t kGlbHeadSize = 20;

// Resized, then filled: g++ 14 takes vector::insert of these bytes for an
// overflow (-Wstringop-overflow).
void Append(std::vector<uint8_t>& to, std::span<const uint8_t> bytes) {
  const std::size_t held = to.size();
  to.resize(held + bytes.size());
  std::copy(bytes.begin(), bytes.end(), to.begin() + static_cast<std::ptrdiff_t>(held));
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

// zlib's deflate stream, its output handed to a function a buffer at a time.
class ViewerPageSink::Deflater {
 public:
  explicit Deflater(const std::filesystem::path& page) : page_(page) {
    if (deflateInit(&stream_, kJsonLevel) != Z_OK) Fail();
    stream_.next_out = buffer_.data();
    stream_.avail_out = static_cast<uInt>(buffer_.size());
  }
  ~Deflater() { deflateEnd(&stream_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // Deflates `bytes`, all of them, and with `finish` ends the stream.
  template <typename Out>
  void Deflate(std::span<const uint8_t> bytes, bool finish, Out&& out) {
    stream_.next_in = bytes.data();
    stream_.avail_in = static_cast<uInt>(bytes.size());
    int status;
    bool full;
    do {
      status = deflate(&stream_, finish ? Z_FINISH : Z_NO_FLUSH);
      if (status == Z_STREAM_ERROR) Fail();
      full = stream_.avail_out == 0;
      Emit(out);
    } while (finish ? status != Z_STREAM_END : full || stream_.avail_in > 0);
  }

  // What follows goes in stored blocks.
  template <typename Out>
  void Store(Out&& out) {
    int status;
    do {
      status = deflateParams(&stream_, Z_NO_COMPRESSION, Z_DEFAULT_STRATEGY);
      if (status != Z_OK && status != Z_BUF_ERROR) Fail();
      Emit(out);
    } while (status == Z_BUF_ERROR);
  }

 private:
  template <typename Out>
  void Emit(Out& out) {
    const std::size_t made = buffer_.size() - stream_.avail_out;
    if (made > 0) out(std::span<const uint8_t>(buffer_).first(made));
    stream_.next_out = buffer_.data();
    stream_.avail_out = static_cast<uInt>(buffer_.size());
  }

  [[noreturn]] void Fail() const {
    throw Error(PathText(page_) + ": cannot deflate the track's copy for the page (zlib: " +
                (stream_.msg != nullptr ? stream_.msg : "out of memory") + ")");
  }

  std::filesystem::path page_;
  z_stream stream_{};
  std::array<uint8_t, kPieceSize> buffer_{};
};

ViewerPageSink::ViewerPageSink(const std::filesystem::path& pageFile, const TrackFacts& facts,
                               LogSink log, std::span<const std::filesystem::path> inputs)
    : out_(pageFile, inputs),
      log_(std::move(log)),
      deflater_(std::make_unique<Deflater>(pageFile)) {
  WriteText(out_, kHead);
  WriteText(out_, EscapedHtml(ValidUtf8(facts.Name) + " (" + std::string(facts.Game.Name()) + ")"));
  WriteText(out_, "</title>\n</head>\n<body>\n<script type=\"application/json\" id=\"");
  WriteText(out_, kFactsElementId);
  WriteText(out_, "\">" + FactsJson(facts) + "</script>\n");
  WriteText(out_, "<script type=\"application/octet-stream\" id=\"");
  WriteText(out_, kGlbElementId);
  WriteText(out_, "\">\n");
}

ViewerPageSink::~ViewerPageSink() = default;

void ViewerPageSink::WriteLines(std::span<const uint8_t> bytes) {
  digits_.clear();
  AppendBase64Lines(bytes, digits_);
  WriteText(out_, digits_);
}

// Whole lines go out as they come; the bytes of a line begun wait for the rest.
void ViewerPageSink::Encode(std::span<const uint8_t> deflated) {
  if (!pending_.empty()) {
    const std::size_t taken = std::min(deflated.size(), kBytesPerLine - pending_.size());
    Append(pending_, deflated.first(taken));
    deflated = deflated.subspan(taken);
    if (pending_.size() < kBytesPerLine) return;
    WriteLines(pending_);
    pending_.clear();
  }
  const std::size_t whole = deflated.size() / kBytesPerLine * kBytesPerLine;
  if (whole > 0) WriteLines(deflated.first(whole));
  pending_.assign(deflated.begin() + static_cast<std::ptrdiff_t>(whole), deflated.end());
}

// The room left in the piece: up to its size, and up to the end of the
// header's lengths and of the JSON chunk, where the piece ends early.
std::size_t ViewerPageSink::PieceRoom() const {
  int64_t room = static_cast<int64_t>(kPieceSize - piece_.size());
  for (const int64_t end : {kGlbHeadSize, binaryFrom_}) {
    if (end > glbAt_) room = std::min(room, end - glbAt_);
  }
  return static_cast<std::size_t>(room);
}

void ViewerPageSink::DeflatePiece(bool last) {
  deflater_->Deflate(piece_, last, [this](std::span<const uint8_t> bytes) { Encode(bytes); });
  piece_.clear();
}

void ViewerPageSink::Write(std::span<const uint8_t> glbBytes) {
  while (!glbBytes.empty()) {
    const std::size_t taken = std::min(glbBytes.size(), PieceRoom());
    Append(piece_, glbBytes.first(taken));
    glbBytes = glbBytes.subspan(taken);
    glbAt_ += static_cast<int64_t>(taken);
    if (glbAt_ == kGlbHeadSize && DecodeU32At(piece_, 0) == kGlbMagic) {
      binaryFrom_ = kGlbHeadSize + DecodeU32At(piece_, kJsonLengthAt);
    }
    if (glbAt_ == binaryFrom_) {
      DeflatePiece(false);
      deflater_->Store([this](std::span<const uint8_t> bytes) { Encode(bytes); });
    } else if (piece_.size() == kPieceSize) {
      DeflatePiece(false);
    }
  }
}

void ViewerPageSink::Commit() {
  DeflatePiece(true);
  if (!pending_.empty()) WriteLines(pending_);
  pending_.clear();
  WriteText(out_, "</script>\n<script>\n");
  WriteText(out_, ViewerScript());
  WriteText(out_, "</script>\n</body>\n</html>\n");
  out_.Commit();
  log_("Saving .HTML File " + PathText(out_.Path().filename()));
}

}  // namespace morvane
