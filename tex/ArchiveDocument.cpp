#include "tex/ArchiveDocument.h"

#include <algorithm>
#include <cstdio>

#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "model/LittleEndian.h"
#include "tex/ColourMapping.h"
#include "tex/Compression.h"
#include "tex/PictureDecoder.h"
#include "tex/PictureEncoder.h"
#include "tex/PictureLayout.h"
#include "tex/RefPackEncoder.h"

namespace morvane {
namespace {

using namespace picture_layout;

constexpr std::size_t kLengthField = 4;  // the archive's length, after the magic
constexpr std::size_t kDirectoryStart = 16;
constexpr std::size_t kDirectoryEntrySize = 8;
constexpr std::size_t kEntryOffsetField = 4;  // after the entry's name
constexpr int32_t kBlockAlignment = 8;
constexpr uint32_t kMaxNextBlock = 0xFFFFFF;

const LogSink kNoLog = [](const std::string&) {};

// "TR000.QFS: picture 3 (entry 3 ("0003"))", named `name`: the bank's name
// where a message tells places in the bank's bytes.
std::string PictureName(const std::string& name, const ArchiveBank& bank, int32_t number) {
  const int32_t entry = bank.Index.Pictures[static_cast<std::size_t>(number)];
  return name + ": picture " + std::to_string(number) + " (" + DescribeEntry(bank.Index, entry) +
         ")";
}

std::string PictureName(const ArchiveBank& bank, int32_t number) {
  return PictureName(bank.Name, bank, number);
}

void CheckSize(const ArchiveBank& bank, int32_t number, const ImageHeader& header,
               const RgbaImage& replacement) {
  if (replacement.Width != header.Width || replacement.Height != header.Height) {
    throw RefusedEditError(PictureName(bank, number) + " is " + std::to_string(header.Width) +
                           " x " + std::to_string(header.Height) + " texels; the replacement is " +
                           std::to_string(replacement.Width) + " x " +
                           std::to_string(replacement.Height) +
                           ": a picture keeps its size; scale the image back to it");
  }
  const auto texels =
      static_cast<std::size_t>(header.Width) * static_cast<std::size_t>(header.Height);
  if (replacement.Rgba.size() != texels * kRgbaBytes) {
    throw RefusedEditError(PictureName(bank, number) + ": the replacement holds " +
                           std::to_string(replacement.Rgba.size()) + " bytes of RGBA, not the " +
                           std::to_string(texels * kRgbaBytes) + " of its size");
  }
}

// The zero bytes after a compressed stream that pad its block to a multiple
// of 8, which a rewritten block replaces with its own padding; any other
// bytes up to the block's end (a footer) are kept after it.
int32_t OldPadding(std::span<const uint8_t> tail, int32_t streamBytes) {
  const int32_t padding = (kBlockAlignment - streamBytes % kBlockAlignment) % kBlockAlignment;
  const auto zeros = std::find_if(tail.begin(), tail.end(), [](uint8_t b) { return b != 0; });
  return std::min<int32_t>(padding, static_cast<int32_t>(zeros - tail.begin()));
}

// The archive with the picture's block rebuilt around `pixels` compressed
// again: the next-block offset of the block (unless 0), the offsets of the
// entries stored after it and the archive's length field move with its new
// size.
std::vector<uint8_t> WithCompressedPixels(const ArchiveBank& bank, int32_t number,
                                          const LocatedPicture& picture, int32_t streamEnd,
                                          std::span<const uint8_t> pixels) {
  const Block& block = picture.Chain.front();
  const std::span<const uint8_t> data = bank.Data;
  const std::vector<uint8_t> stream = CompressRefPack(pixels);
  std::vector<uint8_t> rebuilt(data.begin() + block.Begin, data.begin() + picture.PixelsAt);
  rebuilt.insert(rebuilt.end(), stream.begin(), stream.end());
  rebuilt.resize((rebuilt.size() + kBlockAlignment - 1) / kBlockAlignment * kBlockAlignment, 0);
  const auto tail = data.subspan(static_cast<std::size_t>(streamEnd),
                                 static_cast<std::size_t>(block.End - streamEnd));
  const int32_t dropped = OldPadding(tail, streamEnd - block.Begin);
  rebuilt.insert(rebuilt.end(), tail.begin() + dropped, tail.end());
  const auto begin = static_cast<std::size_t>(block.Begin);
  const bool chained = data[begin + 1] != 0 || data[begin + 2] != 0 || data[begin + 3] != 0;
  if (chained) {
    if (rebuilt.size() > kMaxNextBlock) {
      throw RangeError(PictureName(bank, number) + ": its block, compressed again, takes " +
                       std::to_string(rebuilt.size()) + " bytes, more than the " +
                       std::to_string(kMaxNextBlock) + " a next-block offset reaches");
    }
    StoreLittleEndian(std::span(rebuilt).subspan(1, 3), static_cast<uint32_t>(rebuilt.size()));
  }

  const auto delta = static_cast<int64_t>(rebuilt.size()) - (block.End - block.Begin);
  std::vector<uint8_t> out(data.begin(), data.begin() + block.Begin);
  out.insert(out.end(), rebuilt.begin(), rebuilt.end());
  out.insert(out.end(), data.begin() + block.End, data.end());
  for (std::size_t k = 0; k < bank.Index.Entries.size(); ++k) {
    const int32_t offset = bank.Index.Entries[k].Offset;
    if (offset < block.End) continue;
    const std::size_t field = kDirectoryStart + k * kDirectoryEntrySize + kEntryOffsetField;
    StoreLittleEndian(std::span(out).subspan(field, 4), static_cast<uint32_t>(offset + delta));
  }
  const uint32_t length = DecodeU32At(data, kLengthField);
  StoreLittleEndian(std::span(out).subspan(kLengthField, 4), length + static_cast<uint32_t>(delta));
  return out;
}

std::string Texels(int32_t count) {
  return std::to_string(count) + (count == 1 ? " texel" : " texels");
}

std::string Figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

bool AnySeeThrough(const RgbaImage& image) {
  for (std::size_t k = kRgbaBytes - 1; k < image.Rgba.size(); k += kRgbaBytes) {
    if (image.Rgba[k] < kSeeThroughBelow) return true;
  }
  return false;
}

// The loss of the changed texels, from the written picture's decoding; the
// summary names the archive by its file's name.
PictureReport Measure(const std::string& fileName, const ArchiveBank& bank, int32_t number,
                      const RgbaImage& original, const RgbaImage& replacement,
                      const RgbaImage& written, const std::vector<std::size_t>& changed) {
  PictureReport report;
  report.TextureNumber = number;
  report.ChangedTexels = static_cast<int32_t>(changed.size());
  int32_t shown = 0;
  double total = 0;
  for (const std::size_t texel : changed) {
    const Rgba wanted = replacement.Texel(texel);
    const Rgba got = written.Texel(texel);
    if (IsSeeThrough(wanted) != IsSeeThrough(got)) {
      ++report.SeeThroughMissed;
    } else if (!IsSeeThrough(wanted)) {
      const double distance = RgbDistance(wanted, got);
      report.LargestDistance = std::max(report.LargestDistance, distance);
      total += distance;
      ++shown;
    }
  }
  report.MeanDistance = shown == 0 ? 0 : total / shown;
  report.GainsSeeThrough = !AnySeeThrough(original) && AnySeeThrough(written);
  report.Summary =
      PictureName(fileName, bank, number) + ": " + Texels(report.ChangedTexels) + " written";
  if (report.LargestDistance > 0) {
    report.Summary += "; their colours are off by up to " + Figure(report.LargestDistance) + ", " +
                      Figure(report.MeanDistance) +
                      " on average (of 441.7), the nearest the picture's type or palette holds";
  }
  if (report.SeeThroughMissed > 0) {
    report.Summary += "; " + Texels(report.SeeThroughMissed) +
                      " could not be made see-through or visible as asked";
  }
  return report;
}

void CheckTextureNumber(const ArchiveDocument& document, int32_t textureNumber) {
  if (textureNumber < 0 || textureNumber >= document.PictureCount()) {
    throw RangeError(document.Name() + ": texture " + std::to_string(textureNumber) +
                     " is beyond the archive's " + std::to_string(document.PictureCount()) +
                     " pictures");
  }
}

}  // namespace

std::span<const uint8_t> ArchiveDocument::EntryBytes(int32_t entry) const {
  const DirectoryEntry& stored = bank_.Index.Entries[static_cast<std::size_t>(entry)];
  return std::span(bank_.Data)
      .subspan(static_cast<std::size_t>(stored.Offset),
               static_cast<std::size_t>(stored.End - stored.Offset));
}

std::optional<RgbaImage> ArchiveDocument::DecodePicture(int32_t textureNumber,
                                                        const LogSink& log) const {
  CheckTextureNumber(*this, textureNumber);
  return DecodeArchivePicture(bank_.Name, bank_.Data, bank_.Index, textureNumber, log);
}

std::string ArchiveDocument::DescribePicture(int32_t textureNumber) const {
  return morvane::DescribePicture(bank_, textureNumber);
}

ArchiveDocument ReadArchiveDocument(std::string name, std::vector<uint8_t> file) {
  ArchiveDocument document;
  document.name_ = std::move(name);
  if (StartsWithCompressionHeader(file)) document.file_ = file;
  document.bank_ = ReadArchiveBank(document.name_, std::move(file));
  return document;
}

PictureReport ReplacePicture(ArchiveDocument& document, int32_t textureNumber,
                             const RgbaImage& replacement) {
  ArchiveBank& bank = document.bank_;
  CheckTextureNumber(document, textureNumber);
  const LocatedPicture picture = LocatePicture(bank.Name, bank.Data, bank.Index, textureNumber);
  CheckSize(bank, textureNumber, picture.Header, replacement);
  const std::optional<RgbaImage> original =
      DecodeArchivePicture(bank.Name, bank.Data, bank.Index, textureNumber, kNoLog);
  if (!original) {
    throw RefusedEditError(PictureName(bank, textureNumber) +
                           " holds palette indices, but neither its entry nor the archive has a "
                           "palette to map a replacement to");
  }
  std::optional<Palette> palette;
  if (picture.Format->Coding == TexelCoding::kIndex) palette = FindPalette(picture, bank.Index);

  ForwardReader in(bank.Name,
                   std::span(bank.Data).first(static_cast<std::size_t>(picture.Chain.front().End)));
  picture.ReadPixelsWith(in);
  const int32_t rowBytes = RowBytes(in, picture.Header.Width, *picture.Format);
  const auto storedBytes =
      static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(picture.Header.Height);
  std::vector<std::size_t> changed;
  if (picture.HasCompressedPixels()) {
    std::vector<uint8_t> pixels = Decompress(in);
    changed = EncodeChangedTexels(std::span(pixels).first(storedBytes), rowBytes, *picture.Format,
                                  palette, *original, replacement);
    if (!changed.empty()) {
      std::vector<uint8_t> data =
          WithCompressedPixels(bank, textureNumber, picture, in.FileOffset(), pixels);
      ArchiveIndex index = ReadArchiveIndex(bank.Name, data);
      bank.Data = std::move(data);
      bank.Index = std::move(index);
    }
  } else {
    changed = EncodeChangedTexels(
        std::span(bank.Data).subspan(static_cast<std::size_t>(picture.PixelsAt), storedBytes),
        rowBytes, *picture.Format, palette, *original, replacement);
  }
  if (changed.empty()) {
    PictureReport unchanged;
    unchanged.TextureNumber = textureNumber;
    unchanged.Summary = PictureName(document.Name(), bank, textureNumber) + ": unchanged";
    return unchanged;
  }
  document.changed_ = true;
  const std::optional<RgbaImage> written =
      DecodeArchivePicture(bank.Name, bank.Data, bank.Index, textureNumber, kNoLog);
  return Measure(document.Name(), bank, textureNumber, *original, replacement, *written, changed);
}

std::vector<uint8_t> WriteArchiveDocument(const ArchiveDocument& document) {
  const ArchiveBank& bank = document.bank_;
  if (!document.IsCompressedWhole()) return bank.Data;
  if (!document.changed_) return document.file_;
  if (bank.Data.size() > kMaxRefPackInput) {
    throw RangeError(document.name_ + ": the changed archive holds " +
                     std::to_string(bank.Data.size()) + " bytes, more than the " +
                     std::to_string(kMaxRefPackInput) + " a compressed archive holds");
  }
  std::vector<uint8_t> out = CompressRefPack(bank.Data);
  const auto after = std::span(document.file_).subspan(static_cast<std::size_t>(*bank.StreamEnd));
  out.insert(out.end(), after.begin(), after.end());
  return out;
}

}  // namespace morvane
