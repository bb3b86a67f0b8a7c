#include "col/ObjectSection.h"

#include <optional>
#include <span>

#include "model/CheckedMath.h"
#include "model/FieldDecoders.h"

namespace morvane {
namespace {

constexpr int32_t kObjectHeaderSize = 4;
constexpr int32_t kPlacedObjectSize = 16;         // kind 1: header and position
constexpr int32_t kPlacedObjectWithExtraSize = 20;  // kind 4: header, position, 4 bytes
constexpr int32_t kAnimatedBodySize = 24;         // kind 3: frame count, 2 bytes, frame 1
constexpr int32_t kAnimationFrameSize = 20;

struct VertexRange {
  int32_t First;
  int32_t Last;
};

// 16.16 fixed point.
struct Position {
  int32_t X, Y, Z;
};

struct Frame {
  Position At;
  int32_t A, B, C, V;
};

Position DecodePosition(std::span<const uint8_t> bytes) {
  return {DecodeU32At(bytes, 0), DecodeU32At(bytes, 4), DecodeU32At(bytes, 8)};
}

Frame DecodeFrame(std::span<const uint8_t> bytes) {
  return {DecodePosition(bytes), DecodeU16At(bytes, 12), DecodeU16At(bytes, 14),
          DecodeU16At(bytes, 16), DecodeU16At(bytes, 18)};
}

// The vertices of shape shapeRef + 1 of the most recent shape section, which
// are taken to be the last vertices entered in superblock sb, the section's
// last shape last. None when the object names no shape of the section, or
// when other vertices were entered after the section.
std::optional<VertexRange> PlacedShapeVertices(TrackModel& m, int32_t sb, int32_t shapeRef) {
  if (!m.ShapesPlaceable || shapeRef + 1 > m.ShapeCount) return std::nullopt;
  int32_t before = 0;  // vertices of shapes 1..shapeRef
  for (int32_t j = 1; j <= shapeRef; ++j) before += m.ShapeVertexCount[j];
  const int32_t first = m.SbVertexCount[sb] + 1 - (m.ShapeVertexTotal - before);
  return VertexRange{first, first + m.ShapeVertexCount[shapeRef + 1] - 1};
}

void MoveVertices(TrackModel& m, std::optional<VertexRange> range, const Position& by) {
  if (!range) return;
  for (int32_t v = range->First; v <= range->Last; ++v) {
    Point3& vertex = m.VertexTable[v];
    vertex.X += by.X / 65536.0;
    vertex.Y += by.Y / 65536.0;
    vertex.Z += by.Z / 65536.0;
  }
}

// Two lines per frame; positions in whole model units, cut toward zero.
void ReportFrame(const LogSink& log, int32_t i, const Frame& f) {
  const std::string n = std::to_string(i);
  log("X,Y,Z " + n + " = " + std::to_string(f.At.X / 65536) + "; " +
      std::to_string(f.At.Y / 65536) + "; " + std::to_string(f.At.Z / 65536));
  log("A,B,C " + n + " = " + std::to_string(f.A) + "; " + std::to_string(f.B) + "; " +
      std::to_string(f.C) + " + V" + n + " = " + std::to_string(f.V));
}

// Skips the bytes of a kind 1 or 4 record beyond what its kind holds.
void SkipRecordRest(ForwardReader& in, int32_t recordStart, int32_t size) {
  in.SkipTo(CheckedAdd(recordStart, size, "object record end", &in),
            "the end of the object record (its Size)");
}

void ReadAnimatedObject(Conversion& c, std::optional<VertexRange> range,
                        const std::string& reportHeader) {
  ForwardReader& in = c.In();
  const auto body = in.Read(kAnimatedBodySize, "animated object");
  const int32_t frameCount = DecodeU16At(body, 0);
  const Frame first = DecodeFrame(body.subspan(4));
  c.Log(reportHeader);
  MoveVertices(c.Model, range, first.At);
  ReportFrame(c.Log, 1, first);
  for (int32_t i = 2; i <= frameCount; ++i) {
    ReportFrame(c.Log, i, DecodeFrame(in.Read(kAnimationFrameSize, "animation frame")));
  }
}

void ReadObjectRecord(Conversion& c, int32_t sb, const std::string& reportHeader) {
  ForwardReader& in = c.In();
  const int32_t start = in.FileOffset();
  const auto header = in.Read(kObjectHeaderSize, "object header");
  const int32_t size = DecodeU16At(header, 0);
  const int32_t kind = header[2];
  const std::optional<VertexRange> range = PlacedShapeVertices(c.Model, sb, header[3]);
  switch (kind) {
    case 1:
    case 4: {
      const int32_t bodySize = (kind == 1 ? kPlacedObjectSize : kPlacedObjectWithExtraSize) -
                               kObjectHeaderSize;
      MoveVertices(c.Model, range, DecodePosition(in.Read(bodySize, "object position")));
      SkipRecordRest(in, start, size);
      break;
    }
    case 3:
      ReadAnimatedObject(c, range, reportHeader);
      break;
    default:
      break;  // no body
  }
}

}  // namespace

void ReadObjectSection(Conversion& c, int32_t sb, const SectionHeader& header,
                       const std::string& reportHeader) {
  for (int32_t k = 1; k <= header.RecordCount; ++k) ReadObjectRecord(c, sb, reportHeader);
}

void ReadColObjects(Conversion& c, const SectionHeader& header) {
  ReadObjectSection(c, 1, header, "Trajectory coordinates of global animated object in COL File:");
}

}  // namespace morvane
