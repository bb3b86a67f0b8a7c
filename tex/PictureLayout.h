#pragma once

// How pictures and palettes lie inside an archive's entries, read the same
// way by the picture decoder and the picture encoder: the chain of blocks,
// the picture header, how each picture type stores its texels, and the
// palettes. The per-texel functions are inline: every texel goes through
// them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/FieldDecoders.h"
#include "model/ForwardReader.h"
#include "tex/ArchiveIndex.h"
#include "tex/Colours.h"

namespace morvane::picture_layout {

// Transparent texels of 0x78 pictures hold pure green.
inline constexpr uint32_t kRgb565Key = 0x07C0;
// In a full palette without alpha, the last colour marks transparent texels.
inline constexpr std::size_t kKeyedPaletteIndex = 255;

enum class TexelCoding {
  kIndex,
  kRgb565Keyed,
  kArgb1555,
  kArgb4444,
  kBgr888,
  kRgb888,
  kBgra8888,
  kPlayStation
};

// Which texel of a pair a byte of 4-bit texels holds in its low nibble.
enum class NibbleOrder { kLeftLow, kLeftHigh };

// How a picture type stores its texels. PlayStation rows are padded to a
// whole number of 16-bit words; the others have no padding between rows.
struct PixelFormat {
  uint8_t Type = 0;
  int32_t Bits = 0;
  bool EvenRows = false;
  TexelCoding Coding = TexelCoding::kIndex;
  NibbleOrder Nibbles = NibbleOrder::kLeftLow;
};

// The format of a picture type without its compressed bit, or null for a
// type that is no picture this converter decodes.
const PixelFormat* FindPixelFormat(uint8_t type);

// A block of an entry's chain: from its header to the next block of the
// entry, or to the entry's end for the last block.
struct Block {
  uint8_t Type = 0;
  int32_t Begin = 0;
  int32_t End = 0;
};

// The part of the archive being read, named for messages.
struct Source {
  const std::string& Name;
  std::span<const uint8_t> Archive;
  std::string Context;
};

// The entry's blocks, following the next-block offsets from its first block
// to its end; an offset that leads past the entry is a CorruptFileError.
std::vector<Block> ReadChain(const Source& source, const DirectoryEntry& entry);

struct ImageHeader {
  uint8_t Type = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t PositionX = 0;
};

ImageHeader ReadImageHeader(ForwardReader& in, const char* what);

// A picture found in its entry: its chain (the picture is the first block),
// header and format, and where its stored pixels start.
struct LocatedPicture {
  Source Where;
  std::vector<Block> Chain;
  ImageHeader Header;
  const PixelFormat* Format = nullptr;
  int32_t PixelsAt = 0;

  bool HasCompressedPixels() const { return (Header.Type & block_type::kCompressedPixels) != 0; }
  // A reader over the picture's block, standing at its pixels.
  void ReadPixelsWith(ForwardReader& in) const;
};

// Picture `number` (0 <= number < index.Pictures.size()): a picture header of
// a type this converter does not decode, or of no texels, is a
// CorruptFileError naming the picture and its offset.
LocatedPicture LocatePicture(const std::string& name, std::span<const uint8_t> archive,
                             const ArchiveIndex& index, int32_t number);

// The bytes of one row of stored texels.
int32_t RowBytes(const ForwardReader& in, int32_t width, const PixelFormat& format);

using Palette = std::vector<Rgba>;

// The first palette in the picture's own chain, else the bank palette; none
// when the archive has neither.
std::optional<Palette> FindPalette(const LocatedPicture& picture, const ArchiveIndex& index);

// The stored value of texel x of a row.
inline uint32_t StoredValue(std::span<const uint8_t> row, const PixelFormat& format,
                            std::size_t x) {
  switch (format.Bits) {
    case 4: {
      const bool inLowNibble = (x % 2 == 0) == (format.Nibbles == NibbleOrder::kLeftLow);
      return inLowNibble ? (row[x / 2] & 0xFu) : (row[x / 2] >> 4);
    }
    case 8:
      return row[x];
    case 16:
      return static_cast<uint32_t>(DecodeU16At(row, 2 * x));
    case 24:
      return row[3 * x] | (row[3 * x + 1] << 8) | (static_cast<uint32_t>(row[3 * x + 2]) << 16);
    default:
      return DecodeU32At(row, 4 * x);
  }
}

// Stores texel x of a row, leaving the other nibble of a 4-bit texel's byte
// as it is.
inline void StoreValue(std::span<uint8_t> row, const PixelFormat& format, std::size_t x,
                       uint32_t value) {
  if (format.Bits == 4) {
    const bool inLowNibble = (x % 2 == 0) == (format.Nibbles == NibbleOrder::kLeftLow);
    uint8_t& byte = row[x / 2];
    byte = inLowNibble ? static_cast<uint8_t>((byte & 0xF0u) | (value & 0xFu))
                       : static_cast<uint8_t>((byte & 0x0Fu) | ((value & 0xFu) << 4));
    return;
  }
  const auto bytes = static_cast<std::size_t>(format.Bits / 8);
  for (std::size_t k = 0; k < bytes; ++k)
    row[bytes * x + k] = static_cast<uint8_t>(value >> (8 * k));
}

// The colour of a stored value of a picture type that is not palette indices.
inline Rgba TexelColour(TexelCoding coding, uint32_t value) {
  switch (coding) {
    case TexelCoding::kRgb565Keyed: {
      Rgba colour = FromRgb565(value);
      if (value == kRgb565Key) colour[3] = kTransparent;
      return colour;
    }
    case TexelCoding::kArgb1555:
      return FromArgb1555(value);
    case TexelCoding::kArgb4444:
      return FromArgb4444(value);
    case TexelCoding::kBgr888:
      return FromArgb8888(value | 0xFF000000u);  // no alpha: opaque
    case TexelCoding::kRgb888:
      return FromAbgr8888(value | 0xFF000000u);
    case TexelCoding::kBgra8888:
      return FromArgb8888(value);
    default:
      return FromPlayStation(value);
  }
}

}  // namespace morvane::picture_layout
