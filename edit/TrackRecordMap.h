#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "col/ColDocument.h"
#include "trk/TrkDocument.h"

namespace morvane::edit {

// Where a point of a superblock's mesh is stored: a block's vertex record,
// placed from a reference point, or a shape's, which objects move.
struct PointRecord {
  VertexRecord* Record = nullptr;
  BlockPart* Block = nullptr;  // the block whose vertex it is; null for a shape's
  std::string Label;           // "block 3, vertex 17", ".COL shape 2, vertex 4"
};

// An object of a superblock's scenery and the block whose section holds it
// (null for the .COL file's).
struct ObjectRecordPlace {
  ObjectPart* Record = nullptr;
  BlockPart* Block = nullptr;
};

// The records behind one superblock's mesh and scenery, in the order in
// which the conversion entered them: SuperblockMesh::Points,
// SuperblockMesh::Polygons and SceneryRecord::Objects, index for index.
struct SuperblockRecords {
  std::vector<PointRecord> Points;
  std::vector<PolygonRecord*> Polygons;
  std::vector<ObjectRecordPlace> Objects;
};

// The records of every superblock of the documents, which must outlive the
// result and keep their shape (no part added or removed): superblock 1 starts
// with the .COL file's kept shapes and the objects after them (see
// KeptShapeSection), then every superblock goes block by block: the block's
// vertices and polygon records (group 3, then the trailing records), then
// its extra sections' shapes and objects.
std::vector<SuperblockRecords> MapTrackRecords(TrkDocument& trk, ColDocument& col);

}  // namespace morvane::edit
