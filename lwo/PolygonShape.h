#pragma once

#include <array>
#include <cstdint>

#include "model/TrackModel.h"

namespace morvane {

// How a polygon goes out: four corners, or three when two of its corners hold
// the same vertex. Corner positions are 0-based within Polygon::Corners.
struct PolygonShape {
  int32_t CornerCount;
  std::array<int, 4> PolsOrder;  // POLS lists a polygon's corners last to first
  std::array<int, 4> VmadOrder;  // VMAD lists them first to last
};

// True when any SameCorner flag is set: the polygon is written as a triangle.
bool IsTriangle(const Polygon& polygon);

// The quad, or the triangle of the first rule whose flags match: pairs 1-2,
// 1-3 or 1-4 drop corner 1, pairs 2-3 or 2-4 drop corner 2, pair 3-4 drops
// corner 4.
const PolygonShape& ShapeOf(const Polygon& polygon);

}  // namespace morvane
