#pragma once

#include <array>
#include <cstdint>

#include "model/Scenery.h"
#include "model/Table.h"

namespace morvane {

// Capacities of the track model's tables.
inline constexpr int32_t kMaxSbVertices = 8192;
inline constexpr int32_t kMaxSbPolygons = 8192;
inline constexpr int32_t kMaxSbTextures = 8192;
inline constexpr int32_t kMaxSuperblocks = 250;
inline constexpr int32_t kSuperblockHeaderWords = 11;  // 3 words and at most 8 block offsets
inline constexpr int32_t kDirectoryCapacity = 8192;    // superblock offsets, reference points
inline constexpr int32_t kMaxBlockHeaders = 8192;
inline constexpr int32_t kMaxExtraSections = 20;
inline constexpr int32_t kMaxColSections = 8192;
inline constexpr int32_t kTextureIndexCapacity = 100000;  // texture numbers and flags
inline constexpr int32_t kTextureColourCapacity = 8192;
inline constexpr int32_t kSbCountsCapacity = 8192;  // per-superblock counts, by superblock number
inline constexpr int32_t kTextureRecordNumbers = 65536;  // a u16 texture index + 1

// X, Y, Z in the order the input records store them.
struct Point3 {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

struct TexCoord {
  uint8_t U = 0;
  uint8_t V = 0;
  friend bool operator==(const TexCoord&, const TexCoord&) = default;
};

// Corner pairs of SameCorner, in flag order.
inline constexpr std::array<std::array<int, 2>, 6> kCornerPairs = {
    {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

struct Polygon {
  std::array<int32_t, 4> Corners{};  // 1-based VertexTable numbers
  int32_t Texture = 0;               // TextureTable record number, later the surface number
  std::array<TexCoord, 4> CornerUV{};
  std::array<int32_t, 6> SameCorner{};  // 1 where the corners of kCornerPairs[i] are equal
};

struct Colour {
  int32_t Red = 0;
  int32_t Green = 0;
  int32_t Blue = 0;
};

struct BlockHeader {
  int32_t SectionCount = 0;
  int32_t Serial = 0;
  int32_t SectionTableOffset = 0;
  int32_t NextRefVertexCount = 0;
  int32_t OwnRefVertexCount = 0;
  int32_t PolyGroup1Count = 0;
  int32_t PolyGroup2Count = 0;
  int32_t PolyGroup3Count = 0;
};

using SuperblockWords = std::array<int32_t, kSuperblockHeaderWords + 1>;  // words 1..11

// The tables through which the readers hand the track to the writer. One
// model per conversion, all zero when created. The texture table and the
// track directory are filled once; the geometry tables hold one superblock at
// a time.
struct TrackModel {
  TrackModel() = default;
  TrackModel(const TrackModel&) = delete;
  TrackModel& operator=(const TrackModel&) = delete;

  // The input file being parsed: the .COL file, then the .TRK file. Range
  // errors name its position.
  ForwardReader* Input = nullptr;

  // The .COL file's directory and texture table.
  int32_t ColSectionCount = 0;
  Table<int32_t, kMaxColSections> ColSectionOffsets{"ColSectionOffsets", &Input};
  Table<int32_t, kTextureIndexCapacity> TextureNumber{"TextureTable (texture numbers)", &Input};
  Table<uint8_t, kTextureIndexCapacity> TextureFlags{"TextureTable (flags)", &Input};  // one byte each
  Table<Colour, kTextureColourCapacity> TextureColour{"TextureTable (colours)", &Input};
  int32_t TextureCount = 0;

  // The .TRK file's directory.
  int32_t SuperblockCount = 0;
  int32_t BlockCount = 0;
  Table<int32_t, kDirectoryCapacity> SuperblockOffsets{"SuperblockOffsets", &Input};
  Table<Point3, kDirectoryCapacity> BlockRefPoints{"BlockRefPoints", &Input};  // 1/65536 units
  Table<SuperblockWords, kMaxSuperblocks> SuperblockHeaders{"SuperblockHeaders", &Input};
  int32_t BlocksSoFar = 0;

  // The block being read.
  Table<BlockHeader, kMaxBlockHeaders> BlockHeaders{"BlockHeaders", &Input};
  int32_t BlockStart = 0;
  int32_t SectionTablePos = 0;
  Table<int32_t, kMaxExtraSections> SectionOffsets{"SectionOffsets", &Input};

  // The superblock being read.
  Table<Point3, kMaxSbVertices> VertexTable{"VertexTable", &Input};
  Table<Polygon, kMaxSbPolygons> PolygonTable{"PolygonTable", &Input};
  Table<int32_t, kMaxSbTextures> SbTextureList{"SbTextureList", &Input};
  int32_t NextPolygon = 0;
  int32_t NextTextureSlot = 0;
  // The highest PolygonTable and SbTextureList entries filled since the last
  // reset; every entry above them still holds zero texture and flags.
  int32_t PolygonsFilled = 0;
  int32_t TextureSlotsFilled = 0;
  // By texture record number: where SbTextureList last listed it. Valid only
  // where that SbTextureList entry below NextTextureSlot still holds the
  // record number, so it never needs clearing; it keeps finding a texture in
  // the list independent of the list's length.
  Table<int32_t, kTextureRecordNumbers> SbTextureSlot{"SbTextureSlot", &Input};
  Table<int32_t, kSbCountsCapacity> SbVertexCount{"SbVertexCount", &Input};
  Table<int32_t, kSbCountsCapacity> SbPolygonCount{"SbPolygonCount", &Input};
  Table<int32_t, kSbCountsCapacity> SbTextureCount{"SbTextureCount", &Input};
  // The shapes and objects read into the superblock, in reading order.
  SceneryRecord SbScenery;

  // True while the shapes of the superblock's most recent shape section are
  // the last vertices entered into it, so that objects can find them there:
  // from the end of a shape section to the start of the next block.
  bool ShapesPlaceable = false;
  // True once the .COL file's shape reader has started superblock 1 with
  // the .COL shapes.
  bool ColShapesEntered = false;
};

// Word w (1..11) of superblock sb's header.
int32_t& SuperblockWord(TrackModel& model, int32_t sb, int32_t w);

// Clears superblock sb's counts, the polygon textures and same-corner flags,
// the texture list (the entries filled since the last reset: the others are
// zero already) and its shapes and objects. Vertices, corners and texture coordinates are
// overwritten entry by entry later and only read below the counts.
void ResetSuperblockTables(TrackModel& model, int32_t sb);

}  // namespace morvane
