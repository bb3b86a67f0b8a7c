#include "tex/RgbaImage.h"

#include <algorithm>
#include <cstddef>

namespace morvane {

bool RgbaImage::HasTransparentTexels() const {
  for (std::size_t k = kRgbaBytes - 1; k < Rgba.size(); k += kRgbaBytes) {
    if (Rgba[k] != 255) return true;
  }
  return false;
}

bool SameTexels(const RgbaImage& a, const RgbaImage& b) {
  if (a.Width != b.Width || a.Height != b.Height || a.Rgba.size() != b.Rgba.size()) return false;
  for (std::size_t k = 0; k < a.Rgba.size() / kRgbaBytes; ++k) {
    if (!SameTexel(a.Texel(k), b.Texel(k))) return false;
  }
  return true;
}

RgbaImage MirroredLeftToRight(const RgbaImage& image) {
  RgbaImage mirrored = image;
  const auto width = static_cast<std::size_t>(image.Width);
  for (std::size_t row = 0; row < static_cast<std::size_t>(image.Height); ++row) {
    for (std::size_t x = 0; x < width; ++x) {
      const std::size_t from = (row * width + x) * kRgbaBytes;
      const std::size_t to = (row * width + width - 1 - x) * kRgbaBytes;
      std::copy_n(image.Rgba.begin() + static_cast<std::ptrdiff_t>(from), kRgbaBytes,
                  mirrored.Rgba.begin() + static_cast<std::ptrdiff_t>(to));
    }
  }
  return mirrored;
}

RgbaImage StandInImage() {
  constexpr int32_t kSize = 64;
  constexpr int32_t kSquare = 8;
  RgbaImage image{kSize, kSize, {}};
  image.Rgba.reserve(static_cast<std::size_t>(kSize * kSize * kRgbaBytes));
  for (int32_t y = 0; y < kSize; ++y) {
    for (int32_t x = 0; x < kSize; ++x) {
      const uint8_t level = (x / kSquare + y / kSquare) % 2 == 0 ? 255 : 0;
      image.Rgba.insert(image.Rgba.end(), {level, 0, level, 255});
    }
  }
  return image;
}

// A breadth-first walk from every visible texel at once, in row order: each
// transparent texel takes the colour of the texel from which the walk first
// reaches it, which is a visible neighbour wherever it has one.
void ColourTransparentTexels(RgbaImage& image) {
  const std::size_t width = static_cast<std::size_t>(image.Width);
  const std::size_t count = image.Rgba.size() / kRgbaBytes;
  if (width == 0) return;
  std::vector<bool> coloured(count);
  std::vector<std::size_t> queue;
  for (std::size_t texel = 0; texel < count; ++texel) {
    if (image.Rgba[texel * kRgbaBytes + 3] != 0) {
      coloured[texel] = true;
      queue.push_back(texel);
    }
  }
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const std::size_t from = queue[next];
    const std::size_t x = from % width;
    const auto reach = [&](std::size_t to) {
      if (coloured[to]) return;
      coloured[to] = true;
      for (std::size_t channel = 0; channel < 3; ++channel) {
        image.Rgba[to * kRgbaBytes + channel] = image.Rgba[from * kRgbaBytes + channel];
      }
      queue.push_back(to);
    };
    if (x > 0) reach(from - 1);
    if (x + 1 < width) reach(from + 1);
    if (from >= width) reach(from - width);
    if (from + width < count) reach(from + width);
  }
}

}  // namespace morvane
