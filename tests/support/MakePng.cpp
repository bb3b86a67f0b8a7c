#include "support/MakePng.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace morvane::testing {
namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kStoredBlockLimit = 65535;

uint32_t Crc32(const uint8_t* data, std::size_t size, uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // Subtracting the low bit from 0 gives a mask of all ones or all zeros, so the polynomial is
    // applied only when a 1 is shifted out.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    // Reducing at every byte keeps both sums below 65521, so they fit the 16-bit halves of the
    // result.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutBigEndian32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
  // The length counts the data alone, while the CRC below covers type and data.
  PutBigEndian32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> typed(type.begin(), type.end());
  typed.insert(typed.end(), data.begin(), data.end());
  out.insert(out.end(), typed.begin(), typed.end());
  PutBigEndian32(out, Crc32(typed.data(), typed.size()));
}

// A zlib stream of stored deflate blocks.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out = {0x78, 0x01};
  std::size_t at = 0;
  // The body runs once even for empty input, as the stream needs a final block. 70000 bytes give
  // blocks of 65535 and 4465, only the second flagged last.
  do {
    const std::size_t count = std::min(raw.size() - at, kStoredBlockLimit);
    const bool last = at + count == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<uint8_t>(count));
    out.push_back(static_cast<uint8_t>(count >> 8));
    // A stored block repeats its length inverted, low byte first like the length itself.
    out.push_back(static_cast<uint8_t>(~count));
    out.push_back(static_cast<uint8_t>(~count >> 8));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + count));
    at += count;
  } while (at < raw.size());
  PutBigEndian32(out, Adler32(raw));
  return out;
}

// Adam7's passes: the first texel and the steps between texels.
struct Pass {
  uint32_t X, Y, StepX, StepY;
};
constexpr std::array<Pass, 7> kAdam7 = {{{0, 0, 8, 8},
                                         {4, 0, 8, 8},
                                         {0, 4, 4, 8},
                                         {2, 0, 4, 4},
                                         {0, 2, 2, 4},
                                         {1, 0, 2, 2},
                                         {0, 1, 1, 2}}};

// The rows of one pass (the whole image: {0, 0, 1, 1}), each after its
// filter type None; a pass without texels has no rows.
void PutRows(std::vector<uint8_t>& raw, uint32_t width, uint32_t height,
             const std::vector<Rgba>& pixels, const Pass& pass) {
  if (pass.X >= width || pass.Y >= height) return;
  for (uint32_t y = pass.Y; y < height; y += pass.StepY) {
    raw.push_back(0);
    for (uint32_t x = pass.X; x < width; x += pass.StepX) {
      const Rgba& pixel = pixels[static_cast<std::size_t>(y) * width + x];
      raw.insert(raw.end(), pixel.begin(), pixel.end());
    }
  }
}

}  // namespace

std::vector<uint8_t> MakePng(uint32_t width, uint32_t height, const std::vector<Rgba>& pixels,
                             bool interlaced) {
  if (pixels.size() != static_cast<std::size_t>(width) * height) {
    throw std::invalid_argument("MakePng: the pixels do not fill the image");
  }
  std::vector<uint8_t> header;
  PutBigEndian32(header, width);
  PutBigEndian32(header, height);
  // 8 bits, RGBA, deflate, no filter, interlaced or not
  header.insert(header.end(), {8, 6, 0, 0, static_cast<uint8_t>(interlaced ? 1 : 0)});
  std::vector<uint8_t> raw;
  if (interlaced) {
    for (const Pass& pass : kAdam7) PutRows(raw, width, height, pixels, pass);
  } else {
    PutRows(raw, width, height, pixels, {0, 0, 1, 1});
  }
  std::vector<uint8_t> png(kSignature.begin(), kSignature.end());
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});
  return png;
}

std::vector<uint8_t> CheckerPng(Rgba light, Rgba dark, bool transparentCorner) {
  constexpr uint32_t kSide = 8;
  std::vector<Rgba> pixels;
  for (uint32_t y = 0; y < kSide; ++y) {
    // Halving the coordinates makes squares two pixels wide: x = 0 and 1 are light in the top row,
    // 2 and 3 dark.
    for (uint32_t x = 0; x < kSide; ++x) pixels.push_back((x / 2 + y / 2) % 2 == 0 ? light : dark);
  }
  if (transparentCorner) pixels.front() = {0, 0, 0, 0};
  return MakePng(kSide, kSide, pixels);
}

}  // namespace morvane::testing
