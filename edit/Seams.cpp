#include "edit/Seams.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "gltf/GlbVocabulary.h"
#include "trk/BuildSuperblock.h"

namespace morvane::edit {
namespace {

// A point of a superblock: superblock from 0, point from 0.
using SuperblockPoint = std::pair<std::size_t, int32_t>;

// "0002" and "0003": the superblocks' objects that hold a seam's copies.
std::string ObjectsText(const std::set<std::size_t>& superblocks) {
  std::vector<std::string> names;
  for (const std::size_t sb : superblocks) {
    names.push_back(Quoted(gltf::SuperblockNodeName(static_cast<int32_t>(sb + 1))));
  }
  return ListText(names);
}

}  // namespace

FixedSpot PlacedSpot(const OriginalTrack& original, int32_t sb, const RecordOrigin& origin,
                     const VertexRecord& value) {
  const BlockPart& block = BlockAt(original.Documents.Trk, sb, origin.Block);
  const FixedPosition from = BlockRefPoint(
      original.Documents.Trk.Head,
      origin.Record < block.Header.NextRefVertexCount ? block.NextRefPoint : block.OwnRefPoint);
  return {int64_t{value.X} * kVertexOffsetStep + from.X,
          int64_t{value.Y} * kVertexOffsetStep + from.Y,
          int64_t{value.Z} * kVertexOffsetStep + from.Z};
}

void CheckSeams(const OriginalTrack& original, const OriginalPolygons& polygons,
                const GeometryMatch& match, Refusals& refuse) {
  const std::vector<SuperblockEdits>& edits = match.Edits;
  // Every block vertex that a corner shows, by its spot.
  std::map<FixedSpot, std::vector<SuperblockPoint>> copies;
  for (std::size_t sb = 0; sb < edits.size(); ++sb) {
    const auto number = static_cast<int32_t>(sb + 1);
    for (const auto& [point, target] : edits[sb].Points) {
      const RecordOrigin& origin =
          original.Superblocks[sb].Origins.Points[static_cast<std::size_t>(point)];
      if (origin.List != RecordList::BlockVertices) continue;
      copies[PlacedSpot(original, number, origin, VertexAt(original.Documents, number, origin))]
          .push_back({sb, point});
    }
  }
  for (const auto& [spot, points] : copies) {
    const bool refused = std::any_of(points.begin(), points.end(), [&](const SuperblockPoint& p) {
      return match.RefusedPoints.contains(p);
    });
    if (points.size() < 2 || refused) continue;
    std::map<FixedSpot, std::set<std::size_t>> superblocksOfSpot;  // by new spot
    std::set<std::size_t> superblocks;
    for (const auto& [sb, point] : points) {
      const RecordOrigin& origin =
          original.Superblocks[sb].Origins.Points[static_cast<std::size_t>(point)];
      superblocksOfSpot[PlacedSpot(original, static_cast<int32_t>(sb + 1), origin,
                                   edits[sb].Points.at(point).Value)]
          .insert(sb);
      superblocks.insert(sb);
    }
    if (superblocksOfSpot.size() == 1) continue;
    const auto& [sb, point] = points.front();
    const PointTarget& target = edits[sb].Points.at(point);
    const OriginalPolygons::Faces& faces = polygons.Polygon(sb, target.From.Polygon);
    const std::string where =
        "the seam point in " +
        polygons.Place(faces.Mesh,
                       faces.Corners[static_cast<std::size_t>(target.From.Corner)]->Position);
    if (superblocks.size() == 1) {
      refuse(where + " has " + std::to_string(points.size()) + " copies in " +
             ObjectsText(superblocks) +
             " (one per block it joins), which were moved apart: "
             "box-select every copy on the spot in Edit Mode and move them together");
    } else {
      refuse(where + " has copies in " + ObjectsText(superblocks) +
             " (the blocks it joins lie in different superblocks), which were moved apart, "
             "opening a crack: select both objects, move the point in Edit Mode with every copy "
             "selected");
    }
  }
}

}  // namespace morvane::edit
