#pragma once

#include <vector>

#include "edit/MatchGeometry.h"
#include "edit/OriginalTrack.h"
#include "edit/Refusal.h"

namespace morvane::edit {

// The copies of a seam point: a block's points placed from the next block's
// reference point repeat that block's own first points, so every block
// vertex record on one spot is one point of the road, in one superblock or
// in two. Moved apart, they open a crack between the blocks, which the
// games show: every copy that an edited corner shows must go to the same
// new spot, or the seam is refused, with the superblocks to select.
void CheckSeams(const OriginalTrack& original, const OriginalPolygons& polygons,
                const GeometryMatch& match, Refusals& refuse);

// Where block vertex `value` of block `block` (from 0) of superblock sb
// (from 1) lies, in 16.16 units, as the building places it.
struct FixedSpot {
  int64_t X = 0;
  int64_t Y = 0;
  int64_t Z = 0;
  friend auto operator<=>(const FixedSpot&, const FixedSpot&) = default;
};
FixedSpot PlacedSpot(const OriginalTrack& original, int32_t sb, const RecordOrigin& origin,
                     const VertexRecord& value);

}  // namespace morvane::edit
