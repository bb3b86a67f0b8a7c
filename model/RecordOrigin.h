#pragma once

#include <cstdint>
#include <vector>

namespace morvane {

// The list of the track's documents that a record entered by the building
// lies in.
enum class RecordList : uint8_t {
  BlockVertices,     // BlockPart::Vertices: groups 1 and 2
  PassedPolygons,    // BlockPart::PassedPolygons: groups 1 and 2, read as stored levels
  BlockPolygons,     // BlockPart::Polygons: group 3
  TrailingPolygons,  // BlockPart::TrailingPolygons
  ShapeVertices,     // ShapePart::Vertices
  ShapePolygons,     // ShapePart::Polygons
  Objects,           // ObjectSectionPart::Objects
};

// The block of a record of the .COL file's sections.
inline constexpr int16_t kColFileBlock = -1;

// Where a point, polygon or object that the building entered came from: one
// record of the track's documents, named by 0-based indices rather than by
// a pointer, so that it holds for a superblock read on its own
// (SuperblockPart) as for whole documents (TrkDocument, ColDocument).
struct RecordOrigin {
  RecordList List = RecordList::BlockVertices;
  // The block of the superblock (SuperblockPart::Blocks), or kColFileBlock.
  int16_t Block = 0;
  // Shapes and objects: the section of the block (BlockPart::Sections) or of
  // the .COL file (ColDocument::Sections).
  int16_t Section = 0;
  int32_t Shape = 0;   // shape records: the shape (ShapeSectionPart::Shapes)
  int32_t Record = 0;  // the record in its list
  friend bool operator==(const RecordOrigin&, const RecordOrigin&) = default;
};

// What a superblock's parts came from, index for index: SuperblockMesh::Points,
// SuperblockMesh::Polygons and SceneryRecord::Objects.
struct SuperblockOrigins {
  std::vector<RecordOrigin> Points;
  std::vector<RecordOrigin> Polygons;
  std::vector<RecordOrigin> Objects;
};

}  // namespace morvane
