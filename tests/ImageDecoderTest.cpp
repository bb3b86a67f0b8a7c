#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// An encoder of PNG files without alpha, of the same library as the decoder.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "support/MakePng.h"
#include "support/MessageOf.h"
#include "support/TempDir.h"
#include "tex/ImageDecoder.h"
#include "tex/ImageFiles.h"
#include "tex/PngEncoder.h"

namespace morvane {
namespace {

using testing::MessageOf;
using Bytes = std::vector<uint8_t>;

constexpr int32_t kWidth = 8;
constexpr int32_t kHeight = 6;

// Texels of every colour channel's range, the top-left one see-through
// when `seeThrough`.
RgbaImage Picture(bool seeThrough) {
  RgbaImage image{kWidth, kHeight, {}};
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      image.Rgba.insert(image.Rgba.end(),
                        {static_cast<uint8_t>(32 * x), static_cast<uint8_t>(40 * y),
                         static_cast<uint8_t>(128 + 8 * (x + y)), 255});
    }
  }
  if (seeThrough) image.Rgba[3] = 0;
  return image;
}

std::vector<testing::Rgba> Texels(const RgbaImage& image) {
  std::vector<testing::Rgba> texels;
  for (std::size_t k = 0; k < image.Rgba.size(); k += 4) {
    texels.push_back({image.Rgba[k], image.Rgba[k + 1], image.Rgba[k + 2], image.Rgba[k + 3]});
  }
  return texels;
}

void Append(void* context, void* data, int size) {
  auto& bytes = *static_cast<Bytes*>(context);
  bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

Bytes RgbPng(const RgbaImage& image) {
  std::vector<uint8_t> rgb;
  for (std::size_t k = 0; k < image.Rgba.size(); k += 4) {
    rgb.insert(rgb.end(), image.Rgba.begin() + static_cast<std::ptrdiff_t>(k),
               image.Rgba.begin() + static_cast<std::ptrdiff_t>(k + 3));
  }
  Bytes bytes;
  stbi_write_png_to_func(Append, &bytes, image.Width, image.Height, 3, rgb.data(), 3 * image.Width);
  return bytes;
}

// The conversion's own BMP file of the image.
Bytes Bmp(const RgbaImage& image) {
  const testing::TempDir folder;
  WriteBmpImage(image, folder / "0000.bmp");
  return ReadWholeFile(folder / "0000.bmp", "the image");
}

TEST(ImageDecoder, ReadsEachKindOfFileAPictureComesBackIn) {
  const RgbaImage opaque = Picture(false);
  const RgbaImage keyed = Picture(true);
  const struct {
    const char* Kind;
    Bytes File;
    const RgbaImage& Holds;
    bool HasAlpha;
  } kCases[] = {
      {"PNG, RGBA (Blender's, the .glb's)", EncodePng(keyed), keyed, true},
      {"PNG, RGB", RgbPng(opaque), opaque, false},
      {"PNG, interlaced", testing::MakePng(kWidth, kHeight, Texels(keyed), true), keyed, true},
      {"PNG, stored blocks", testing::MakePng(kWidth, kHeight, Texels(keyed)), keyed, true},
      {"BMP, 24-bit (an opaque picture's)", Bmp(opaque), opaque, false},
      {"BMP, 32-bit BITMAPV4 (a see-through picture's)", Bmp(keyed), keyed, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Kind);
    const DecodedImage decoded = DecodeImageFile(c.File, "0000", kWidth, kHeight);
    EXPECT_EQ(decoded.HasAlpha, c.HasAlpha);
    EXPECT_EQ(decoded.Image.Rgba, c.Holds.Rgba);
  }
}

// A PNG file whose header says `height` rows over image data of `rows`.
Bytes PngOfHeight(uint32_t height, uint32_t rows) {
  RgbaImage image{kWidth, static_cast<int32_t>(rows), {}};
  image.Rgba.assign(static_cast<std::size_t>(kWidth) * rows * 4, 0);
  Bytes png = EncodePng(image);
  for (int k = 0; k < 4; ++k) png[20 + k] = static_cast<uint8_t>(height >> (24 - 8 * k));
  return png;
}

TEST(ImageDecoder, RefusesWhatIsNoImageOfThePicturesSizeNamingTheFile) {
  Bytes damagedData = EncodePng(Picture(true));
  std::fill(damagedData.begin() + 41, damagedData.begin() + 60, 0xFF);  // inside IDAT
  Bytes rle = Bmp(Picture(false));
  rle[30] = 1;  // BI_RLE8
  const Bytes text = {'S', 'u', 'r', 'f', '_', '_', '0', '4', '2'};
  Bytes webp = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'};
  Bytes emptyChunk = EncodePng(Picture(false));
  const Bytes emptyIdat = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
  emptyChunk.insert(emptyChunk.begin() + 33, emptyIdat.begin(), emptyIdat.end());
  Bytes huge = EncodePng(Picture(false));
  huge.resize(kMostImageFileBytes + 1);
  const struct {
    const char* Case;
    Bytes File;
    const char* Says;
  } kCases[] = {
      {"text", text, "not a PNG or BMP file"},
      {"a WebP file", webp, "not a PNG or BMP file"},
      // Debian 12's stb_image writes past its tables on damaged JPEG files.
      {"a JPEG file", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0},
       "a JPEG file, which Morvane does not read back: save the picture as PNG"},
      {"another size", EncodePng(RgbaImage{kWidth, 5, Bytes(kWidth * 5 * 4, 9)}),
       "an image of 8 x 5 texels, but the picture is 8 x 6 texels"},
      // 4,096 rows of image data where the header asks for 6: a
      // decompression bomb's shape, refused before the decoder inflates it.
      {"more image data than its size needs", PngOfHeight(kHeight, 4096),
       "does not inflate to the 198 bytes its size needs"},
      {"image data damaged", damagedData, "a damaged PNG file"},
      {"an empty image data chunk", emptyChunk, "a damaged PNG file: an empty image data chunk"},
      {"no image data", Bytes(damagedData.begin(), damagedData.begin() + 33), "byte 33"},
      {"a BMP of a kind the decoder does not read", rle, "a BMP file whose header cannot be read"},
      {"a file too large", huge, "more than the"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Case);
    const std::string message = MessageOf<Error>(
        [&] { DecodeImageFile(c.File, "TR000/0042.png (picture 42)", kWidth, kHeight); });
    EXPECT_EQ(message.rfind("TR000/0042.png (picture 42)", 0), 0u) << message;
    EXPECT_NE(message.find(c.Says), std::string::npos) << message;
  }
}

// Under the sanitizers: a file cut anywhere is read within its bytes.
TEST(ImageDecoder, EveryFileCutShortIsRefusedOrRead) {
  const RgbaImage keyed = Picture(true);
  for (const Bytes& file :
       {EncodePng(keyed), testing::MakePng(kWidth, kHeight, Texels(keyed), true), Bmp(keyed)}) {
    for (std::size_t size = 0; size < file.size(); ++size) {
      const Bytes prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
      try {
        DecodeImageFile(prefix, "0000", kWidth, kHeight);
      } catch (const Error&) {
      }
    }
  }
}

}  // namespace
}  // namespace morvane
