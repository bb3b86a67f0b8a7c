#include "trk/BuildSuperblock.h"

#include <algorithm>

#include "col/ColTrack.h"
#include "col/EnterSections.h"
#include "model/EnterPolygon.h"
#include "model/SuperblockMesh.h"
#include "trk/BlockLevels.h"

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

// `block` is 0-based in the superblock.
void EnterVertices(const BlockPart& part, int16_t block, const TrkHeadPart& head,
                   SuperblockTables& tables) {
  const auto group1 = static_cast<std::size_t>(part.Header.NextRefVertexCount);
  const FixedPosition next = BlockRefPoint(head, part.NextRefPoint);
  const FixedPosition own = BlockRefPoint(head, part.OwnRefPoint);
  RecordOrigin origin{RecordList::BlockVertices, block};
  for (const VertexRecord& vertex : part.Vertices) {
    const bool fromNext = static_cast<std::size_t>(origin.Record) < group1;
    EnterPoint(tables, PlaceVertex(vertex, fromNext ? next : own), origin);
    ++origin.Record;
  }
}

void EnterPolygons(const std::vector<PolygonRecord>& polygons, int32_t at, int32_t base,
                   TexCoordRules rules, const TrackContext& track, const std::string& context,
                   RecordOrigin origin, SuperblockTables& tables) {
  const int32_t size = PolygonRecordSize(track.IsNfs3);
  int64_t end = at;
  for (const PolygonRecord& polygon : polygons) {
    end += size;
    EnterPolygon(tables, polygon, base, rules, track.Textures, {track.TrkFileName, context, end},
                 origin);
    ++origin.Record;
  }
}

// The records of a group of a block's stored levels, as polygons of `layer`.
void EnterGroup(const BlockPart& part, int16_t block, const AreaRange& group, MeshLayer layer,
                int32_t base, const TrackContext& track, const std::string& context,
                SuperblockTables& tables) {
  const int32_t size = PolygonRecordSize(track.IsNfs3);
  int64_t end = AreaStart(part, track.IsNfs3) + int64_t{group.First} * size;
  for (int32_t i = group.First; i < group.First + group.Count; ++i) {
    end += size;
    EnterPolygon(tables, AreaRecord(part, i), base, TexCoordRules::Full, track.Textures,
                 {track.TrkFileName, context, end}, AreaRecordOrigin(part, block, i));
    tables.Polygons.back().Layer = layer;
  }
}

// The levels that `track` chooses of a block that stores them, the high
// level first: its road and ground, its upright things, then the medium and
// the low level when every level is chosen.
void EnterStoredLevels(const BlockPart& part, int16_t block, const StoredLevels& levels,
                       int32_t base, const TrackContext& track, const std::string& context,
                       SuperblockTables& tables) {
  struct Group {
    StoredLevel Level;
    LevelGroup Of;
    MeshLayer Layer;
  };
  constexpr Group kHigh[] = {{StoredLevel::High, LevelGroup::First, MeshLayer::Ground},
                             {StoredLevel::High, LevelGroup::Second, MeshLayer::Upright}};
  constexpr Group kLower[] = {{StoredLevel::Medium, LevelGroup::First, MeshLayer::Medium},
                              {StoredLevel::Medium, LevelGroup::Second, MeshLayer::Medium},
                              {StoredLevel::Low, LevelGroup::First, MeshLayer::Low},
                              {StoredLevel::Low, LevelGroup::Second, MeshLayer::Low}};
  for (const Group& group : kHigh) {
    EnterGroup(part, block, levels.Group(group.Level, group.Of), group.Layer, base, track, context,
               tables);
  }
  if (track.Levels != LevelChoice::All) return;
  for (const Group& group : kLower) {
    EnterGroup(part, block, levels.Group(group.Level, group.Of), group.Layer, base, track, context,
               tables);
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
    const SectionSite site{track.TrkFileName,
                           BlockContext(sb, b) + ", section " + std::to_string(s + 1),
                           sb,
                           b,
                           static_cast<int16_t>(s),
                           track.IsNfs3};
    ++s;
    if (const auto* shapes = std::get_if<ShapeSectionPart>(&section.Body)) {
      EnterShapeSection(*shapes, site, TexCoordRules::Full, track.Textures, tables);
    } else if (const auto* objects = std::get_if<ObjectSectionPart>(&section.Body)) {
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
    const auto index = static_cast<int16_t>(b - 1);
    EnterVertices(block, index, track.Head, tables);
    const std::optional<StoredLevels> levels = ReadStoredLevels(block, track.IsNfs3);
    tables.Blocks.push_back(ReadingOf(block, b, levels));
    if (levels && track.Levels != LevelChoice::ThreeCounts) {
      EnterStoredLevels(block, index, *levels, base, track, context, tables);
    } else {
      EnterPolygons(block.Polygons, block.PolygonsAt, base, TexCoordRules::Full, track, context,
                    {RecordList::BlockPolygons, index}, tables);
      EnterPolygons(block.TrailingPolygons, block.TrailingAt, base, TexCoordRules::Trailing, track,
                    context, {RecordList::TrailingPolygons, index}, tables);
    }
    EnterExtraSections(block, sb, b, track, objectSections, tables, log);
  }
}

SuperblockResult BuildSuperblock(const SuperblockPart& part, const TrackContext& track,
                                 SuperblockTables tables, const LogSink& log) {
  EnterSuperblock(part, track, tables, log);
  return {BuildSuperblockMesh(tables, part.Number, track.IsNfs3, track.Textures, track.TrkFileName),
          std::move(tables.Scenery), std::move(tables.Origins), std::move(tables.Blocks)};
}

SuperblockResults BuildSuperblockChoices(const SuperblockPart& part, const TrackContext& track,
                                         std::span<const LevelChoice> choices,
                                         const SuperblockTables& tables, const LogSink& log) {
  SuperblockResults results;
  std::vector<LevelChoice> built;
  for (const LevelChoice choice : choices) {
    TrackContext context = track;
    context.Levels = choice;
    if (built.empty()) {
      results.Built.push_back(BuildSuperblock(part, context, tables, log));
      built.push_back(EquivalentChoice(results.Built.front().Blocks, choice));
      results.OfChoice.push_back(0);
      continue;
    }
    const LevelChoice equivalent = EquivalentChoice(results.Built.front().Blocks, choice);
    const auto same = std::find(built.begin(), built.end(), equivalent);
    results.OfChoice.push_back(static_cast<std::size_t>(same - built.begin()));
    if (same != built.end()) continue;
    // The log lines of building came with the first result.
    results.Built.push_back(BuildSuperblock(part, context, tables, [](const std::string&) {}));
    built.push_back(equivalent);
  }
  return results;
}

BuiltTrack BuildTrack(const TrackDocuments& documents, const std::string& trkFileName,
                      const std::string& colFileName, const LogSink& log, LevelChoice levels) {
  ColTrack col = BuildColTrack(documents.Col, colFileName, log);
  BuiltTrack built;
  built.Textures = col.Textures;
  const TrackContext context{documents.Trk.Head, built.Textures, documents.Trk.IsNfs3, trkFileName,
                             levels};
  for (const SuperblockPart& part : documents.Trk.Superblocks) {
    built.Superblocks.push_back(BuildSuperblock(
        part, context, part.Number == 1 ? std::move(col.FirstSuperblock) : SuperblockTables{},
        log));
  }
  return built;
}

}  // namespace morvane
