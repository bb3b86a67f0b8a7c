#include "composer/ArchiveComposer.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "composer/PutBytes.h"

namespace morvane::composer {
namespace {

constexpr std::size_t kArchiveHeaderSize = 16;
constexpr std::size_t kDirectoryEntrySize = 8;
constexpr std::size_t kNameSize = 4;
// The largest value that fits the three bytes of the next-block offset.
constexpr uint32_t kMaxBlockOffset = 0xFFFFFF;

// How a picture type lays out its texels: bits per texel, and whether each
// row is padded to a whole number of 16-bit words (the PlayStation's rule).
struct TexelLayout {
  int Bits = 8;
  bool EvenRows = false;
};

TexelLayout LayoutOf(uint8_t format) {
  switch (format) {
    case kIndexed4:
    case kIndexed4HighFirst: return {4, false};
    case kPsIndexed4: return {4, true};
    case kIndexed8: return {8, false};
    case kPsIndexed8: return {8, true};
    case kRgb565:
    case kArgb1555:
    case kArgb4444: return {16, false};
    case kPsDirect16: return {16, true};
    case kBgr888: return {24, false};
    case kPsRgb888: return {24, true};
    case kBgra8888: return {32, false};
    default: throw std::invalid_argument("composer: no texel layout for this picture type");
  }
}

// Writes 16 bytes: the type, three bytes for the chain offset and six 16-bit fields. EntryBytes
// later fills bytes 1 to 3 in place, so the type must stay one byte and come first.
void PutImageHeader(Bytes& out, uint8_t type, uint16_t width, uint16_t height, uint16_t centreX,
                    uint16_t positionX, uint16_t positionY) {
  out.push_back(type);
  PutZeros(out, 3);  // next-block offset, set when the chain is joined
  AppendU16(out, width);
  AppendU16(out, height);
  AppendU16(out, centreX);
  AppendU16(out, 0);
  AppendU16(out, positionX);
  AppendU16(out, positionY);
}

Bytes PixelBytes(const ArchivePicture& picture, uint8_t format) {
  const TexelLayout layout = LayoutOf(format);
  const std::size_t width = picture.Width;
  // The row pointers below are computed from Width and Height alone, so a shorter Texels would be
  // read past its end without this check.
  if (picture.Texels.size() != width * picture.Height) {
    throw std::invalid_argument("composer: a picture's texels do not match its size");
  }
  // Bits are rounded up to whole bytes per row: 5 texels of 4 bits are 20 bits, so 3 bytes, or 4
  // when rows are even.
  std::size_t rowBytes = (width * static_cast<std::size_t>(layout.Bits) + 7) / 8;
  if (layout.EvenRows) rowBytes += rowBytes % 2;
  Bytes pixels;
  for (std::size_t row = 0; row < picture.Height; ++row) {
    const std::size_t rowStart = pixels.size();
    const uint32_t* texel = picture.Texels.data() + row * width;
    if (layout.Bits == 4) {
      // The left texel of each pair is in the low nibble, but for 0x79.
      const int leftShift = format == kIndexed4HighFirst ? 4 : 0;
      for (std::size_t x = 0; x < width; x += 2) {
        // With an odd width the last texel has no partner and the spare nibble is 0. Texels 1 and
        // 2 give 0x21 with the left one low and 0x12 with it high.
        const uint32_t right = x + 1 < width ? texel[x + 1] : 0;
        pixels.push_back(static_cast<uint8_t>(((texel[x] & 0xF) << leftShift) |
                                              ((right & 0xF) << (4 - leftShift))));
      }
    } else if (format == kPsRgb888) {
      // Stored R, G, B: the reverse of the little-endian order.
      for (std::size_t x = 0; x < width; ++x) {
        pixels.insert(pixels.end(), {static_cast<uint8_t>(texel[x] >> 16),
                                     static_cast<uint8_t>(texel[x] >> 8), static_cast<uint8_t>(texel[x])});
      }
    } else {
      const auto texelBytes = static_cast<std::size_t>(layout.Bits / 8);
      for (std::size_t x = 0; x < width; ++x) AppendLittleEndian(pixels, texel[x], texelBytes);
    }
    // Adds the zero byte an even row may need. The loops above write at most rowBytes, so nothing
    // is cut off.
    pixels.resize(rowStart + rowBytes);
  }
  return pixels;
}

Bytes PictureBlock(const ArchivePicture& picture) {
  Bytes block;
  PutImageHeader(block, picture.Type, picture.Width, picture.Height, 0, picture.PositionX,
                 picture.PositionY);
  // The compressed flag is stripped only to look up the layout; the header keeps the full type,
  // which is how a reader learns that the pixels are packed. The header itself stays uncompressed.
  const uint8_t format = picture.Type & static_cast<uint8_t>(~kCompressedPixels);
  const Bytes pixels = PixelBytes(picture, format);
  const Bytes stored = (picture.Type & kCompressedPixels) != 0 ? CompressRefPack(pixels) : pixels;
  block.insert(block.end(), stored.begin(), stored.end());
  return block;
}

int ColourBytes(uint8_t type) {
  switch (type) {
    case kPaletteRgb888:
    case kPaletteRgb666: return 3;
    case kPaletteBgra8888: return 4;
    default: return 2;
  }
}

// A palette is stored as a picture one row high, with the number of colours as its width.
Bytes PaletteBlock(const ArchivePalette& palette) {
  Bytes block;
  const auto count = static_cast<uint16_t>(palette.Colours.size());
  // The PlayStation's CLUT header repeats the count at +8 like the others.
  PutImageHeader(block, palette.Type, count, 1, count, 0, 0);
  const int bytes = ColourBytes(palette.Type);
  for (uint32_t colour : palette.Colours) {
    if (bytes == 3) {
      // Stored R, G, B: the reverse of the little-endian order.
      block.push_back(static_cast<uint8_t>(colour >> 16));
      block.push_back(static_cast<uint8_t>(colour >> 8));
      block.push_back(static_cast<uint8_t>(colour));
    } else {
      AppendLittleEndian(block, colour, static_cast<std::size_t>(bytes));
    }
  }
  return block;
}

// The three zeros hold the place of the next-block offset, so that EntryBytes can chain this block
// like the others.
Bytes OtherBlock(const ArchiveOtherBlock& other) {
  Bytes block{other.Type, 0, 0, 0};
  block.insert(block.end(), other.Body.begin(), other.Body.end());
  return block;
}

Bytes BlockBytes(const ArchiveBlock& block) {
  if (const auto* palette = std::get_if<ArchivePalette>(&block)) return PaletteBlock(*palette);
  return OtherBlock(std::get<ArchiveOtherBlock>(block));
}

// The entry's blocks joined into a chain: each block's next-block offset
// leads over the block and the gap after it; the last block's is 0.
Bytes EntryBytes(const ArchiveEntry& entry) {
  std::vector<Bytes> blocks;
  if (entry.Picture) blocks.push_back(PictureBlock(*entry.Picture));
  for (const ArchiveBlock& block : entry.Blocks) blocks.push_back(BlockBytes(block));
  Bytes out;
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    Bytes& block = blocks[k];
    if (k + 1 < blocks.size()) {
      // The offset counts from the start of this block: 528 bytes and a gap of 8 give 536, or
      // 0x218, stored as 18 02 00. The gap is written below only between blocks, to match.
      const std::size_t next = block.size() + entry.BlockGap;
      if (next > kMaxBlockOffset) throw std::length_error("composer: a block too large to chain");
      StoreLittleEndian(std::span(block).subspan(1, 3), static_cast<uint32_t>(next));
    }
    out.insert(out.end(), block.begin(), block.end());
    if (k + 1 < blocks.size()) PutZeros(out, entry.BlockGap);
  }
  // Padding follows the last block and no chain offset covers it, but it counts in the entry's
  // size and so moves the entries stored after it.
  PutZeros(out, entry.Padding);
  return out;
}

void PutTag(Bytes& out, const std::string& tag) {
  if (tag.size() != kNameSize) throw std::invalid_argument("composer: names are 4 characters");
  out.insert(out.end(), tag.begin(), tag.end());
}

// Byte-pair compression: each round turns the most frequent pair of
// neighbours into a pattern named by a byte value the data does not hold,
// until no pair repeats or no such value is left; later patterns may hold
// earlier ones. The rarest byte value other than 0 escapes: its own
// occurrences are written escaped, and escape then 0 ends the stream.
class BytePairEncoder {
 public:
  explicit BytePairEncoder(std::span<const uint8_t> data) : tokens_(data.begin(), data.end()) {
    if (data.size() > kMaxRefPackInput)
      throw std::length_error("composer: byte-pair input too large");
    std::array<std::size_t, 256> counts{};
    for (uint8_t byte : data) ++counts[byte];
    escape_ = static_cast<uint8_t>(std::min_element(counts.begin() + 1, counts.end()) - counts.begin());
    for (std::size_t value = 0; value < counts.size(); ++value) taken_[value] = counts[value] > 0;
    taken_[0] = taken_[escape_] = true;
  }

  Bytes Encode() {
    // Taken before the rounds below shorten tokens_, because the header states the unpacked size.
    const std::size_t size = tokens_.size();
    // The counter wraps from 255 to 0, which ends the loop. Values already taken are passed over,
    // and the first round that finds no pair worth replacing stops it early.
    for (uint8_t id = 1; id != 0; ++id) {
      if (!taken_[id] && !MakePattern(id)) break;
    }
    // Eight bytes 41 42 41 42 41 42 41 42 take 1 as the escape and 2 as the pattern for 41 42. The
    // output is 46 FB 00 00 08, escape 01, count 01, pattern 02 41 42, data 02 02 02 02, and the
    // end 01 00.
    Bytes out{0x46, 0xFB, static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 8),
              static_cast<uint8_t>(size), escape_, static_cast<uint8_t>(patterns_.size() / 3)};
    out.insert(out.end(), patterns_.begin(), patterns_.end());
    for (uint8_t token : tokens_) {
      if (token == escape_) out.push_back(escape_);
      out.push_back(token);
    }
    out.push_back(escape_);
    out.push_back(0);
    return out;
  }

 private:
  // A pattern costs 3 bytes in the table and each replacement saves one, so 4 replacements are the
  // fewest that gain anything.
  static constexpr std::size_t kMinRepeats = 4;

  // Replaces the most frequent pair by `id`; false when no pair repeats enough.
  bool MakePattern(uint8_t id) {
    std::vector<std::size_t> counts(1 << 16);
    for (std::size_t k = 0; k + 1 < tokens_.size(); ++k) {
      // Pairs with the escape are not counted: it is written doubled in the data, so it must not
      // vanish into a pattern.
      if (tokens_[k] != escape_ && tokens_[k + 1] != escape_) ++counts[PairKey(k)];
    }
    const auto best = std::max_element(counts.begin(), counts.end());
    if (*best < kMinRepeats || patterns_.size() / 3 == 255) return false;
    const auto key = static_cast<std::size_t>(best - counts.begin());
    std::vector<uint8_t> replaced;
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      if (k + 1 < tokens_.size() && PairKey(k) == key) {
        replaced.push_back(id);
        // Passes over the right half, so replacements do not overlap: three equal tokens become
        // the id and one token.
        ++k;
      } else {
        replaced.push_back(tokens_[k]);
      }
    }
    tokens_ = std::move(replaced);
    // Patterns are stored in the order they are made, so one that contains another id always comes
    // after that id's own entry.
    patterns_.insert(patterns_.end(), {id, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)});
    taken_[id] = true;
    return true;
  }

  std::size_t PairKey(std::size_t k) const { return (std::size_t{tokens_[k]} << 8) | tokens_[k + 1]; }

  std::vector<uint8_t> tokens_;
  std::array<bool, 256> taken_{};
  uint8_t escape_ = 0;
  Bytes patterns_;  // id, left, right
};

}  // namespace

Bytes ComposeArchive(const Archive& archive) {
  std::vector<Bytes> entries;
  for (const ArchiveEntry& entry : archive.Entries) entries.push_back(EntryBytes(entry));
  std::vector<std::size_t> storage(entries.size());
  for (std::size_t k = 0; k < storage.size(); ++k) {
    // Storage order affects only where the bytes lie; the directory keeps the order of
    // archive.Entries.
    storage[k] = archive.ReverseStorage ? storage.size() - 1 - k : k;
  }
  std::vector<std::size_t> offsets(entries.size());
  std::size_t at = kArchiveHeaderSize + kDirectoryEntrySize * entries.size() + archive.DirectoryGap;
  for (std::size_t entry : storage) {
    // With two entries of 100 and 60 bytes and no gap, the data starts at 16 + 2 * 8 = 32. The
    // offsets are 32 and 132, or 92 and 32 in reverse storage.
    offsets[entry] = at;
    at += entries[entry].size();
  }
  const std::size_t total = at + archive.Footer.size();

  Bytes out;
  PutTag(out, archive.IsPlayStation ? "SHPP" : "SHPI");
  AppendU32(out, static_cast<uint32_t>(total));
  AppendU32(out, static_cast<uint32_t>(entries.size()));
  PutTag(out, "GIMX");
  for (std::size_t k = 0; k < entries.size(); ++k) {
    PutTag(out, archive.Entries[k].Name);
    AppendU32(out, static_cast<uint32_t>(offsets[k]));
  }
  PutZeros(out, archive.DirectoryGap);
  // Must follow the same order, after the same gap, as the offset loop above, or the directory
  // would point at the wrong bytes.
  for (std::size_t entry : storage) out.insert(out.end(), entries[entry].begin(), entries[entry].end());
  out.insert(out.end(), archive.Footer.begin(), archive.Footer.end());
  return out;
}

// Twelve fixed bytes, a tag and two 32-bit values; nothing in them is computed from an archive.
Bytes CrcfFooter() {
  Bytes footer{'C', 'R', 'C', 'F'};
  AppendU32(footer, 0x12345678);
  AppendU32(footer, 0);
  return footer;
}

Bytes CompressBytePairs(std::span<const uint8_t> data) { return BytePairEncoder(data).Encode(); }

}  // namespace morvane::composer
