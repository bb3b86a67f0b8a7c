#pragma once

#include "model/OutputSink.h"

namespace morvane {

// The points and polygons of the shape that an object placed, checked
// against the superblock's mesh: a shape the superblock lacks, or one whose
// points or polygons lie outside the mesh, is an Error naming the
// superblock. The readers never make either.
const ShapeExtent& PlacedShapeExtent(const SuperblockResult& result, const ShapeReference& shape);

}  // namespace morvane
