/*
 * Reads shape sections into a superblock's vertex and polygon tables and notes, for each shape,
 * which entries it took. Those extents are what object records later use to find and move a
 * shape's vertices, so ShapesPlaceable is set once the whole section is in. ReadColShapes resets
 * superblock 1 first and then uses the same reader.
 */
#include "col/ShapeSection.h"

#include "model/CheckedMath.h"
#include "model/FieldDecoders.h"

namespace morvane {
namespace {

constexpr int32_t kShapeHeaderSize = 8;
constexpr int32_t kNfs3ShapeVertexSize = 8;
constexpr int32_t kNfs2ShapeVertexSize = 6;

// Shape vertices are in 1/256 of the model unit and get no reference point.
Point3 ShapeVertex(std::span<const uint8_t> record) {
  // A raw 384 becomes 384 * 256 / 65536 = 1.5 model units.
  return {DecodeS16At(record, 0) * 256 / 65536.0, DecodeS16At(record, 2) * 256 / 65536.0,
          DecodeS16At(record, 4) * 256 / 65536.0};
}

ShapeExtent ReadShapeRecord(Conversion& c, int32_t sb, TexCoordRules rules) {
  TrackModel& m = c.Model;
  ForwardReader& in = c.In();
  const int32_t start = in.FileOffset();
  const auto header = in.Read(kShapeHeaderSize, "shape header");
  const int32_t size = DecodeU32At(header, 0);
  const int32_t vertexCount = DecodeU16At(header, 4);
  const int32_t polygonCount = DecodeU16At(header, 6);

  const int32_t base = m.SbVertexCount[sb];
  // Must be noted before the polygons are entered, while NextPolygon is still this shape's first.
  // With base 10 and 4 vertices, the shape owns entries 11 to 14, and its polygons are entered
  // with base 10.
  const ShapeExtent extent{base + 1, vertexCount, m.NextPolygon, polygonCount};
  const int32_t vertexSize = c.IsNfs3 ? kNfs3ShapeVertexSize : kNfs2ShapeVertexSize;
  for (int32_t v = base + 1; v <= base + vertexCount; ++v) {
    m.VertexTable[v] = ShapeVertex(in.Read(vertexSize, "shape vertex"));
  }
  for (int32_t p = 0; p < polygonCount; ++p) {
    EnterPolygon(m, in.Read(PolygonRecordSize(c.IsNfs3), "shape polygon"), base, rules);
  }
  if (polygonCount > 0) StorePolygonCounts(m, sb);
  // Moves the base on for the next record, which is what gives the section's shapes one running
  // numbering.
  m.SbVertexCount[sb] = base + vertexCount;
  in.SkipTo(CheckedAdd(start, size, "shape record end", &in),
            "the end of the shape record (its Size)");
  return extent;
}

}  // namespace

void ReadShapeSection(Conversion& c, int32_t sb, const SectionHeader& header, TexCoordRules rules) {
  std::vector<ShapeSectionRecord>& sections = c.Model.SbScenery.ShapeSections;
  sections.emplace_back();
  for (int32_t k = 1; k <= header.RecordCount; ++k) {
    sections.back().Shapes.push_back(ReadShapeRecord(c, sb, rules));
  }
  c.Model.ShapesPlaceable = true;
}

void ReadColShapes(Conversion& c, const SectionHeader& header) {
  ResetSuperblockTables(c.Model, 1);
  c.Model.ColShapesEntered = true;
  ReadShapeSection(c, 1, header, TexCoordRules::Col);
}

}  // namespace morvane
