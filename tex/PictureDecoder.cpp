#include "tex/PictureDecoder.h"

#include <algorithm>
#include <vector>

#include "model/CheckedMath.h"
#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "tex/Colours.h"
#include "tex/Compression.h"
#include "tex/PictureLayout.h"

namespace morvane {
namespace {

using namespace picture_layout;

// Bit 14 of a PlayStation picture's position x: the picture is stored rotated.
constexpr int32_t kRotatedFlag = 0x4000;

Rgba IndexedColour(const ForwardReader& in, const Palette& palette, uint32_t index, std::size_t x,
                   int32_t y) {
  if (index >= palette.size()) {
    throw CorruptFileError(in.Where() + ": texel (" + std::to_string(x) + ", " + std::to_string(y) +
                           ") uses colour " + std::to_string(index) + " of a palette of " +
                           std::to_string(palette.size()));
  }
  return palette[index];
}

RgbaImage DecodeRows(ForwardReader& in, const ImageHeader& header, const PixelFormat& format,
                     const std::optional<Palette>& palette) {
  const int32_t rowBytes = RowBytes(in, header.Width, format);
  const int32_t needed = CheckedMul(rowBytes, header.Height, "pixel bytes", &in);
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
      const Rgba colour = format.Coding == TexelCoding::kIndex
                              ? IndexedColour(in, *palette, value, x, y)
                              : TexelColour(format.Coding, value);
      out = std::copy(colour.begin(), colour.end(), out);
    }
  }
  return image;
}

// Compressed pixels are a whole compressed stream, header included, from the
// end of the picture header to the end of the block.
RgbaImage DecodePixels(ForwardReader& in, const LocatedPicture& picture,
                       const std::optional<Palette>& palette) {
  if (!picture.HasCompressedPixels())
    return DecodeRows(in, picture.Header, *picture.Format, palette);
  const std::vector<uint8_t> pixels = Decompress(in);
  ForwardReader unpacked(in.FileName(), pixels);
  unpacked.SetContext(picture.Where.Context + ", decompressed pixels");
  return DecodeRows(unpacked, picture.Header, *picture.Format, palette);
}

}  // namespace

std::optional<RgbaImage> DecodeArchivePicture(const std::string& name,
                                              std::span<const uint8_t> archive,
                                              const ArchiveIndex& index, int32_t number,
                                              const LogSink& log) {
  const LocatedPicture picture = LocatePicture(name, archive, index, number);
  std::optional<Palette> palette;
  if (picture.Format->Coding == TexelCoding::kIndex) {
    palette = FindPalette(picture, index);
    if (!palette) {
      log(name + ": " + picture.Where.Context +
          " holds palette indices, but neither its entry nor the archive has a palette; no image");
      return std::nullopt;
    }
  }
  if (picture.Format->EvenRows && (picture.Header.PositionX & kRotatedFlag) != 0) {
    log(name + ": " + picture.Where.Context +
        " is marked as stored rotated (bit 14 of its position); written as stored");
  }
  ForwardReader in(name, archive.first(static_cast<std::size_t>(picture.Chain.front().End)));
  picture.ReadPixelsWith(in);
  RgbaImage image = DecodePixels(in, picture, palette);
  ColourTransparentTexels(image);
  return image;
}

}  // namespace morvane
