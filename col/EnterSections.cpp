#include "col/EnterSections.h"

#include <optional>

#include "model/Capacities.h"

namespace morvane {
namespace {

// Shape vertices are in 1/256 of the model unit and get no reference point.
Point3 ShapeVertex(const VertexRecord& record) {
  // The division is done in double, so the fraction survives: at 1/256 of a unit, an offset of 384
  // becomes 1.5.
  const auto place = [](int32_t offset) {
    return offset * kVertexOffsetStep / static_cast<double>(kFixedPointOne);
  };
  return {place(record.X), place(record.Y), place(record.Z)};
}

// `k` is the shape's 0-based number in its section.
ShapeExtent EnterShape(const ShapePart& shape, int32_t k, const SectionSite& site,
                       TexCoordRules rules, const TextureTable& textures,
                       SuperblockTables& tables) {
  const auto base = static_cast<int32_t>(tables.Vertices.size());
  const auto vertexCount = static_cast<int32_t>(shape.Vertices.size());
  const auto polygonCount = static_cast<int32_t>(shape.Polygons.size());
  const ShapeExtent extent{base + 1, vertexCount,
                           static_cast<int32_t>(tables.Polygons.size()) + 1, polygonCount};
  const int32_t vertexSize = VertexRecordSize(site.IsNfs3);
  const int32_t polygonSize = PolygonRecordSize(site.IsNfs3);
  int64_t end = static_cast<int64_t>(shape.Offset) + kShapeHeaderSize;
  int32_t record = 0;
  for (const VertexRecord& vertex : shape.Vertices) {
    end += vertexSize;
    const auto number = static_cast<int32_t>(tables.Vertices.size()) + 1;
    if (number > kMaxSbVertices) {
      ThrowTableRange("VertexTable", number, kMaxSbVertices,
                      ErrorPlace(site.FileName, site.Context, {}, end));
    }
    EnterPoint(tables, ShapeVertex(vertex), site.Origin(RecordList::ShapeVertices, k, record++));
  }
  record = 0;
  for (const PolygonRecord& polygon : shape.Polygons) {
    end += polygonSize;
    EnterPolygon(tables, polygon, base, rules, textures, {site.FileName, site.Context, end},
                 site.Origin(RecordList::ShapePolygons, k, record++));
  }
  return extent;
}

// Shape shapeRef (0-based) of the superblock's most recent shape section,
// when that section's shapes are still the last vertices entered.
std::optional<ShapeReference> PlacedShape(const SuperblockTables& tables, int32_t shapeRef) {
  const std::vector<ShapeSectionRecord>& sections = tables.Scenery.ShapeSections;
  if (!tables.ShapesPlaceable || sections.empty()) return std::nullopt;
  // A negative shapeRef turns into a huge unsigned value in the cast, so this one test rejects it
  // along with numbers past the end.
  if (static_cast<std::size_t>(shapeRef) >= sections.back().Shapes.size()) return std::nullopt;
  return ShapeReference{static_cast<int32_t>(sections.size()) - 1, shapeRef};
}

// Adds the object's position to the vertices of its shape, or does nothing when no shape was
// found. The vertices are changed in place, so moves add up: two objects naming the same shape, at
// X 10 and X 5, leave it shifted by 15. Extent numbers count from 1, hence v - 1 as the index.
void MoveShape(SuperblockTables& tables, const ObjectRecord& object) {
  if (!object.Placed) return;
  const ShapeExtent& shape =
      tables.Scenery.ShapeSections[static_cast<std::size_t>(object.Placed->Section)]
          .Shapes[static_cast<std::size_t>(object.Placed->ShapeIndex)];
  const FixedPosition& by = object.Position;
  for (int32_t v = shape.FirstVertex; v < shape.FirstVertex + shape.VertexCount; ++v) {
    Point3& vertex = tables.Vertices[static_cast<std::size_t>(v - 1)];
    vertex.X += FixedToUnits(by.X);
    vertex.Y += FixedToUnits(by.Y);
    vertex.Z += FixedToUnits(by.Z);
  }
}

// An animated object is placed at its first frame; its trajectory is logged
// frame by frame, moving its shape between the header and frame 1 as the
// report always showed it.
void EnterAnimatedObject(const ObjectPart& part, const SectionSite& site, ObjectRecord& object,
                         SuperblockTables& tables, const LogSink& log) {
  // A record cut short before its first frame has no trajectory.
  if (part.Frames.empty()) return;
  object.Frames = part.Frames;
  // Must be set before MoveShape, which takes the shift from object.Position.
  object.Position = part.Frames.front().At;
  log(TrajectoryHeader(site.Superblock, site.Block));
  MoveShape(tables, object);
  int32_t k = 0;
  for (const AnimationFrame& frame : part.Frames) {
    for (const std::string& line : TrajectoryFrameLines(++k, frame)) log(line);
  }
}

void EnterObject(const ObjectPart& part, const SectionSite& site, int32_t section, int32_t record,
                 SuperblockTables& tables, const LogSink& log) {
  ObjectRecord object;
  object.Kind = part.Kind;
  object.ShapeRef = part.ShapeRef;
  object.Block = site.Block;
  object.Section = section;
  object.Record = record;
  object.Placed = PlacedShape(tables, object.ShapeRef);
  switch (object.Kind) {
    case kPlacedObject:
    case kPlacedObjectWithExtra:
      object.Position = part.Position;
      MoveShape(tables, object);
      break;
    case kAnimatedObject:
      EnterAnimatedObject(part, site, object, tables, log);
      break;
    default:
      object.Placed.reset();  // a kind without a body moves nothing
      break;
  }
  tables.Scenery.Objects.push_back(std::move(object));
  tables.Origins.Objects.push_back(site.Origin(RecordList::Objects, 0, record - 1));
}

}  // namespace

void EnterShapeSection(const ShapeSectionPart& section, const SectionSite& site,
                       TexCoordRules rules, const TextureTable& textures,
                       SuperblockTables& tables) {
  std::vector<ShapeSectionRecord>& sections = tables.Scenery.ShapeSections;
  sections.emplace_back();
  int32_t k = 0;
  for (const ShapePart& shape : section.Shapes) {
    const ShapeExtent extent = EnterShape(shape, k++, site, rules, textures, tables);
    sections.back().Shapes.push_back(extent);
  }
  tables.ShapesPlaceable = true;
}

void EnterObjectSection(const ObjectSectionPart& section, const SectionSite& site,
                        int32_t sectionNumber, SuperblockTables& tables, const LogSink& log) {
  int32_t record = 0;
  for (const ObjectPart& object : section.Objects) {
    // Record numbers start again from 1 in each object section, so a record is identified by
    // sectionNumber and record together.
    EnterObject(object, site, sectionNumber, ++record, tables, log);
  }
}

std::string TrajectoryHeader(int32_t sb, int32_t block) {
  // Block 0 stands for the .COL file, and sb is then ignored.
  if (block == 0) return "Trajectory coordinates of global animated object in COL File:";
  return "Animated Object in Superblock " + std::to_string(sb) + ", Block " +
         std::to_string(block) + " :";
}

// Positions are divided as integers, dropping the fraction: 2.5 units print as 2 and -2.5 as -2.
// For frame 1 the first line then reads "X,Y,Z 1 = 2; -2; 0", while the second gives A, B, C and V
// unscaled.
std::array<std::string, 2> TrajectoryFrameLines(int32_t k, const AnimationFrame& f) {
  const std::string n = std::to_string(k);
  return {"X,Y,Z " + n + " = " + std::to_string(f.At.X / kFixedPointOne) + "; " +
              std::to_string(f.At.Y / kFixedPointOne) + "; " + std::to_string(f.At.Z / kFixedPointOne),
          "A,B,C " + n + " = " + std::to_string(f.A) + "; " + std::to_string(f.B) + "; " +
              std::to_string(f.C) + " + V" + n + " = " + std::to_string(f.V)};
}

}  // namespace morvane
