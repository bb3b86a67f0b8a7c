/*
 * Walks both documents and appends pointers to their records, not copies, to one set of lists per
 * superblock. MapTrackRecords lets the .COL file fill the first set, then MapBlock adds each block
 * to its own superblock's set; both pass shape and object sections to MapShapes and MapObjects. A
 * record's index is its place in this walk, so reordering a loop shifts the indices after it.
 */
#include "edit/TrackRecordMap.h"

#include "col/ColTrack.h"

namespace morvane::edit {
namespace {

void MapShapes(ShapeSectionPart& section, const std::string& where, SuperblockRecords& into) {
  int32_t k = 0;
  for (ShapePart& shape : section.Shapes) {
    ++k;
    int32_t v = 0;
    for (VertexRecord& vertex : shape.Vertices) {
      // The null block marks a shape's point. Vertex numbers restart with each shape, as in ".COL
      // section 3, shape 2, vertex 1".
      into.Points.push_back({&vertex, nullptr,
                             where + "shape " + std::to_string(k) + ", vertex " + std::to_string(++v)});
    }
    for (PolygonRecord& polygon : shape.Polygons) into.Polygons.push_back(&polygon);
  }
}

void MapObjects(ObjectSectionPart& section, BlockPart* block, SuperblockRecords& into) {
  for (ObjectPart& object : section.Objects) into.Objects.push_back({&object, block});
}

void MapColSections(ColDocument& col, SuperblockRecords& into) {
  const std::optional<std::size_t> kept = KeptShapeSection(col);
  if (!kept) return;
  // Sections before the kept one add nothing but still count in the labels: index 2 is "section
  // 3".
  for (std::size_t s = *kept; s < col.Sections.size(); ++s) {
    SectionPart& section = col.Sections[s];
    if (auto* shapes = std::get_if<ShapeSectionPart>(&section.Body)) {
      MapShapes(*shapes, ".COL section " + std::to_string(s + 1) + ", ", into);
    } else if (auto* objects = std::get_if<ObjectSectionPart>(&section.Body)) {
      MapObjects(*objects, nullptr, into);
    }
  }
}

void MapBlock(BlockPart& block, int32_t b, SuperblockRecords& into) {
  const std::string where = "block " + std::to_string(b) + ", ";
  int32_t v = 0;
  for (VertexRecord& vertex : block.Vertices) {
    into.Points.push_back({&vertex, &block, where + "vertex " + std::to_string(++v)});
  }
  for (PolygonRecord& polygon : block.Polygons) into.Polygons.push_back(&polygon);
  // After 10 polygons in block.Polygons, the first trailing one comes 10 places after the block's
  // first.
  for (PolygonRecord& polygon : block.TrailingPolygons) into.Polygons.push_back(&polygon);
  int32_t s = 0;
  for (SectionPart& section : block.Sections) {
    ++s;
    if (auto* shapes = std::get_if<ShapeSectionPart>(&section.Body)) {
      MapShapes(*shapes, where + "section " + std::to_string(s) + ", ", into);
    } else if (auto* objects = std::get_if<ObjectSectionPart>(&section.Body)) {
      MapObjects(*objects, &block, into);
    }
  }
}

}  // namespace

std::vector<SuperblockRecords> MapTrackRecords(TrkDocument& trk, ColDocument& col) {
  std::vector<SuperblockRecords> all(trk.Superblocks.size());
  // Runs before the block loop so the .COL records take the lowest indices; front() needs at least
  // one superblock.
  if (!all.empty()) MapColSections(col, all.front());
  for (std::size_t sb = 0; sb < trk.Superblocks.size(); ++sb) {
    int32_t b = 0;
    for (BlockPart& block : trk.Superblocks[sb].Blocks) MapBlock(block, ++b, all[sb]);
  }
  return all;
}

}  // namespace morvane::edit
