#include "tex/PictureLayout.h"

#include "model/CheckedMath.h"
#include "model/Errors.h"

namespace morvane::picture_layout {
namespace {

using namespace block_type;

constexpr int32_t kMaxPaletteColours = 256;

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

int32_t ColourBytes(uint8_t paletteType) {
  switch (paletteType) {
    case kPaletteRgb888:
    case kPaletteRgb666:
      return 3;
    case kPaletteBgra8888:
      return 4;
    default:
      return 2;
  }
}

Rgba PaletteColour(uint8_t paletteType, std::span<const uint8_t> bytes) {
  switch (paletteType) {
    // The colours of 0x24 palettes are stored red first.
    case kPaletteRgb888:
      return {bytes[0], bytes[1], bytes[2], kOpaque};
    case kPaletteRgb666:
      return {Widen6(bytes[0] & 0x3Fu), Widen6(bytes[1] & 0x3Fu), Widen6(bytes[2] & 0x3Fu),
              kOpaque};
    case kPaletteArgb1555:
      return FromArgb1555(static_cast<uint32_t>(DecodeU16At(bytes, 0)));
    case kPaletteRgb565:
      return FromRgb565(static_cast<uint32_t>(DecodeU16At(bytes, 0)));
    case kPaletteBgra8888:
      return FromArgb8888(DecodeU32At(bytes, 0));
    default:
      return FromPlayStation(static_cast<uint32_t>(DecodeU16At(bytes, 0)));
  }
}

bool PaletteHasAlpha(uint8_t paletteType) {
  return paletteType == kPaletteArgb1555 || paletteType == kPaletteBgra8888 ||
         paletteType == kPsClut;
}

Palette ReadPalette(const Source& source, const Block& block) {
  ForwardReader in(source.Name, source.Archive.first(static_cast<std::size_t>(block.End)));
  in.SetContext(source.Context);
  in.SkipTo(block.Begin, "palette");
  const ImageHeader header = ReadImageHeader(in, "palette header");
  const int32_t count = header.Width;
  if (count < 1 || count > kMaxPaletteColours) {
    throw CorruptFileError(in.Where() + ": a palette of " + std::to_string(count) +
                           " colours; a palette holds 1 to 256");
  }
  const int32_t colourBytes = ColourBytes(header.Type);
  const auto bytes = in.Read(count * colourBytes, "palette colours");
  Palette palette;
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
    palette.push_back(PaletteColour(header.Type, bytes.subspan(k * colourBytes, colourBytes)));
  }
  if (!PaletteHasAlpha(header.Type) && count == kMaxPaletteColours) {
    palette[kKeyedPaletteIndex][3] = kTransparent;
  }
  return palette;
}

std::optional<Block> OwnPaletteBlock(const std::vector<Block>& chain) {
  for (std::size_t k = 1; k < chain.size(); ++k) {
    if (IsPaletteType(chain[k].Type)) return chain[k];
  }
  return std::nullopt;
}

const PixelFormat& CheckPictureHeader(const ForwardReader& in, const ImageHeader& header) {
  const PixelFormat* format =
      FindPixelFormat(static_cast<uint8_t>(header.Type & ~kCompressedPixels));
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

}  // namespace

const PixelFormat* FindPixelFormat(uint8_t type) {
  for (const PixelFormat& format : kPixelFormats) {
    if (format.Type == type) return &format;
  }
  return nullptr;
}

std::vector<Block> ReadChain(const Source& source, const DirectoryEntry& entry) {
  ForwardReader in(source.Name, source.Archive.first(static_cast<std::size_t>(entry.End)));
  in.SetContext(source.Context);
  std::vector<Block> chain;
  for (int32_t at = entry.Offset; at != entry.End;) {
    in.SkipTo(at, "the next block");
    const auto header = in.Read(kBlockHeaderSize, "block header");
    const int32_t next = header[1] | (header[2] << 8) | (header[3] << 16);
    if (entry.End - at < next) {
      throw CorruptFileError(in.Where() + ": the next-block offset " + std::to_string(next) +
                             " leads past the entry's end at byte " + std::to_string(entry.End));
    }
    const int32_t end = next == 0 ? entry.End : at + next;
    chain.push_back({header[0], at, end});
    at = end;
  }
  return chain;
}

ImageHeader ReadImageHeader(ForwardReader& in, const char* what) {
  const auto header = in.Read(kImageHeaderSize, what);
  return {header[0], DecodeU16At(header, 4), DecodeU16At(header, 6), DecodeU16At(header, 12)};
}

void LocatedPicture::ReadPixelsWith(ForwardReader& in) const {
  in.SetContext(Where.Context);
  in.SkipTo(PixelsAt, "picture pixels");
}

LocatedPicture LocatePicture(const std::string& name, std::span<const uint8_t> archive,
                             const ArchiveIndex& index, int32_t number) {
  const int32_t entry = index.Pictures[static_cast<std::size_t>(number)];
  LocatedPicture picture{
      {name, archive,
       "picture " + std::to_string(number) + " (" + DescribeEntry(index, entry) + ")"},
      {},
      {},
      nullptr,
      0};
  picture.Chain = ReadChain(picture.Where, index.Entries[static_cast<std::size_t>(entry)]);
  ForwardReader in(name, archive.first(static_cast<std::size_t>(picture.Chain.front().End)));
  in.SetContext(picture.Where.Context);
  in.SkipTo(picture.Chain.front().Begin, "picture");
  picture.Header = ReadImageHeader(in, "picture header");
  picture.Format = &CheckPictureHeader(in, picture.Header);
  picture.PixelsAt = in.FileOffset();
  return picture;
}

int32_t RowBytes(const ForwardReader& in, int32_t width, const PixelFormat& format) {
  int32_t rowBytes =
      CheckedAdd(CheckedMul(width, format.Bits, "row bits", &in), 7, "row bits", &in) / 8;
  if (format.EvenRows) rowBytes += rowBytes % 2;
  return rowBytes;
}

std::optional<Palette> FindPalette(const LocatedPicture& picture, const ArchiveIndex& index) {
  if (const auto own = OwnPaletteBlock(picture.Chain)) return ReadPalette(picture.Where, *own);
  if (!index.BankPalette) return std::nullopt;
  const Source bank{picture.Where.Name, picture.Where.Archive,
                    "bank palette (" + DescribeEntry(index, *index.BankPalette) + ")"};
  const std::vector<Block> bankChain =
      ReadChain(bank, index.Entries[static_cast<std::size_t>(*index.BankPalette)]);
  return ReadPalette(bank, bankChain.front());  // a palette-only entry starts with its palette
}

}  // namespace morvane::picture_layout
