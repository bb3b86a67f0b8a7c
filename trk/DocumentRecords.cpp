#include "trk/DocumentRecords.h"

#include <string>
#include <variant>

#include "model/Errors.h"

namespace morvane {
namespace {

// The building makes origins only of records that the documents hold.
[[noreturn]] void ThrowNoRecord(int32_t sb, const RecordOrigin& origin) {
  throw Error("superblock " + std::to_string(sb) + ": record " + std::to_string(origin.Record + 1) +
              " of block " + std::to_string(origin.Block + 1) + ", section " +
              std::to_string(origin.Section + 1) + " is not in the track's documents");
}

template <typename Item>
Item& ItemAt(std::vector<Item>& items, int64_t index, int32_t sb, const RecordOrigin& origin) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) ThrowNoRecord(sb, origin);
  return items[static_cast<std::size_t>(index)];
}

// The section an origin of a shape or object record names: of its block,
// or of the .COL file.
SectionPart& SectionOf(TrackDocuments& documents, int32_t sb, const RecordOrigin& origin) {
  std::vector<SectionPart>& sections = origin.Block == kColFileBlock
                                           ? documents.Col.Sections
                                           : BlockAt(documents.Trk, sb, origin.Block).Sections;
  return ItemAt(sections, origin.Section, sb, origin);
}

template <typename Body>
Body& BodyOf(TrackDocuments& documents, int32_t sb, const RecordOrigin& origin) {
  Body* body = std::get_if<Body>(&SectionOf(documents, sb, origin).Body);
  if (body == nullptr) ThrowNoRecord(sb, origin);
  return *body;
}

ShapePart& ShapeOf(TrackDocuments& documents, int32_t sb, const RecordOrigin& origin) {
  return ItemAt(BodyOf<ShapeSectionPart>(documents, sb, origin).Shapes, origin.Shape, sb, origin);
}

}  // namespace

BlockPart& BlockAt(TrkDocument& trk, int32_t sb, int32_t block) {
  const RecordOrigin origin{RecordList::BlockVertices, static_cast<int16_t>(block)};
  SuperblockPart& superblock = ItemAt(trk.Superblocks, int64_t{sb} - 1, sb, origin);
  return ItemAt(superblock.Blocks, block, sb, origin);
}

VertexRecord& VertexAt(TrackDocuments& documents, int32_t sb, const RecordOrigin& origin) {
  switch (origin.List) {
    case RecordList::BlockVertices:
      return ItemAt(BlockAt(documents.Trk, sb, origin.Block).Vertices, origin.Record, sb, origin);
    case RecordList::ShapeVertices:
      return ItemAt(ShapeOf(documents, sb, origin).Vertices, origin.Record, sb, origin);
    default:
      ThrowNoRecord(sb, origin);
  }
}

PolygonRecord& PolygonAt(TrackDocuments& documents, int32_t sb, const RecordOrigin& origin) {
  switch (origin.List) {
    case RecordList::PassedPolygons:
      return ItemAt(BlockAt(documents.Trk, sb, origin.Block).PassedPolygons, origin.Record, sb,
                    origin);
    case RecordList::BlockPolygons:
      return ItemAt(BlockAt(documents.Trk, sb, origin.Block).Polygons, origin.Record, sb, origin);
    case RecordList::TrailingPolygons:
      return ItemAt(BlockAt(documents.Trk, sb, origin.Block).TrailingPolygons, origin.Record, sb,
                    origin);
    case RecordList::ShapePolygons:
      return ItemAt(ShapeOf(documents, sb, origin).Polygons, origin.Record, sb, origin);
    default:
      ThrowNoRecord(sb, origin);
  }
}

ObjectPart& ObjectAt(TrackDocuments& documents, int32_t sb, const RecordOrigin& origin) {
  if (origin.List != RecordList::Objects) ThrowNoRecord(sb, origin);
  return ItemAt(BodyOf<ObjectSectionPart>(documents, sb, origin).Objects, origin.Record, sb,
                origin);
}

}  // namespace morvane
