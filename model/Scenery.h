#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/TrackRecords.h"

namespace morvane {

// The shapes and objects of one superblock as the shape and object readers
// read them, for the outputs that show them as what they are (the LWO2
// output has only the placed vertices). Vertex and polygon numbers are the
// superblock's 1-based VertexTable and PolygonTable numbers.

struct ShapeExtent {
  int32_t FirstVertex = 0;
  int32_t VertexCount = 0;
  int32_t FirstPolygon = 0;
  int32_t PolygonCount = 0;
};

struct ShapeSectionRecord {
  std::vector<ShapeExtent> Shapes;  // in record order
};

// Object kinds.
inline constexpr int32_t kPlacedObject = 1;
inline constexpr int32_t kAnimatedObject = 3;
inline constexpr int32_t kPlacedObjectWithExtra = 4;

// The shape an object moved: shape ShapeIndex (0-based) of shape section
// Section (0-based in the superblock's ShapeSections).
struct ShapeReference {
  int32_t Section = 0;
  int32_t ShapeIndex = 0;
};

struct ObjectRecord {
  int32_t Kind = 0;      // kPlacedObject, kAnimatedObject, kPlacedObjectWithExtra or another
  int32_t ShapeRef = 0;  // the record's shape byte, 0-based in its shape section
  int32_t Block = 0;     // block of the superblock, from 1; 0 for the .COL file
  // Where the record lies: its object section, 1-based in file order among
  // the object sections of the superblock's blocks (block 0: of the .COL
  // file), and its 1-based record number in that section.
  int32_t Section = 0;
  int32_t Record = 0;
  // The shape whose vertices the object moved by Position; none when the
  // object names no shape that can be found (or has no position).
  std::optional<ShapeReference> Placed;
  FixedPosition Position;              // kinds 1 and 4; the first frame for kind 3
  std::vector<AnimationFrame> Frames;  // kind 3 only, every frame as read
};

struct SceneryRecord {
  std::vector<ShapeSectionRecord> ShapeSections;
  std::vector<ObjectRecord> Objects;
};

}  // namespace morvane
