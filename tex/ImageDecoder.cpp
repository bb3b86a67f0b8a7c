#include "tex/ImageDecoder.h"

// DecodeImageFile through stb_image (Debian's libstb-dev, the library whose
// writer the converter already uses), limited to the two kinds an edited
// picture comes back in and kept to the memory the picture's size needs.
// JPEG files are refused: the JPEG decoder of Debian 12's stb_image (2.27)
// writes past its Huffman tables on a damaged file (found by the images
// fuzz target), and Blender writes a JPEG file only for an image that was
// one.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_FAILURE_USERMSG
#define STBI_MAX_DIMENSIONS 65535  // a picture's width and height are 16-bit
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "model/Errors.h"
#include "model/ForwardReader.h"

namespace morvane {
namespace {

enum class ImageKind { kPng, kBmp };

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<uint8_t, 3> kJpegSignature = {0xFF, 0xD8, 0xFF};
constexpr std::array<uint8_t, 2> kBmpSignature = {'B', 'M'};

// A file of a picture's size needs far less; the rest is room for what a
// paint program adds (colour profiles, metadata, thumbnails).
constexpr std::size_t kMostBytesPerTexel = 16;
constexpr std::size_t kMostBytesBesideTexels = std::size_t{4} << 20;

const char* KindName(ImageKind kind) {
  switch (kind) {
    case ImageKind::kPng:
      return "PNG";
    case ImageKind::kBmp:
      return "BMP";
  }
  return "";
}

template <std::size_t N>
bool StartsWith(std::span<const uint8_t> bytes, const std::array<uint8_t, N>& signature) {
  return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

[[noreturn]] void Refuse(const std::string& name, const std::string& what) {
  throw RefusedEditError(name + ": " + what, ErrorPlace(name));
}

ImageKind KindOf(std::span<const uint8_t> bytes, const std::string& name) {
  if (StartsWith(bytes, kPngSignature)) return ImageKind::kPng;
  if (StartsWith(bytes, kBmpSignature)) return ImageKind::kBmp;
  if (StartsWith(bytes, kJpegSignature)) {
    Refuse(name,
           "a JPEG file, which Morvane does not read back: save the picture as PNG (in "
           "Blender: Image > Save As, File Format PNG, then export again) or as BMP");
  }
  Refuse(name,
         "not a PNG or BMP file, the kinds of image Morvane reads back: save the picture "
         "as PNG or BMP");
}

uint32_t BigEndianU32(std::span<const uint8_t> bytes, std::size_t at) {
  return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
         (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
}

// The size of a PNG file's image data inflated, as its header tells it:
// each row of texels after a filter byte, and an interlaced image as the
// rows of its 7 passes. A header that is not one is a RefusedEditError.
uint64_t InflatedPngBytes(std::span<const uint8_t> header, const std::string& name) {
  const uint64_t width = BigEndianU32(header, 0);
  const uint64_t height = BigEndianU32(header, 4);
  const uint8_t depth = header[8];
  const uint8_t colourType = header[9];
  const uint8_t interlace = header[12];
  static constexpr std::array<int, 7> kChannels = {1, 0, 3, 1, 2, 0, 4};  // by colour type
  const int channels = colourType < kChannels.size() ? kChannels[colourType] : 0;
  if (channels == 0 || (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) ||
      interlace > 1) {
    Refuse(name, "a damaged PNG file: its header is not one of a PNG image");
  }
  const uint64_t bits = uint64_t{depth} * static_cast<uint64_t>(channels);
  const auto rows = [bits](uint64_t w, uint64_t h) {
    return w == 0 || h == 0 ? 0 : h * (1 + (w * bits + 7) / 8);
  };
  if (interlace == 0) return rows(width, height);
  struct Pass {
    uint64_t X, Y, StepX, StepY;
  };
  static constexpr std::array<Pass, 7> kAdam7 = {{{0, 0, 8, 8},
                                                  {4, 0, 8, 8},
                                                  {0, 4, 4, 8},
                                                  {2, 0, 4, 4},
                                                  {0, 2, 2, 4},
                                                  {1, 0, 2, 2},
                                                  {0, 1, 1, 2}}};
  uint64_t total = 0;
  for (const Pass& pass : kAdam7) {
    const uint64_t w = width > pass.X ? (width - pass.X + pass.StepX - 1) / pass.StepX : 0;
    const uint64_t h = height > pass.Y ? (height - pass.Y + pass.StepY - 1) / pass.StepY : 0;
    total += rows(w, h);
  }
  return total;
}

// A PNG file's image data and the bytes its header says they inflate to.
struct PngImageData {
  std::vector<char> Data;
  uint64_t Inflated = 0;
};

// Walks a PNG file chunk by chunk with the checked reader, refusing a
// damaged file at the byte where it is damaged, and gathers its image data.
PngImageData ReadPngChunks(std::span<const uint8_t> bytes, const std::string& name) {
  constexpr int32_t kChunkHead = 8;
  constexpr int32_t kChunkCrc = 4;
  constexpr uint32_t kHeaderBytes = 13;
  ForwardReader in(name, bytes);
  in.Read(static_cast<int32_t>(kPngSignature.size()), "the PNG signature");
  PngImageData png;
  for (bool first = true;; first = false) {
    const std::span<const uint8_t> head = in.Read(kChunkHead, "a PNG chunk's length and type");
    const uint32_t length = BigEndianU32(head, 0);
    const std::string type(head.begin() + 4, head.end());
    if (length > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) {
      Refuse(name, "a damaged PNG file: a chunk's length is beyond any file's");
    }
    if (first && (type != "IHDR" || length != kHeaderBytes)) {
      Refuse(name, "a damaged PNG file: it does not start with its header chunk");
    }
    const std::span<const uint8_t> body = in.Read(static_cast<int32_t>(length), "a PNG chunk");
    if (first) png.Inflated = InflatedPngBytes(body, name);
    if (type == "IDAT") {
      // Legal, but never written, and the decoder copies to a buffer it has
      // not yet made.
      if (length == 0) Refuse(name, "a damaged PNG file: an empty image data chunk");
      png.Data.insert(png.Data.end(), body.begin(), body.end());
    }
    in.Read(kChunkCrc, "a PNG chunk's checksum");
    if (type == "IEND") break;
  }
  return png;
}

// Inflates a PNG file's image data into a buffer of the size its header
// tells, so that data that would inflate beyond it (a decompression bomb,
// which the decoder would follow as far as it goes) is refused before the
// decoder sees it.
void CheckPngInflatesToItsSize(const PngImageData& png, const std::string& name) {
  // Sizes that pass the size check are far below this.
  if (png.Inflated == 0 || png.Inflated > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
    Refuse(name, "a damaged PNG file: its size holds no texels");
  }
  std::vector<char> out(static_cast<std::size_t>(png.Inflated));
  if (png.Data.empty() ||
      stbi_zlib_decode_buffer(out.data(), static_cast<int>(out.size()), png.Data.data(),
                              static_cast<int>(png.Data.size())) < 0) {
    Refuse(name, "a damaged PNG file: its image data does not inflate to the " +
                     std::to_string(png.Inflated) + " bytes its size needs");
  }
}

constexpr const char* kSaveAgain = "save the picture again as PNG or as an uncompressed BMP";

// A file that the decoder stops in, with the decoder's reason.
[[noreturn]] void RefuseUnreadable(const std::string& name, const std::string& kindName) {
  Refuse(name, "a " + kindName + " file that cannot be read (" + stbi_failure_reason() +
                   "): " + kSaveAgain);
}

std::string Size(int64_t width, int64_t height) {
  return std::to_string(width) + " x " + std::to_string(height) + " texels";
}

}  // namespace

DecodedImage DecodeImageFile(std::span<const uint8_t> bytes, const std::string& name, int32_t width,
                             int32_t height) {
  const ImageKind kind = KindOf(bytes, name);
  const std::string kindName = KindName(kind);
  const std::size_t texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const std::size_t most =
      std::min(kMostImageFileBytes, texels * kMostBytesPerTexel + kMostBytesBesideTexels);
  if (bytes.size() > most) {
    Refuse(name, "a " + kindName + " file of " + std::to_string(bytes.size()) +
                     " bytes, more than the " + std::to_string(most) + " that a picture of " +
                     Size(width, height) + " may take");
  }
  // A PNG's chunks are walked first, so that a damaged file is refused where
  // it is damaged whatever stb_image's header reader makes of it (Debian 13's
  // reads further into the file than Debian 12's); its image data is
  // inflated only once its size is the picture's.
  const PngImageData png = kind == ImageKind::kPng ? ReadPngChunks(bytes, name) : PngImageData{};
  const auto length = static_cast<int>(bytes.size());
  int fileWidth = 0;
  int fileHeight = 0;
  int channels = 0;
  // The header's reader tries every kind and keeps no reason of its own.
  if (stbi_info_from_memory(bytes.data(), length, &fileWidth, &fileHeight, &channels) == 0) {
    Refuse(name, "a " + kindName + " file whose header cannot be read (damaged, or of a form " +
                     "that Morvane does not read, such as run-length coding): " + kSaveAgain);
  }
  if (fileWidth != width || fileHeight != height) {
    Refuse(name, "an image of " + Size(fileWidth, fileHeight) + ", but the picture is " +
                     Size(width, height) + ": a picture keeps its size; scale the image back");
  }
  if (kind == ImageKind::kPng) CheckPngInflatesToItsSize(png, name);

  const std::unique_ptr<stbi_uc, void (*)(void*)> texelBytes(
      stbi_load_from_memory(bytes.data(), length, &fileWidth, &fileHeight, &channels, kRgbaBytes),
      stbi_image_free);
  if (!texelBytes) RefuseUnreadable(name, kindName);
  DecodedImage decoded;
  decoded.Image.Width = width;
  decoded.Image.Height = height;
  decoded.Image.Rgba.assign(texelBytes.get(), texelBytes.get() + texels * kRgbaBytes);
  // One or three channels: grey or colour without alpha.
  decoded.HasAlpha = channels == 2 || channels == 4;
  return decoded;
}

}  // namespace morvane
