/*
 * Turns the parsed blocks of one superblock into placed geometry and then into its mesh. The
 * tables are the shared state: each block appends its vertices, then enters polygons that refer to
 * them, then adds its extra sections, so blocks must be taken in file order. Positions and block
 * names travel along with the records to tell where each one came from.
 */
#include "trk/BuildSuperblock.h"

#include <algorithm>

#include "col/EnterSections.h"
#include "model/EnterPolygon.h"
#include "model/SuperblockMesh.h"

namespace morvane {
namespace {

std::string BlockContext(int32_t sb, int32_t b) {
  return "superblock " + std::to_string(sb) + ", block " + std::to_string(b);
}

// Reference points are in 1/65536 of the model unit, vertex offsets in 1/256.
double PlaceCoordinate(int32_t offset, double reference) {
  // The product is taken in double, so a large offset cannot overflow 32 bits. For example, offset
  // 384 with reference 131072 gives (384 * 256 + 131072) / 65536 = 3.5 units.
  return (offset * static_cast<double>(kVertexOffsetStep) + reference) / kFixedPointOne;
}

Point3 PlaceVertex(const VertexRecord& vertex, const FixedPosition& from) {
  return {PlaceCoordinate(vertex.X, from.X), PlaceCoordinate(vertex.Y, from.Y),
          PlaceCoordinate(vertex.Z, from.Z)};
}

void EnterVertices(const BlockPart& block, const TrkHeadPart& head, SuperblockTables& tables) {
  const auto group1 = static_cast<std::size_t>(block.Header.NextRefVertexCount);
  const FixedPosition next = BlockRefPoint(head, block.NextRefPoint);
  const FixedPosition own = BlockRefPoint(head, block.OwnRefPoint);
  std::size_t i = 0;
  for (const VertexRecord& vertex : block.Vertices) {
    // The list holds both groups end to end, so the index alone tells them apart: with a group 1
    // count of 3, vertices 0 to 2 use the next block's point and the rest the block's own.
    tables.Vertices.push_back(PlaceVertex(vertex, i++ < group1 ? next : own));
  }
}

void EnterPolygons(const std::vector<PolygonRecord>& polygons, int32_t at, int32_t base,
                   TexCoordRules rules, const TrackContext& track, const std::string& context,
                   SuperblockTables& tables) {
  const int32_t size = PolygonRecordSize(track.IsNfs3);
  int64_t end = at;
  for (const PolygonRecord& polygon : polygons) {
    // Advanced before the call, so each polygon is reported with the file position just after its
    // record.
    end += size;
    EnterPolygon(tables, polygon, base, rules, track.Textures, {track.TrkFileName, context, end});
  }
}

// `objectSections` counts the superblock's object sections so far.
void EnterExtraSections(const BlockPart& block, int32_t sb, int32_t b, const TrackContext& track,
                        int32_t& objectSections, SuperblockTables& tables, const LogSink& log) {
  // The most recent shape section belongs to an earlier block or to the .COL
  // file: its shapes are no longer the last vertices entered.
  tables.ShapesPlaceable = false;
  int32_t s = 0;
  for (const SectionPart& section : block.Sections) {
    const SectionSite site{track.TrkFileName, BlockContext(sb, b) + ", section " + std::to_string(++s),
                           sb, b, track.IsNfs3};
    if (const auto* shapes = std::get_if<ShapeSectionPart>(&section.Body)) {
      EnterShapeSection(*shapes, site, TexCoordRules::Full, track.Textures, tables);
    } else if (const auto* objects = std::get_if<ObjectSectionPart>(&section.Body)) {
      // The number runs on across the blocks of the superblock and does not restart in each.
      EnterObjectSection(*objects, site, ++objectSections, tables, log);
    }
  }
}

}  // namespace

FixedPosition BlockRefPoint(const TrkHeadPart& head, int32_t number) {
  // Number 0, which a block keeps for a group without vertices, ends here too.
  if (number < 1 || static_cast<std::size_t>(number) > head.RefPoints.size()) return {};
  return head.RefPoints[static_cast<std::size_t>(number - 1)];
}

void EnterSuperblock(const SuperblockPart& part, const TrackContext& track,
                     SuperblockTables& tables, const LogSink& log) {
  const int32_t sb = part.Number;
  int32_t b = 0;
  int32_t objectSections = 0;
  for (const BlockPart& block : part.Blocks) {
    ++b;
    const std::string context = BlockContext(sb, b);
    // Corner bytes count from the block's first vertex.
    const auto base = static_cast<int32_t>(tables.Vertices.size());
    // The base above has to be taken before this call, which makes the vertex table longer.
    EnterVertices(block, track.Head, tables);
    EnterPolygons(block.Polygons, block.PolygonsAt, base, TexCoordRules::Full, track, context,
                  tables);
    EnterPolygons(block.TrailingPolygons, block.TrailingAt, base, TexCoordRules::Trailing, track,
                  context, tables);
    EnterExtraSections(block, sb, b, track, objectSections, tables, log);
  }
}

SuperblockResult BuildSuperblock(const SuperblockPart& part, const TrackContext& track,
                                 SuperblockTables tables, const LogSink& log) {
  EnterSuperblock(part, track, tables, log);
  // The members of a braced list are evaluated from left to right, so the mesh is built while the
  // tables still hold their scenery.
  return {BuildSuperblockMesh(tables, part.Number, track.IsNfs3, track.Textures, track.TrkFileName),
          std::move(tables.Scenery)};
}

}  // namespace morvane
