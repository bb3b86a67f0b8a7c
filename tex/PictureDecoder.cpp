/*
 * Decodes one picture of an indexed archive to RGBA. The entry is first split into its chain of
 * blocks: the first is the picture, and a later one may be its palette. The picture header selects
 * a row in a table of pixel formats, which says how texels are packed and how their values become
 * colours. Indexed pictures need a palette, their own or the bank's, before any pixel is read;
 * compressed pixels are unpacked and then go through the same row decoder. Each reader is cut off
 * at the end of its block or entry, so damaged sizes cannot pull in neighbouring data.
 */
#include "tex/PictureDecoder.h"

#include <algorithm>
#include <vector>

#include "model/CheckedMath.h"
#include "model/Errors.h"
#include "model/FieldDecoders.h"
#include "model/ForwardReader.h"
#include "tex/Colours.h"
#include "tex/Compression.h"

namespace morvane {
namespace {

using namespace block_type;

// Transparent texels of 0x78 pictures hold pure green.
constexpr uint32_t kRgb565Key = 0x07C0;
// Bit 14 of a PlayStation picture's position x: the picture is stored rotated.
constexpr int32_t kRotatedFlag = 0x4000;
constexpr int32_t kMaxPaletteColours = 256;
// In a full palette without alpha, the last colour marks transparent texels.
constexpr std::size_t kKeyedPaletteIndex = 255;

// How a stored value becomes a colour. kIndex goes through a palette in IndexedColour; the others
// are converted directly by TexelColour.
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
  // Holds the type without the kCompressedPixels bit, which callers must clear before they search
  // the table.
  uint8_t Type = 0;
  int32_t Bits = 0;
  bool EvenRows = false;
  TexelCoding Coding = TexelCoding::kIndex;
  NibbleOrder Nibbles = NibbleOrder::kLeftLow;
};

constexpr PixelFormat kPixelFormats[] = {
    {kIndexed8, 8, false, TexelCoding::kIndex},
    {kIndexed4, 4, false, TexelCoding::kIndex},
    {kIndexed4HighFirst, 4, false, TexelCoding::kIndex, NibbleOrder::kLeftHigh},
    {kRgb565, 16, false, TexelCoding::kRgb565Keyed},
    {kArgb1555, 16, false, TexelCoding::kArgb1555},
    {kArgb4444, 16, false, TexelCoding::kArgb4444},
    {kBgr888, 24, false, TexelCoding::kBgr888},
    {kBgra8888, 32, false, TexelCoding::kBgra8888},
    {kPsIndexed4, 4, true, TexelCoding::kIndex},
    {kPsIndexed8, 8, true, TexelCoding::kIndex},
    {kPsDirect16, 16, true, TexelCoding::kPlayStation},
    {kPsRgb888, 24, true, TexelCoding::kRgb888},
};

const PixelFormat* FindPixelFormat(uint8_t type) {
  for (const PixelFormat& format : kPixelFormats) {
    if (format.Type == type) return &format;
  }
  // Null means a type that is not decoded; CheckPictureHeader turns it into an error.
  return nullptr;
}

// A block of an entry's chain: from its header to the next block of the
// entry, or to the entry's end for the last block.
struct Block {
  uint8_t Type = 0;
  int32_t Begin = 0;
  int32_t End = 0;
};

// The part of the archive being decoded, named for messages.
struct Source {
  // A reference, so the name must outlive the Source; the archive bytes are not copied either.
  const std::string& Name;
  std::span<const uint8_t> Archive;
  std::string Context;
};

// The result has at least one block, because an entry's End lies after its Offset. Callers rely on
// this when they take front().
std::vector<Block> ReadChain(const Source& source, const DirectoryEntry& entry) {
  ForwardReader in(source.Name, source.Archive.first(static_cast<std::size_t>(entry.End)));
  in.SetContext(source.Context);
  std::vector<Block> chain;
  for (int32_t at = entry.Offset; at != entry.End;) {
    in.SkipTo(at, "the next block");
    const auto header = in.Read(kBlockHeaderSize, "block header");
    const int32_t next = header[1] | (header[2] << 8) | (header[3] << 16);
    // Comparing with the distance left avoids an overflow in at + next. An offset that leads
    // exactly to the entry's end is accepted and ends the chain just as 0 does.
    if (entry.End - at < next) {
      throw CorruptFileError(in.Where() + ": the next-block offset " + std::to_string(next) +
                             " leads past the entry's end at byte " + std::to_string(entry.End));
    }
    // For an entry from 100 to 400, a first offset of 80 gives the block 100 to 180; a 0 in the
    // next header then gives 180 to 400. Each step moves forward, so the loop ends.
    const int32_t end = next == 0 ? entry.End : at + next;
    chain.push_back({header[0], at, end});
    at = end;
  }
  return chain;
}

struct ImageHeader {
  uint8_t Type = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t PositionX = 0;
};

ImageHeader ReadImageHeader(ForwardReader& in, const char* what) {
  const auto header = in.Read(kImageHeaderSize, what);
  // Width, height and position are unsigned 16-bit fields, so none of them can be negative. The
  // centre and the y position are not used.
  return {header[0], DecodeU16At(header, 4), DecodeU16At(header, 6), DecodeU16At(header, 12)};
}

int32_t ColourBytes(uint8_t paletteType) {
  switch (paletteType) {
    case kPaletteRgb888:
    case kPaletteRgb666: return 3;
    case kPaletteBgra8888: return 4;
    // The remaining palette types, 1:5:5:5, 5:6:5 and the PlayStation's, hold 16-bit colours.
    default: return 2;
  }
}

Rgba PaletteColour(uint8_t paletteType, std::span<const uint8_t> bytes) {
  switch (paletteType) {
    // The colours of 0x24 palettes are stored red first.
    case kPaletteRgb888: return {bytes[0], bytes[1], bytes[2], kOpaque};
    case kPaletteRgb666:
      // Each channel sits in the low 6 bits of its own byte; the top two bits are masked off
      // before widening, so 0x3F becomes 255.
      return {Widen6(bytes[0] & 0x3Fu), Widen6(bytes[1] & 0x3Fu), Widen6(bytes[2] & 0x3Fu), kOpaque};
    case kPaletteArgb1555: return FromArgb1555(static_cast<uint32_t>(DecodeU16At(bytes, 0)));
    case kPaletteRgb565: return FromRgb565(static_cast<uint32_t>(DecodeU16At(bytes, 0)));
    case kPaletteBgra8888: return FromArgb8888(DecodeU32At(bytes, 0));
    default: return FromPlayStation(static_cast<uint32_t>(DecodeU16At(bytes, 0)));
  }
}

// Palettes of these types decide the transparency of each colour themselves, so ReadPalette leaves
// their last colour alone.
bool PaletteHasAlpha(uint8_t paletteType) {
  return paletteType == kPaletteArgb1555 || paletteType == kPaletteBgra8888 ||
         paletteType == kPsClut;
}

using Palette = std::vector<Rgba>;

Palette ReadPalette(const Source& source, const Block& block) {
  ForwardReader in(source.Name, source.Archive.first(static_cast<std::size_t>(block.End)));
  in.SetContext(source.Context);
  in.SkipTo(block.Begin, "palette");
  const ImageHeader header = ReadImageHeader(in, "palette header");
  // The width field of a palette header gives the number of colours.
  const int32_t count = header.Width;
  if (count < 1 || count > kMaxPaletteColours) {
    throw CorruptFileError(in.Where() + ": a palette of " + std::to_string(count) +
                           " colours; a palette holds 1 to 256");
  }
  const int32_t colourBytes = ColourBytes(header.Type);
  const auto bytes = in.Read(count * colourBytes, "palette colours");
  Palette palette;
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
    // For a palette with 3-byte colours, colour 2 is taken from bytes 6 to 8.
    palette.push_back(PaletteColour(header.Type, bytes.subspan(k * colourBytes, colourBytes)));
  }
  // A shorter palette has no index 255, so its colours all stay opaque.
  if (!PaletteHasAlpha(header.Type) && count == kMaxPaletteColours) {
    palette[kKeyedPaletteIndex][3] = kTransparent;
  }
  return palette;
}

std::optional<Block> OwnPaletteBlock(const std::vector<Block>& chain) {
  // Starts at 1 because block 0 is the picture itself.
  for (std::size_t k = 1; k < chain.size(); ++k) {
    if (IsPaletteType(chain[k].Type)) return chain[k];
  }
  return std::nullopt;
}

// The first palette in the picture's own chain, else the bank palette.
std::optional<Palette> FindPalette(const Source& picture, const std::vector<Block>& chain,
                                   const ArchiveIndex& index) {
  if (const auto own = OwnPaletteBlock(chain)) return ReadPalette(picture, *own);
  // No palette at all is not an error here; the caller logs it and gives no image.
  if (!index.BankPalette) return std::nullopt;
  const Source bank{picture.Name, picture.Archive,
                    "bank palette (" + DescribeEntry(index, *index.BankPalette) + ")"};
  const std::vector<Block> bankChain =
      ReadChain(bank, index.Entries[static_cast<std::size_t>(*index.BankPalette)]);
  return ReadPalette(bank, bankChain.front());  // a palette-only entry starts with its palette
}

uint32_t StoredValue(std::span<const uint8_t> row, const PixelFormat& format, std::size_t x) {
  switch (format.Bits) {
    case 4: {
      // With kLeftLow, the byte 0x21 gives 1 for the left texel and 2 for the right one; kLeftHigh
      // swaps them.
      const bool inLowNibble = (x % 2 == 0) == (format.Nibbles == NibbleOrder::kLeftLow);
      return inLowNibble ? (row[x / 2] & 0xFu) : (row[x / 2] >> 4);
    }
    case 8: return row[x];
    case 16: return static_cast<uint32_t>(DecodeU16At(row, 2 * x));
    // The first byte ends up lowest: 10 20 30 gives 0x302010. TexelColour then reads this as red
    // 0x30 for kBgr888 and as red 0x10 for kRgb888.
    case 24: return row[3 * x] | (row[3 * x + 1] << 8) | (static_cast<uint32_t>(row[3 * x + 2]) << 16);
    default: return DecodeU32At(row, 4 * x);
  }
}

Rgba TexelColour(TexelCoding coding, uint32_t value) {
  switch (coding) {
    case TexelCoding::kRgb565Keyed: {
      Rgba colour = FromRgb565(value);
      if (value == kRgb565Key) colour[3] = kTransparent;
      return colour;
    }
    case TexelCoding::kArgb1555: return FromArgb1555(value);
    case TexelCoding::kArgb4444: return FromArgb4444(value);
    case TexelCoding::kBgr888: return FromArgb8888(value | 0xFF000000u);  // no alpha: opaque
    case TexelCoding::kRgb888: return FromAbgr8888(value | 0xFF000000u);
    case TexelCoding::kBgra8888: return FromArgb8888(value);
    default: return FromPlayStation(value);
  }
}

Rgba IndexedColour(const ForwardReader& in, const Palette& palette, uint32_t index,
                   std::size_t x, int32_t y) {
  // A palette may hold fewer colours than the texel width can address, such as 16 colours for
  // 8-bit texels, so each index is checked.
  if (index >= palette.size()) {
    throw CorruptFileError(in.Where() + ": texel (" + std::to_string(x) + ", " +
                           std::to_string(y) + ") uses colour " + std::to_string(index) +
                           " of a palette of " + std::to_string(palette.size()));
  }
  return palette[index];
}

RgbaImage DecodeRows(ForwardReader& in, const ImageHeader& header, const PixelFormat& format,
                     const std::optional<Palette>& palette) {
  // Rounds up to whole bytes: 5 texels of 4 bits are 20 bits, and (20 + 7) / 8 = 3 bytes. A
  // PlayStation row of that width then takes 4.
  int32_t rowBytes = CheckedAdd(CheckedMul(header.Width, format.Bits, "row bits", &in), 7,
                                "row bits", &in) / 8;
  if (format.EvenRows) rowBytes += rowBytes % 2;
  const int32_t needed = CheckedMul(rowBytes, header.Height, "pixel bytes", &in);
  // Tested before the image is allocated, so a header with a huge size and few pixels behind it
  // fails without claiming the memory. Bytes left over after the last row are ignored.
  if (in.BytesLeft() < needed) {
    throw CorruptFileError(in.Where() + ": a picture of " + std::to_string(header.Width) + " x " +
                           std::to_string(header.Height) + " texels of type " +
                           DescribeType(header.Type) + " needs " + std::to_string(needed) +
                           " bytes of pixels, " + std::to_string(in.BytesLeft()) + " left");
  }
  const int32_t texels = CheckedMul(header.Width, header.Height, "texel count", &in);
  RgbaImage image{header.Width, header.Height,
                  std::vector<uint8_t>(static_cast<std::size_t>(
                      CheckedMul(texels, kRgbaBytes, "image bytes", &in)))};
  uint8_t* out = image.Rgba.data();
  for (int32_t y = 0; y < header.Height; ++y) {
    const auto row = in.Read(rowBytes, "pixel row");
    for (std::size_t x = 0; x < static_cast<std::size_t>(header.Width); ++x) {
      const uint32_t value = StoredValue(row, format, x);
      // The palette is dereferenced unchecked: DecodeArchivePicture makes sure there is one before
      // it decodes an indexed picture.
      const Rgba colour = format.Coding == TexelCoding::kIndex
                              ? IndexedColour(in, *palette, value, x, y)
                              : TexelColour(format.Coding, value);
      out = std::copy(colour.begin(), colour.end(), out);
    }
  }
  return image;
}

const PixelFormat& CheckPictureHeader(const ForwardReader& in, const ImageHeader& header) {
  // Clearing the compression bit lets both forms share a table row: 0xFB is looked up as 0x7B. The
  // message below still shows the type as stored.
  const PixelFormat* format = FindPixelFormat(static_cast<uint8_t>(header.Type & ~kCompressedPixels));
  if (format == nullptr) {
    throw CorruptFileError(in.Where() + ": picture type " + DescribeType(header.Type) +
                           " is not one this converter decodes");
  }
  if (header.Width == 0 || header.Height == 0) {
    throw CorruptFileError(in.Where() + ": a picture of " + std::to_string(header.Width) + " x " +
                           std::to_string(header.Height) + " texels");
  }
  return *format;
}

// Compressed pixels are a whole compressed stream, header included, from the
// end of the picture header to the end of the block.
RgbaImage DecodePixels(ForwardReader& in, const ImageHeader& header, const PixelFormat& format,
                       const std::optional<Palette>& palette, const std::string& context) {
  if ((header.Type & kCompressedPixels) == 0) return DecodeRows(in, header, format, palette);
  const std::vector<uint8_t> pixels = Decompress(in);
  // Offsets in messages from this reader count within the unpacked pixels, which the added context
  // points out. `pixels` must live as long as the reader.
  ForwardReader unpacked(in.FileName(), pixels);
  unpacked.SetContext(context + ", decompressed pixels");
  return DecodeRows(unpacked, header, format, palette);
}

}  // namespace

std::optional<RgbaImage> DecodeArchivePicture(const std::string& name,
                                              std::span<const uint8_t> archive,
                                              const ArchiveIndex& index, int32_t number,
                                              const LogSink& log) {
  // `number` counts pictures, not directory entries, and is not range-checked: it must be below
  // Pictures.size(). `index` must have been read from this same archive.
  const int32_t entry = index.Pictures[static_cast<std::size_t>(number)];
  const Source picture{name, archive,
                       "picture " + std::to_string(number) + " (" + DescribeEntry(index, entry) + ")"};
  const std::vector<Block> chain = ReadChain(picture, index.Entries[static_cast<std::size_t>(entry)]);
  // Ends with the picture's own block, so missing pixels are reported instead of being read from
  // the palette that follows.
  ForwardReader in(name, archive.first(static_cast<std::size_t>(chain.front().End)));
  in.SetContext(picture.Context);
  in.SkipTo(chain.front().Begin, "picture");
  const ImageHeader header = ReadImageHeader(in, "picture header");
  const PixelFormat& format = CheckPictureHeader(in, header);
  std::optional<Palette> palette;
  if (format.Coding == TexelCoding::kIndex) {
    palette = FindPalette(picture, chain, index);
    if (!palette) {
      log(name + ": " + picture.Context +
          " holds palette indices, but neither its entry nor the archive has a palette; no image");
      return std::nullopt;
    }
  }
  // The bit is tested for PlayStation formats alone, which are the ones with even rows. The texels
  // are not turned; the log tells the user so.
  if (format.EvenRows && (header.PositionX & kRotatedFlag) != 0) {
    log(name + ": " + picture.Context +
        " is marked as stored rotated (bit 14 of its position); written as stored");
  }
  RgbaImage image = DecodePixels(in, header, format, palette, picture.Context);
  // Runs on the finished image, when the alpha of each texel has been settled by its palette, key
  // colour or own bits.
  ColourTransparentTexels(image);
  return image;
}

}  // namespace morvane
