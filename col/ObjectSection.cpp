/*
 * Reads the object records of a section one by one and applies them to scenery that is already
 * built. A record gives a kind, a shape number and, for kinds 1, 3 and 4, a position. The number
 * is resolved against the latest shape section, that shape's vertices are shifted in the shared
 * VertexTable, and last the record joins SbScenery.Objects. Shapes must therefore be read before
 * the objects that name them. Kind 3 also sends its frames to the log.
 */
#include "col/ObjectSection.h"

#include <array>
#include <span>

#include "model/CheckedMath.h"
#include "model/FieldDecoders.h"

namespace morvane {
namespace {

constexpr int32_t kObjectHeaderSize = 4;
constexpr int32_t kPlacedObjectSize = 16;           // kind 1: header and position
constexpr int32_t kPlacedObjectWithExtraSize = 20;  // kind 4: header, position, 4 bytes
constexpr int32_t kAnimatedBodySize = 24;           // kind 3: frame count, 2 bytes, frame 1
constexpr int32_t kAnimationFrameSize = 20;

FixedPosition DecodePosition(std::span<const uint8_t> bytes) {
  return {DecodeU32At(bytes, 0), DecodeU32At(bytes, 4), DecodeU32At(bytes, 8)};
}

AnimationFrame DecodeFrame(std::span<const uint8_t> bytes) {
  return {DecodePosition(bytes), DecodeU16At(bytes, 12), DecodeU16At(bytes, 14),
          DecodeU16At(bytes, 16), DecodeU16At(bytes, 18)};
}

// Shape shapeRef (0-based) of the superblock's most recent shape section,
// when that section's shapes are still the last vertices entered.
std::optional<ShapeReference> PlacedShape(const TrackModel& m, int32_t shapeRef) {
  const std::vector<ShapeSectionRecord>& sections = m.SbScenery.ShapeSections;
  if (!m.ShapesPlaceable || sections.empty()) return std::nullopt;
  // This bound guards the indexing in MoveShape: with five shapes in the latest section, shapeRef
  // 4 is the last that resolves, while 5 gives no reference and the object is recorded without
  // moving anything.
  if (static_cast<std::size_t>(shapeRef) >= sections.back().Shapes.size()) return std::nullopt;
  return ShapeReference{static_cast<int32_t>(sections.size()) - 1, shapeRef};
}

void MoveShape(TrackModel& m, const ObjectRecord& object) {
  if (!object.Placed) return;
  const ShapeExtent& shape = m.SbScenery.ShapeSections[static_cast<std::size_t>(
      object.Placed->Section)].Shapes[static_cast<std::size_t>(object.Placed->ShapeIndex)];
  const FixedPosition& by = object.Position;
  // FirstVertex is used directly as an index into VertexTable: with FirstVertex 5 and VertexCount
  // 3, entries 5, 6 and 7 move.
  for (int32_t v = shape.FirstVertex; v < shape.FirstVertex + shape.VertexCount; ++v) {
    Point3& vertex = m.VertexTable[v];
    // The raw coordinates are 16.16 fixed point, so 98304 adds 1.5. The sum is made in place, so a
    // second object naming the same shape starts from where the first left it.
    vertex.X += by.X / 65536.0;
    vertex.Y += by.Y / 65536.0;
    vertex.Z += by.Z / 65536.0;
  }
}

// Skips the bytes of a kind 1 or 4 record beyond what its kind holds.
void SkipRecordRest(ForwardReader& in, int32_t recordStart, int32_t size) {
  in.SkipTo(CheckedAdd(recordStart, size, "object record end", &in),
            "the end of the object record (its Size)");
}

// Reads every frame of an animated object and places it at its first; the
// trajectory is logged frame by frame as it is read, so that a file cut
// short shows how far its report got.
void ReadAnimatedObject(Conversion& c, int32_t sb, ObjectRecord& object) {
  ForwardReader& in = c.In();
  const auto body = in.Read(kAnimatedBodySize, "animated object");
  const int32_t frameCount = DecodeU16At(body, 0);
  // Frame 1 is part of the fixed body, so frame counts of 0 and 1 both give one frame, and the
  // loop below starts at 2.
  object.Frames.push_back(DecodeFrame(body.subspan(4)));
  object.Position = object.Frames.front().At;
  const auto logLatestFrame = [&] {
    const auto k = static_cast<int32_t>(object.Frames.size());
    for (const std::string& line : TrajectoryFrameLines(k, object.Frames.back())) c.Log(line);
  };
  c.Log(TrajectoryHeader(sb, object.Block));
  // Needs object.Position, set above from frame 1; later frames are kept and logged but move no
  // vertex.
  MoveShape(c.Model, object);
  logLatestFrame();
  for (int32_t i = 2; i <= frameCount; ++i) {
    object.Frames.push_back(DecodeFrame(in.Read(kAnimationFrameSize, "animation frame")));
    logLatestFrame();
  }
}

void ReadObjectRecord(Conversion& c, int32_t sb, int32_t block) {
  ForwardReader& in = c.In();
  // Taken before the header is read because Size counts from the record's first byte: a kind 1
  // record at 100 with Size 24 is read up to 116, and the skip ends at 124.
  const int32_t start = in.FileOffset();
  const auto header = in.Read(kObjectHeaderSize, "object header");
  const int32_t size = DecodeU16At(header, 0);
  ObjectRecord object;
  object.Kind = header[2];
  object.ShapeRef = header[3];
  object.Block = block;
  object.Placed = PlacedShape(c.Model, object.ShapeRef);
  switch (object.Kind) {
    case kPlacedObject:
    case kPlacedObjectWithExtra: {
      const int32_t bodySize =
          (object.Kind == kPlacedObject ? kPlacedObjectSize : kPlacedObjectWithExtraSize) -
          kObjectHeaderSize;
      object.Position = DecodePosition(in.Read(bodySize, "object position"));
      MoveShape(c.Model, object);
      SkipRecordRest(in, start, size);
      break;
    }
    case kAnimatedObject:
      ReadAnimatedObject(c, sb, object);
      break;
    default:
      object.Placed.reset();  // a kind without a body moves nothing
      break;
  }
  // Added last, so a record whose reading throws is not in Objects, though lines already logged
  // for it stay in the log.
  c.Model.SbScenery.Objects.push_back(std::move(object));
}

}  // namespace

std::string TrajectoryHeader(int32_t sb, int32_t block) {
  if (block == 0) return "Trajectory coordinates of global animated object in COL File:";
  return "Animated Object in Superblock " + std::to_string(sb) + ", Block " +
         std::to_string(block) + " :";
}

std::array<std::string, 2> TrajectoryFrameLines(int32_t k, const AnimationFrame& f) {
  const std::string n = std::to_string(k);
  return {"X,Y,Z " + n + " = " + std::to_string(f.At.X / 65536) + "; " +
              std::to_string(f.At.Y / 65536) + "; " + std::to_string(f.At.Z / 65536),
          "A,B,C " + n + " = " + std::to_string(f.A) + "; " + std::to_string(f.B) + "; " +
              std::to_string(f.C) + " + V" + n + " = " + std::to_string(f.V)};
}

void ReadObjectSection(Conversion& c, int32_t sb, int32_t block, const SectionHeader& header) {
  for (int32_t k = 1; k <= header.RecordCount; ++k) ReadObjectRecord(c, sb, block);
}

void ReadColObjects(Conversion& c, const SectionHeader& header) {
  ReadObjectSection(c, 1, 0, header);
}

}  // namespace morvane
