#pragma once

// Composes .TRK and .COL bytes from plain structs, for the tests, the
// benchmarks, the fuzz seeds and the sample track. No game data is needed:
// every file the project reads in its own checks is made here.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "col/SectionParts.h"

namespace morvane::composer {

using Bytes = std::vector<uint8_t>;

// A block or shape vertex record: offsets in 1/256 of the model unit. The
// PlayStation record carries two more bytes, written as `Unused`.
struct VertexRecord {
  int16_t X = 0;
  int16_t Y = 0;
  int16_t Z = 0;
  uint16_t Unused = 0;
};

// A polygon record: 0-based texture record number and four 0-based corners.
// The Need for Speed II record carries two more bytes, written as `Unused`.
struct PolygonRecord {
  uint16_t Texture = 0;
  std::array<uint8_t, 4> Corners{};
  uint16_t Unused = 0;
};

struct TextureRecord {
  uint16_t TextureNumber = 0;
  uint8_t Flags = 0;
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
};

struct ShapeRecord {
  std::vector<VertexRecord> Vertices;
  std::vector<PolygonRecord> Polygons;
  uint32_t PaddingBytes = 0;       // bytes after the polygons, inside the record
  std::optional<uint32_t> Size;    // default: the bytes the record holds
};

// 16.16 fixed point.
struct Position {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Z = 0;
};

struct AnimationFrame {
  Position At;
  uint16_t A = 0;
  uint16_t B = 0;
  uint16_t C = 0;
  uint16_t V = 0;
};

// Kind 1 and 4 records use `At` and `Size` (default 16 and 20, extra bytes up
// to Size are zeros); kind 3 uses `Frames` (FrameCount defaults to their
// number, at least one frame is written); other kinds write the header only.
struct ObjectRecord {
  uint8_t Kind = 1;
  uint8_t ShapeRef = 0;
  Position At;
  std::vector<AnimationFrame> Frames;
  std::optional<uint16_t> Size;
  std::optional<uint16_t> FrameCount;
};

// A typed section: the 8-byte section header and its body. An object
// section also lists where its objects stand (every frame of an animated
// one), for its block's clipping rectangle.
struct Section {
  uint16_t Type = 0;
  uint16_t RecordCount = 0;
  Bytes Body;
  std::vector<Position> Placements;
};

// The section types, as the readers name them.
using morvane::kNeighbourSection;
using morvane::kObjectSection;
using morvane::kPolygonBehaviourSection;
using morvane::kPolygonVectorSection;
using morvane::kShapeSection;
using morvane::kTextureTableSection;
using morvane::kType11Section;

Section TextureSection(const std::vector<TextureRecord>& textures);
Section ShapeSection(const std::vector<ShapeRecord>& shapes, bool isNfs3);
Section ObjectSection(const std::vector<ObjectRecord>& objects, uint16_t type = kObjectSection);
Section OtherSection(uint16_t type, uint16_t recordCount, Bytes body);

// The bytes of one section as it stands in a file.
Bytes SectionBytes(const Section& section);

inline constexpr std::size_t kColHeadSize = 12;  // before the section count
inline constexpr std::size_t kTrkHeadSize = 24;  // before the superblock count

// The head that every .COL file of the games starts with: "COLL", the
// version 11 and the file's size. `Head` writes other bytes in its place.
struct ColFile {
  std::vector<Section> Sections;
  std::optional<std::array<uint8_t, kColHeadSize>> Head{};
};

Bytes ComposeCol(const ColFile& col);

// A block as the games store it: its header carries the block's size twice
// and a clipping rectangle that holds its vertices and the places of its
// objects, flat at the height of its own reference point; the composer
// measures both from what it writes.
//
// The polygon area holds each group followed by its second group, then the
// trailing records, and the header the count of each at bytes 76 to 86.
// Read with three counts, groups 1 and 2 are skipped and group 3 and the
// trailing records converted (the PlayStation's counts are proportions of
// its records). Read as stored levels, groups 1, 2 and 3 are the first
// groups (road and ground) of the low, medium and high levels, each second
// group the level's see-through upright things; the levels' own vertices
// are the first LowVertexCount, the first MediumVertexCount and all of
// OwnRefVertices.
struct Block {
  uint32_t Serial = 0;
  std::vector<VertexRecord> NextRefVertices;  // group 1: placed from the next block's point
  std::vector<VertexRecord> OwnRefVertices;   // group 2: placed from the block's own point
  uint16_t LowVertexCount = 0;
  uint16_t MediumVertexCount = 0;
  std::vector<PolygonRecord> PolyGroup1;
  std::vector<PolygonRecord> PolyGroup1Second;
  std::vector<PolygonRecord> PolyGroup2;
  std::vector<PolygonRecord> PolyGroup2Second;
  std::vector<PolygonRecord> PolyGroup3;
  std::vector<PolygonRecord> PolyGroup3Second;
  std::vector<PolygonRecord> Trailing;
  uint32_t PolygonAreaPadding = 0;  // zero bytes before the section table
  // Header counts of groups 1, 2 and 3 to write instead of their sizes.
  std::optional<std::array<uint16_t, 3>> PolyGroupCounts;
  // When set, the extra sections start with the two that go with the high
  // level's first group, made from the block's geometry: type 5, one record
  // per polygon naming its type-13 record and a 0 byte for the cars, and
  // type 13, one record per polygon, its normal (pointing up) and its
  // forward direction (from corners 3 and 4 towards corners 1 and 2, along
  // the polygon), each 32767 long.
  bool HighLevelSections = false;
  std::vector<Section> ExtraSections;
};

struct Superblock {
  std::vector<Block> Blocks;
};

// A .TRK file starts with the head of the games' files: "TRAC", the version
// 22, the sizes of the largest superblock and block, the largest number of
// neighbour records of one block, and a buffer size. `Head` writes other
// bytes in its place. Each superblock's header starts with its size.
struct Track {
  bool IsNfs3 = false;
  std::vector<Position> RefPoints;  // by block serial; their number is the BlockCount
  std::vector<Superblock> Superblocks;
  uint32_t HeadGap = 0;  // zero bytes between the reference points and superblock 1
  std::optional<std::array<uint8_t, kTrkHeadSize>> Head{};
};

Bytes ComposeTrk(const Track& track);

// A track of one superblock of these blocks, their reference points all at
// the origin.
Track OneSuperblockTrack(bool isNfs3, std::vector<Block> blocks);

// A track of a few superblocks with shapes, objects and animated objects in
// its blocks, and its .COL file with a texture table, shapes, objects and an
// unhandled section (four sections, so the .COL shapes join superblock 1).
Track SampleTrack(bool isNfs3);
ColFile SampleCol(bool isNfs3);

// The sample track where the first block of every superblock places its
// sign panel twice, through a kind 1 and a kind 4 record: a shape that two
// objects name.
Track SampleTrackWithSharedShapes(bool isNfs3);

// Little-endian patches for tests that break a composed file on purpose.
void PatchU16(Bytes& bytes, std::size_t at, uint16_t value);
void PatchU32(Bytes& bytes, std::size_t at, uint32_t value);

void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace morvane::composer

namespace morvane::composer {

// Generated tracks of a chosen size, for benchmarks: a straight road of
// blocks whose vertices and polygons fill the counts, with a shape and a
// placed and an animated object in every block when asked.
struct TrackSize {
  int Superblocks = 1;
  int BlocksPerSuperblock = 1;
  int VerticesPerBlock = 4;
  int PolygonsPerBlock = 1;
  bool DistinctTextures = false;  // every polygon of a superblock its own texture
  bool ShapesAndObjects = false;
  // The levels of detail as the games store them: the high level with
  // PolygonsPerBlock polygons (at most 256), upright ones in its second
  // group, the medium and low levels with fewer polygons on fewer
  // vertices, and the sections that go with the high level. Otherwise
  // group 3 holds the polygons and groups 1 and 2 lower-detail copies
  // that the three-count reading skips.
  bool StoredLevels = false;
};

Track GeneratedTrack(bool isNfs3, const TrackSize& size);
ColFile GeneratedCol(bool isNfs3);

}  // namespace morvane::composer
