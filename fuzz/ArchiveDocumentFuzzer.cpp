// libFuzzer target for writing archives back. Any bytes compressed with
// the RefPack encoder decompress to themselves, the stream read to its end.
// Any bytes that the archive reader accepts are written back unchanged byte
// for byte; then some of their pictures are repainted and replaced, and the
// archive written must open again with the replaced pictures as measured,
// every other picture decoding as before, and write itself back unchanged.
// Any other outcome than these or one of the converter's own errors is a
// finding.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "tex/ArchiveDocument.h"
#include "tex/Compression.h"
#include "tex/RefPackEncoder.h"
#include "tex/TextureArchive.h"

namespace {

using morvane::RgbaImage;

constexpr int32_t kPicturesReplaced = 4;
const morvane::LogSink kNoLog = [](const std::string&) {};

void Require(bool condition) {
  if (!condition) std::abort();
}

// The stream of `input`: a `10 FB` header with the input's size, read to its
// end by the decoder, giving back the input.
void RequireRefPackRoundTrip(std::span<const uint8_t> input) {
  const std::vector<uint8_t> stream = morvane::CompressRefPack(input);
  const auto size = static_cast<uint32_t>(input.size());
  Require(stream.size() >= 5 && stream[0] == 0x10 && stream[1] == 0xFB &&
          stream[2] == (size >> 16) && stream[3] == (size >> 8 & 0xFF) &&
          stream[4] == (size & 0xFF));
  morvane::ForwardReader in("fuzz input", stream);
  const std::vector<uint8_t> back = morvane::Decompress(in);
  Require(in.BytesLeft() == 0 && std::equal(back.begin(), back.end(), input.begin(), input.end()));
}

// A change of every few texels, in colour and in alpha, that depends on the
// picture's own texels.
void Repaint(RgbaImage& image, int32_t number) {
  for (std::size_t k = static_cast<std::size_t>(number) % 3; k * 4 < image.Rgba.size(); k += 3) {
    uint8_t* texel = image.Rgba.data() + 4 * k;
    texel[0] = static_cast<uint8_t>(~texel[0]);
    texel[1] = static_cast<uint8_t>(texel[1] + 97);
    texel[3] = k % 2 == 0 ? 0 : 255;
  }
}

// Each picture's decoding, or none when it does not decode.
std::vector<std::optional<RgbaImage>> DecodeAll(const morvane::ArchiveDocument& document) {
  std::vector<std::optional<RgbaImage>> pictures;
  for (int32_t number = 0; number < document.PictureCount(); ++number) {
    try {
      pictures.push_back(document.DecodePicture(number, kNoLog));
    } catch (const morvane::Error&) {
      pictures.emplace_back();
    }
  }
  return pictures;
}

bool SharesEntryWith(const morvane::ArchiveDocument& document, int32_t number,
                     const std::vector<int32_t>& replaced) {
  const auto& index = document.Bank().Index;
  const auto offsetOf = [&](int32_t n) {
    return index.Entries[static_cast<std::size_t>(index.Pictures[static_cast<std::size_t>(n)])]
        .Offset;
  };
  for (int32_t other : replaced) {
    if (offsetOf(other) == offsetOf(number)) return true;
  }
  return false;
}

void RequireArchiveRoundTrip(std::span<const uint8_t> input) {
  std::optional<morvane::ArchiveDocument> read;
  try {
    read =
        morvane::ReadArchiveDocument("TR000.QFS", std::vector<uint8_t>(input.begin(), input.end()));
  } catch (const morvane::Error&) {
    return;  // refused
  }
  morvane::ArchiveDocument& document = *read;
  const std::vector<uint8_t> unchanged = morvane::WriteArchiveDocument(document);
  Require(std::equal(unchanged.begin(), unchanged.end(), input.begin(), input.end()));

  const std::vector<std::optional<RgbaImage>> before = DecodeAll(document);
  std::vector<int32_t> replaced;
  for (int32_t number = 0; number < document.PictureCount() && number < kPicturesReplaced;
       ++number) {
    if (!before[static_cast<std::size_t>(number)]) continue;
    RgbaImage painted = *before[static_cast<std::size_t>(number)];
    Repaint(painted, number);
    try {
      morvane::ReplacePicture(document, number, painted);
    } catch (const morvane::RangeError&) {
      continue;  // compressed again, beyond what a stream or a block holds
    }
    replaced.push_back(number);
  }
  std::vector<uint8_t> written;
  try {
    written = morvane::WriteArchiveDocument(document);
  } catch (const morvane::RangeError&) {
    return;  // too large for a compressed archive
  }
  const morvane::ArchiveDocument again = morvane::ReadArchiveDocument("TR000.QFS", written);
  const std::vector<uint8_t> rewritten = morvane::WriteArchiveDocument(again);
  Require(rewritten == written);
  const morvane::TextureArchive archive("TR000.QFS", written, kNoLog);
  Require(archive.PictureCount() == document.PictureCount());
  const std::vector<std::optional<RgbaImage>> after = DecodeAll(again);
  for (int32_t number = 0; number < archive.PictureCount(); ++number) {
    const auto& old = before[static_cast<std::size_t>(number)];
    const auto& now = after[static_cast<std::size_t>(number)];
    Require(old.has_value() == now.has_value());
    if (old && !SharesEntryWith(document, number, replaced)) Require(old->Rgba == now->Rgba);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> input(data, size);
  RequireRefPackRoundTrip(input);
  RequireArchiveRoundTrip(input);
  return 0;
}
