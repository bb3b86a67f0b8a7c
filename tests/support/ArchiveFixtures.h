/*
 * Builds archive entries for the composer, opens composed bytes as a texture archive and compares
 * decoded images with expected texels. A test wraps pictures and palettes as entries, has them
 * composed into bytes and hands these to OpenedArchive, which gathers the log lines for checking.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "composer/ArchiveComposer.h"
#include "tex/RgbaImage.h"
#include "tex/TextureArchive.h"

namespace morvane::testing {

using Texel = std::array<uint8_t, 4>;

// A texture archive opened from composed bytes, with the log lines it wrote.
struct OpenedArchive {
  explicit OpenedArchive(const composer::Bytes& bytes, std::string name = "TR000.QFS")
      : Archive(std::move(name), bytes, [this](const std::string& line) { Log.push_back(line); }) {}
  // The log callback holds this object's address, so a copy's archive would go on writing to the
  // first object's Log.
  OpenedArchive(const OpenedArchive&) = delete;
  OpenedArchive& operator=(const OpenedArchive&) = delete;

  // Must stay declared before Archive: members are built in this order, and the callback given to
  // Archive appends to Log.
  std::vector<std::string> Log;
  TextureArchive Archive;
};

inline composer::ArchiveEntry PictureEntry(std::string name, composer::ArchivePicture picture,
                                           std::vector<composer::ArchiveBlock> blocks = {}) {
  composer::ArchiveEntry entry;
  entry.Name = std::move(name);
  entry.Picture = std::move(picture);
  entry.Blocks = std::move(blocks);
  return entry;
}

inline composer::ArchiveEntry PaletteEntry(std::string name, composer::ArchivePalette palette) {
  composer::ArchiveEntry entry;
  entry.Name = std::move(name);
  entry.Blocks = {std::move(palette)};
  return entry;
}

// Compares every texel, alpha included, naming the first that differs.
inline void ExpectTexels(const RgbaImage& image, int32_t width, int32_t height,
                         const std::vector<Texel>& expected) {
  // These checks return on a mismatch, so the loop never reads past the pixels.
  ASSERT_EQ(image.Width, width);
  ASSERT_EQ(image.Height, height);
  ASSERT_EQ(image.Rgba.size(), expected.size() * 4);
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const Texel actual{image.Rgba[4 * k], image.Rgba[4 * k + 1], image.Rgba[4 * k + 2],
                       image.Rgba[4 * k + 3]};
    ASSERT_EQ(actual, expected[k]) << "texel (" << k % static_cast<std::size_t>(width) << ", "
                                   << k / static_cast<std::size_t>(width) << ")";
  }
}

}  // namespace morvane::testing
