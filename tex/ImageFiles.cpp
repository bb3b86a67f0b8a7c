#include "tex/ImageFiles.h"

#include <string>

#include "model/CheckedMath.h"
#include "model/Errors.h"
#include "model/FileAccess.h"
#include "model/OutputFile.h"
#include "tex/PngEncoder.h"

namespace morvane {
namespace {

constexpr uint16_t kBmpMagic = 0x4D42;  // "BM"
constexpr int32_t kBmpFileHeaderSize = 14;
constexpr uint32_t kBitmapInfoHeaderSize = 40;
constexpr uint32_t kBitmapV4HeaderSize = 108;
constexpr uint32_t kUncompressed = 0;  // BI_RGB
constexpr uint32_t kBitFields = 3;     // BI_BITFIELDS
constexpr uint32_t kSrgbColourSpace = 0x73524742;  // "sRGB"
// 72 / 0.0254 is about 2834.6, rounded up.
constexpr int32_t kPixelsPerMetre = 2835;          // 72 dots per inch
constexpr int32_t kCieEndpointsSize = 36;
constexpr int32_t kGammaSize = 12;
constexpr uint32_t kRedMask = 0x00FF0000;
constexpr uint32_t kGreenMask = 0x0000FF00;
constexpr uint32_t kBlueMask = 0x000000FF;
constexpr uint32_t kAlphaMask = 0xFF000000;

// What sets the two BMP variants apart.
struct BmpLayout {
  uint32_t InfoHeaderSize = kBitmapInfoHeaderSize;
  uint16_t BitsPerTexel = 24;
  int32_t RowBytes = 0;  // padded to a multiple of 4
  int32_t PixelBytes = 0;
  int32_t FileSize = 0;
};

BmpLayout LayoutBmp(const RgbaImage& image, const std::filesystem::path& path) {
  BmpLayout layout;
  const bool withAlpha = image.HasTransparentTexels();
  if (withAlpha) {
    layout.InfoHeaderSize = kBitmapV4HeaderSize;
    layout.BitsPerTexel = 32;
  }
  const std::string what = PathText(path) + ": image size";
  const int32_t texelBytes = layout.BitsPerTexel / 8;
  layout.RowBytes = CheckedAdd(CheckedMul(image.Width, texelBytes, what.c_str()), 3, what.c_str()) &
                    ~int32_t{3};
  layout.PixelBytes = CheckedMul(layout.RowBytes, image.Height, what.c_str());
  layout.FileSize = CheckedAdd(kBmpFileHeaderSize + static_cast<int32_t>(layout.InfoHeaderSize),
                               layout.PixelBytes, what.c_str());
  return layout;
}

void WriteBmpHeaders(LittleEndianWriter& out, const RgbaImage& image, const BmpLayout& layout) {
  out.U16(kBmpMagic);
  out.U32(static_cast<uint32_t>(layout.FileSize));
  out.U32(0);  // reserved
  // Where the pixels start: 54 in the opaque variant, 122 with alpha. The rows must follow the
  // headers without a gap.
  out.U32(kBmpFileHeaderSize + layout.InfoHeaderSize);
  out.U32(layout.InfoHeaderSize);
  out.S32(image.Width);
  out.S32(image.Height);  // positive: rows are stored bottom row first
  out.U16(1);             // planes
  out.U16(layout.BitsPerTexel);
  // Taken from the layout, so the headers cannot disagree with it about the variant.
  const bool withAlpha = layout.InfoHeaderSize == kBitmapV4HeaderSize;
  out.U32(withAlpha ? kBitFields : kUncompressed);
  out.U32(static_cast<uint32_t>(layout.PixelBytes));
  out.S32(kPixelsPerMetre);
  out.S32(kPixelsPerMetre);
  out.U32(0);  // colours used
  out.U32(0);  // important colours
  if (!withAlpha) return;
  out.U32(kRedMask);
  out.U32(kGreenMask);
  out.U32(kBlueMask);
  out.U32(kAlphaMask);
  out.U32(kSrgbColourSpace);
  // Twelve zero words fill the end points and gamma, which readers ignore for an sRGB colour
  // space. They are still needed to bring the header to its 108 bytes.
  for (int32_t k = 0; k < (kCieEndpointsSize + kGammaSize) / 4; ++k) out.U32(0);
}

// Each row as B, G, R (and A), bottom row first, zero-padded to 4 bytes.
void WriteBmpRows(LittleEndianWriter& out, const RgbaImage& image, const BmpLayout& layout) {
  const std::size_t width = static_cast<std::size_t>(image.Width);
  const std::size_t texelBytes = layout.BitsPerTexel / 8u;
  // Between 0 and 3 bytes; a row of 5 opaque texels gets 16 - 15 = 1.
  const std::size_t padding = static_cast<std::size_t>(layout.RowBytes) - width * texelBytes;
  for (int32_t y = image.Height - 1; y >= 0; --y) {
    const uint8_t* texel = image.Rgba.data() + static_cast<std::size_t>(y) * width * kRgbaBytes;
    for (std::size_t x = 0; x < width; ++x, texel += kRgbaBytes) {
      // Blue goes first because the masks are little-endian words: 0x000000FF selects the lowest,
      // and so the first, byte of a texel.
      out.U8(texel[2]);
      out.U8(texel[1]);
      out.U8(texel[0]);
      if (texelBytes == 4) out.U8(texel[3]);
    }
    for (std::size_t k = 0; k < padding; ++k) out.U8(0);
  }
}

void CheckImageSize(const RgbaImage& image, const std::filesystem::path& path) {
  const int64_t needed = int64_t{image.Width} * image.Height * kRgbaBytes;
  if (image.Width <= 0 || image.Height <= 0 || static_cast<int64_t>(image.Rgba.size()) != needed) {
    throw RangeError(PathText(path) + ": an image of " + std::to_string(image.Width) + " x " +
                     std::to_string(image.Height) + " texels with " +
                     std::to_string(image.Rgba.size()) + " bytes of RGBA");
  }
}

}  // namespace

void WriteBmpImage(const RgbaImage& image, const std::filesystem::path& path,
                   std::span<const std::filesystem::path> inputs) {
  CheckImageSize(image, path);
  const BmpLayout layout = LayoutBmp(image, path);
  OutputFile file(path, inputs);
  LittleEndianWriter out(file);
  WriteBmpHeaders(out, image, layout);
  WriteBmpRows(out, image, layout);
  if (file.BytesWritten() != layout.FileSize) {
    throw Error(PathText(path) + ": wrote " + std::to_string(file.BytesWritten()) +
                " bytes where the BMP header announces " + std::to_string(layout.FileSize));
  }
  file.Commit();
}

void WritePngImage(const RgbaImage& image, const std::filesystem::path& path,
                   std::span<const std::filesystem::path> inputs) {
  CheckImageSize(image, path);
  WritePngFile(EncodePng(image), path, inputs);
}

void WritePngFile(std::span<const uint8_t> png, const std::filesystem::path& path,
                  std::span<const std::filesystem::path> inputs) {
  OutputFile file(path, inputs);
  file.Write(png);
  file.Commit();
}

}  // namespace morvane
