/*
 * Maps a polygon's first set SameCorner flag to a constant shape, or to the quad when none is set.
 */
#include "lwo/PolygonShape.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr PolygonShape kQuad = {4, {3, 2, 1, 0}, {0, 1, 2, 3}};
// CornerCount 3 makes the last 0 of each list filler: positions 3, 2, 1 are used and 0 is dropped.
constexpr PolygonShape kWithoutCorner1 = {3, {3, 2, 1, 0}, {1, 2, 3, 0}};
constexpr PolygonShape kWithoutCorner2 = {3, {3, 2, 0, 0}, {0, 2, 3, 0}};
constexpr PolygonShape kWithoutCorner4 = {3, {2, 1, 0, 0}, {0, 1, 2, 0}};

// By SameCorner flag, in flag order (pairs 1-2, 1-3, 1-4, 2-3, 2-4, 3-4).
constexpr const PolygonShape* kTriangleByFlag[6] = {
    &kWithoutCorner1, &kWithoutCorner1, &kWithoutCorner1,
    &kWithoutCorner2, &kWithoutCorner2, &kWithoutCorner4};

}  // namespace

bool IsTriangle(const Polygon& polygon) {
  return std::any_of(polygon.SameCorner.begin(), polygon.SameCorner.end(),
                     [](int32_t flag) { return flag != 0; });
}

const PolygonShape& ShapeOf(const Polygon& polygon) {
  for (std::size_t flag = 0; flag < polygon.SameCorner.size(); ++flag) {
    // The lowest flag wins: with pairs 1-2 and 3-4 both set, index 0 drops corner 1 and corner 4
    // stays.
    if (polygon.SameCorner[flag] != 0) return *kTriangleByFlag[flag];
  }
  return kQuad;
}

}  // namespace morvane
