#pragma once

// The sections that both track files carry (the .COL file's sections and the
// extra sections of a .TRK block) as read: every byte kept, understood
// records decoded, the rest as the bytes they were.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "model/ForwardReader.h"
#include "model/Scenery.h"
#include "model/TrackRecords.h"

namespace morvane {

inline constexpr int32_t kSectionHeaderSize = 8;
inline constexpr int32_t kShapeHeaderSize = 8;
inline constexpr int32_t kObjectHeaderSize = 4;
inline constexpr int32_t kTextureRecordSize = 10;
inline constexpr int32_t kType11RecordSize = 20;

// Section types.
inline constexpr int32_t kTextureTableSection = 2;
inline constexpr int32_t kNeighbourSection = 4;  // u16 records: the blocks seen from this one
// 2-byte records, one per polygon of the block's high level's first group:
// a record of the block's type-13 section, then a byte for the cars.
inline constexpr int32_t kPolygonBehaviourSection = 5;
inline constexpr int32_t kObjectSection = 7;     // placed and animated objects
inline constexpr int32_t kShapeSection = 8;
inline constexpr int32_t kType11Section = 11;
// 12-byte records: a polygon's normal, then its forward direction, each
// three s16 of length 32767.
inline constexpr int32_t kPolygonVectorSection = 13;
// Object sections: types 7 and 18 in both files, 19 and 20 in .TRK blocks.
inline constexpr std::array<int32_t, 2> kColObjectSections = {kObjectSection, 18};
inline constexpr std::array<int32_t, 4> kTrkObjectSections = {kObjectSection, 18, 19, 20};

// The 8 bytes that start every section.
struct SectionHeader {
  int32_t Size = 0;  // read, not used: the directories find the sections
  int32_t Type = 0;
  int32_t RecordCount = 0;
  friend bool operator==(const SectionHeader&, const SectionHeader&) = default;
};

// A record of the .COL file's texture table: bytes 2 and 4 to 6 are not
// understood and kept as read.
struct TextureRecordPart {
  uint16_t TextureNumber = 0;
  uint8_t Flags = 0;
  std::array<uint8_t, 3> Rgb{};
  std::array<uint8_t, 4> Unread{};  // bytes 2, 4, 5, 6
};

struct TextureTablePart {
  std::vector<TextureRecordPart> Records;
};

struct ShapePart {
  int32_t Offset = 0;  // of the record's header, in the file
  int32_t Size = 0;    // the header's record size, counted from the header
  std::vector<VertexRecord> Vertices;
  std::vector<PolygonRecord> Polygons;
  Bytes Rest;  // after the polygons, up to Size
};

struct ShapeSectionPart {
  std::vector<ShapePart> Shapes;
};

// An object record. Kinds 1 and 4 hold a position (kind 4 four more bytes),
// kind 3 an animation, other kinds nothing beyond the header.
struct ObjectPart {
  int32_t Offset = 0;  // of the record's header, in the file
  int32_t Size = 0;    // the header's record size; kinds 1 and 4 only use it
  int32_t Kind = 0;
  int32_t ShapeRef = 0;
  FixedPosition Position;             // kinds 1 and 4
  std::array<uint8_t, 4> Extra{};     // kind 4
  int32_t FrameCount = 0;             // kind 3
  std::array<uint8_t, 2> Unread{};    // kind 3: the two bytes after the frame count
  std::vector<AnimationFrame> Frames;  // kind 3: every frame read
  Bytes Rest;                         // kinds 1 and 4: after the position, up to Size
};

struct ObjectSectionPart {
  std::vector<ObjectPart> Objects;
};

// The records of a type-11 section, which are read over as they are.
struct Type11Part {
  Bytes Records;
};

// A section: its header, its records when its type is read, and the bytes
// after them up to where the next part begins (for a type that is passed
// over, its whole body).
struct SectionPart {
  int32_t Offset = 0;  // of the header, in the file
  SectionHeader Header;
  std::variant<std::monostate, TextureTablePart, ShapeSectionPart, ObjectSectionPart, Type11Part>
      Body;
  Bytes After;
};

bool IsObjectSection(int32_t type, bool inTrkBlock);

// Reads a section header and the records of its type into `into`, as far as
// they go, so that after a failure `into` holds what was read before it.
// The .COL file reads texture tables, shapes and object sections; a .TRK
// block shapes, object sections and type-11 sections.
void ReadSectionPart(ForwardReader& in, bool isNfs3, bool inTrkBlock, SectionPart& into);

// Appends the section's bytes as read, `After` included.
void AppendSectionPart(Bytes& out, const SectionPart& section, bool isNfs3);

}  // namespace morvane
