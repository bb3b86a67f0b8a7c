#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/DetailLevels.h"
#include "model/RecordOrigin.h"
#include "model/Scenery.h"
#include "model/TrackRecords.h"

namespace morvane {

// Corner pairs of SameCorner, in flag order.
inline constexpr std::array<std::array<int, 2>, 6> kCornerPairs = {
    {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

// A polygon as entered: its record's corners and texture, its corners'
// texture coordinates and the surface its texture became.
struct Polygon {
  std::array<int32_t, 4> Corners{};  // 1-based vertex numbers of the superblock
  int32_t Texture = 0;               // 1-based texture record number
  int32_t Surface = 0;               // 0-based position of Texture in TextureList
  std::array<TexCoord, 4> CornerUV{};
  std::array<int32_t, 6> SameCorner{};  // 1 where the corners of kCornerPairs[i] are equal
  MeshLayer Layer = MeshLayer::Ground;
};

// A superblock while its parts are entered, in file order: the value that
// one building step hands to the next, from the .COL file's shapes (which
// superblock 1 may start with) to the finished mesh.
struct SuperblockTables {
  std::vector<Point3> Vertices;
  std::vector<Polygon> Polygons;
  std::vector<int32_t> TextureList;  // texture record numbers, first use first
  // By texture record number: its position in TextureList plus 1, 0 while
  // it is not listed. Made on the first polygon.
  std::vector<uint16_t> ListedAt;
  // The shapes and objects entered, in reading order.
  SceneryRecord Scenery;
  // The record each vertex, polygon and object came from.
  SuperblockOrigins Origins;
  // How each block's polygon area was read, in block order.
  std::vector<BlockReading> Blocks;
  // True while the shapes of the most recent shape section are the last
  // vertices entered, so that objects can find them: from the end of a
  // shape section to the start of the next block.
  bool ShapesPlaceable = false;
};

}  // namespace morvane
