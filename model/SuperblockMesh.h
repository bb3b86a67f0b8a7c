#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/DetailLevels.h"
#include "model/Game.h"
#include "model/Scenery.h"
#include "model/SuperblockTables.h"
#include "model/TextureTable.h"
#include "model/TrackRecords.h"

namespace morvane {

// One corner of a finished polygon: a 0-based index into the mesh's points
// and the corner's texture coordinates as the readers set them (0 or 1).
struct MeshCorner {
  int32_t Point = 0;
  TexCoord UV;
};

// A polygon as it goes out: four corners, or three when two of the record's
// corners hold the same vertex, listed first to last with the dropped corner
// left out.
struct MeshPolygon {
  int32_t CornerCount = 4;
  std::array<MeshCorner, 4> Corners{};
  int32_t Surface = 0;  // 0-based index into the mesh's surfaces
  MeshLayer Layer = MeshLayer::Ground;
};

// A surface's name or image file name, held in place: a superblock can have
// thousands of surfaces, and their names cost no allocation of their own.
class SurfaceLabel {
 public:
  static constexpr std::size_t kCapacity = 23;

  SurfaceLabel() = default;

  // `prefix`, the digits of the texture number (see TextureDigits), then
  // `suffix`. Texture numbers come from two bytes, so they are never
  // negative; the label still has room for the digits of any int32_t.
  template <std::size_t PrefixSize, std::size_t SuffixSize>
  SurfaceLabel(const char (&prefix)[PrefixSize], int32_t textureNumber,
               const char (&suffix)[SuffixSize]) {
    constexpr std::size_t kMostDigits = 11;  // "-21474836" and two more
    static_assert(PrefixSize - 1 + kMostDigits + SuffixSize - 1 <= kCapacity);
    char* at = std::copy_n(prefix, PrefixSize - 1, chars_.data());
    at = std::to_chars(at, chars_.data() + chars_.size(), textureNumber / 100).ptr;
    *at++ = static_cast<char>('0' + textureNumber % 100 / 10);
    *at++ = static_cast<char>('0' + textureNumber % 10);
    at = std::copy_n(suffix, SuffixSize - 1, at);
    size_ = static_cast<uint8_t>(at - chars_.data());
  }

  std::string_view View() const { return {chars_.data(), size_}; }
  operator std::string_view() const { return View(); }
  friend bool operator==(const SurfaceLabel& label, std::string_view text) {
    return label.View() == text;
  }

 private:
  std::array<char, kCapacity> chars_{};
  uint8_t size_ = 0;
};

// A distinct texture record of the superblock, in first-use order.
struct MeshSurface {
  int32_t TextureRecord = 0;  // 1-based texture record number
  int32_t TextureNumber = 0;
  Colour Rgb;  // the record's colour, 0..255 each
  SurfaceLabel Name;           // "Surf__042"
  SurfaceLabel ImageFileName;  // "0042.bmp" or "0042.png"
};

// A superblock once read: what every output consumes. Nothing in it is
// changed after it is built.
struct SuperblockMesh {
  int32_t Superblock = 0;
  std::vector<Point3> Points;
  std::vector<MeshPolygon> Polygons;
  std::vector<MeshSurface> Surfaces;
};

// "0001" for superblock 1: the superblock's name in every output (its .lwo
// file, its glTF node).
std::string SuperblockName(int32_t sb);

// The digits of a texture number: n div 100, (n mod 100) div 10, n mod 10,
// each in decimal; "042" for 42, "1234" for 1234.
std::string TextureDigits(int32_t textureNumber);

// What a surface's name starts with, before its texture digits: its LWO2
// tag and SURF name, and its glTF material's name.
inline constexpr char kSurfaceNamePrefix[] = "Surf__";

// "Surf__042": the surface's tag and SURF name.
SurfaceLabel SurfaceName(int32_t textureNumber);

// "0042.bmp" or "0042.png": the image file a surface names (Game::Images
// tells the format of a game's images).
SurfaceLabel ImageFileName(int32_t textureNumber, ImageFormat format);

// The texture number of an image file named as ImageFileName names one, in
// either format and in any letter case ("0042.bmp", "0042.PNG"); none for
// another name ("42.bmp", "0042.jpg", "TR00-map.png").
std::optional<int32_t> TextureNumberOfImageFile(std::string_view name);

// Builds superblock sb's mesh from its tables as the building left them:
// every distinct texture record becomes a surface in first-use order,
// labelled with its texture number and coloured with its own record's
// colour; each polygon gets its surface and its shape. Every corner is
// checked against the superblock's points first: a corner outside them is a
// CorruptFileError naming `input`, the superblock, the polygon, the corner
// and the count.
SuperblockMesh BuildSuperblockMesh(const SuperblockTables& tables, int32_t sb, bool isNfs3,
                                   const TextureTable& textures, const std::string& input);

}  // namespace morvane
