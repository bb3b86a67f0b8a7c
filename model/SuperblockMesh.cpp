#include "model/SuperblockMesh.h"

#include <string>

#include "model/Errors.h"

namespace morvane {
namespace {

// The corners a polygon keeps, 0-based within Polygon::Corners, first to last.
struct KeptCorners {
  int32_t Count;
  std::array<int, 4> Corners;
};

constexpr KeptCorners kQuad = {4, {0, 1, 2, 3}};
// In the three triangle entries the last 0 is filler: Count stops the loop before it.
constexpr KeptCorners kWithoutCorner1 = {3, {1, 2, 3, 0}};
constexpr KeptCorners kWithoutCorner2 = {3, {0, 2, 3, 0}};
constexpr KeptCorners kWithoutCorner4 = {3, {0, 1, 2, 0}};

// By SameCorner flag, in flag order (pairs 1-2, 1-3, 1-4, 2-3, 2-4, 3-4): the
// first flag set decides which corner the triangle drops.
constexpr const KeptCorners* kTriangleByFlag[6] = {
    &kWithoutCorner1, &kWithoutCorner1, &kWithoutCorner1,
    &kWithoutCorner2, &kWithoutCorner2, &kWithoutCorner4};

// Vertices 5, 7, 7, 9 set only the flag of pair 2-3, at index 3, so corner 2 goes and 5, 7, 9
// remain. One corner at most is dropped, however many flags are set.
const KeptCorners& KeptCornersOf(const Polygon& polygon) {
  for (std::size_t flag = 0; flag < polygon.SameCorner.size(); ++flag) {
    if (polygon.SameCorner[flag] != 0) return *kTriangleByFlag[flag];
  }
  return kQuad;
}

std::vector<MeshSurface> BuildSurfaces(const SuperblockTables& tables,
                                       const TextureTable& textures, bool isNfs3) {
  std::vector<MeshSurface> surfaces;
  surfaces.reserve(tables.TextureList.size());
  for (const int32_t record : tables.TextureList) {
    const TextureEntry& entry = textures.Record(record);
    const int32_t number = entry.TextureNumber;
    surfaces.push_back({record, number, entry.Rgb, SurfaceName(number),
                        ImageFileName(number, Game(isNfs3).Images())});
  }
  return surfaces;
}

// `corner` arrives 0-based and is printed from 1; `q` is already 1-based.
[[noreturn]] void ThrowCornerOutside(const std::string& input, int32_t sb, int32_t q, int corner,
                                     int32_t vertex, int32_t pointCount) {
  throw CorruptFileError(input + ", superblock " + std::to_string(sb) + ": polygon " +
                         std::to_string(q) + ", corner " + std::to_string(corner + 1) +
                         " names vertex " + std::to_string(vertex) + ", but the superblock has " +
                         std::to_string(pointCount) + " vertices (1 to " +
                             std::to_string(pointCount) + ")",
                         ErrorPlace(input, "superblock " + std::to_string(sb)));
}

MeshPolygon BuildPolygon(const Polygon& polygon, int32_t surface) {
  const KeptCorners& kept = KeptCornersOf(polygon);
  MeshPolygon out;
  out.CornerCount = kept.Count;
  out.Surface = surface;
  out.Layer = polygon.Layer;
  for (int k = 0; k < kept.Count; ++k) {
    const auto corner = static_cast<std::size_t>(kept.Corners[static_cast<std::size_t>(k)]);
    out.Corners[static_cast<std::size_t>(k)] = {polygon.Corners[corner] - 1, polygon.CornerUV[corner]};
  }
  return out;
}

}  // namespace

std::string SuperblockName(int32_t sb) {
  std::string digits = std::to_string(sb);
  // The test also keeps the unsigned subtraction from wrapping: 12 becomes "0012", while 12345
  // stays as it is.
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return digits;
}

std::string TextureDigits(int32_t textureNumber) {
  return std::string(SurfaceLabel("", textureNumber, "").View());
}

SurfaceLabel SurfaceName(int32_t textureNumber) { return {kSurfaceNamePrefix, textureNumber, ""}; }

SurfaceLabel ImageFileName(int32_t textureNumber, ImageFormat format) {
  return {"0", textureNumber, format == ImageFormat::Png ? ".png" : ".bmp"};
}

std::optional<int32_t> TextureNumberOfImageFile(std::string_view name) {
  // "0" and a texture number of two bytes: at most 6 digits, and 4 more for
  // the extension.
  constexpr std::size_t kMostDigits = 6;
  constexpr std::size_t kExtension = 4;
  if (name.size() <= kExtension || name.size() > kMostDigits + kExtension) return std::nullopt;
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  int32_t number = 0;
  for (const char digit : std::string_view(lower).substr(0, lower.size() - kExtension)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + (digit - '0');
  }
  for (const ImageFormat format : {ImageFormat::Bmp, ImageFormat::Png}) {
    if (ImageFileName(number, format) == lower) return number;
  }
  return std::nullopt;
}

SuperblockMesh BuildSuperblockMesh(const SuperblockTables& tables, int32_t sb, bool isNfs3,
                                   const TextureTable& textures, const std::string& input) {
  const auto pointCount = static_cast<int32_t>(tables.Vertices.size());
  SuperblockMesh mesh;
  mesh.Superblock = sb;
  mesh.Points = tables.Vertices;
  mesh.Surfaces = BuildSurfaces(tables, textures, isNfs3);
  mesh.Polygons.reserve(tables.Polygons.size());
  int32_t q = 0;
  for (const Polygon& polygon : tables.Polygons) {
    ++q;
    for (int corner = 0; corner < 4; ++corner) {
      const int32_t vertex = polygon.Corners[static_cast<std::size_t>(corner)];
      // Vertex numbers start at 1, so 0 is refused as well; with no vertices at all, any polygon
      // fails here.
      if (vertex < 1 || vertex > pointCount) {
        ThrowCornerOutside(input, sb, q, corner, vertex, pointCount);
      }
    }
    mesh.Polygons.push_back(BuildPolygon(polygon, polygon.Surface));
  }
  return mesh;
}

}  // namespace morvane
