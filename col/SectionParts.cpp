/*
 * Turns a section into a SectionPart and back into bytes. ReadSectionPart reads the header, picks
 * a reader by type and by which file the section is in, and has that reader fill the matching
 * alternative of Body; AppendSectionPart visits Body and writes the fields in the order they were
 * read. Fields that are not understood are kept beside the decoded ones, since the writer needs
 * them to give the same bytes again. ReadSectionPart leaves After alone, so its caller has to fill
 * it before the section is written.
 */
#include "col/SectionParts.h"

#include <algorithm>

#include "model/CheckedMath.h"
#include "model/FieldDecoders.h"
#include "model/LittleEndian.h"

namespace morvane {
namespace {

constexpr int32_t kAnimatedBodySize = 24;  // frame count, 2 bytes, frame 1
constexpr int32_t kPlacedObjectExtraSize = 4;

SectionHeader ReadSectionHeader(ForwardReader& in) {
  const auto bytes = in.Read(kSectionHeaderSize, "section header");
  return {DecodeS32At(bytes, 0), DecodeU16At(bytes, 4), DecodeU16At(bytes, 6)};
}

// Gathers bytes 2, 4, 5 and 6 into Unread, out of their place in the record; AppendTextureRecord
// puts Unread[0] back before Flags and the other three after it, so the two must change together.
TextureRecordPart DecodeTextureRecord(std::span<const uint8_t> record) {
  return {static_cast<uint16_t>(DecodeU16At(record, 0)),
          record[3],
          {record[7], record[8], record[9]},
          {record[2], record[4], record[5], record[6]}};
}

void ReadTextureTable(ForwardReader& in, int32_t count, TextureTablePart& into) {
  for (int32_t i = 1; i <= count; ++i) {
    into.Records.push_back(DecodeTextureRecord(in.Read(kTextureRecordSize, "texture record")));
  }
}

void ReadShape(ForwardReader& in, bool isNfs3, ShapePart& shape) {
  // Offset has to be taken before the header is read, because Size counts from the header's first
  // byte.
  shape.Offset = in.FileOffset();
  const auto header = in.Read(kShapeHeaderSize, "shape header");
  shape.Size = DecodeS32At(header, 0);
  const int32_t vertexCount = DecodeU16At(header, 4);
  const int32_t polygonCount = DecodeU16At(header, 6);
  for (int32_t v = 0; v < vertexCount; ++v) {
    shape.Vertices.push_back(DecodeVertexRecord(in.Read(VertexRecordSize(isNfs3), "shape vertex")));
  }
  for (int32_t p = 0; p < polygonCount; ++p) {
    shape.Polygons.push_back(
        DecodePolygonRecord(in.Read(PolygonRecordSize(isNfs3), "shape polygon")));
  }
  // What lies between the last polygon and the record's end is kept, not skipped: with Offset 100,
  // Size 60 and polygons ending at 150, Rest gets the 10 bytes up to 160.
  const auto rest = in.ReadUpTo(CheckedAdd(shape.Offset, shape.Size, "shape record end", &in),
                                "the end of the shape record (its Size)");
  shape.Rest.assign(rest.begin(), rest.end());
}

void ReadShapeSection(ForwardReader& in, bool isNfs3, int32_t count, ShapeSectionPart& into) {
  // The shape is added empty and then filled through the reference, so a read that throws leaves
  // the part already read in the section. The reference is done with before the next emplace_back
  // can move the vector's elements.
  for (int32_t k = 1; k <= count; ++k) ReadShape(in, isNfs3, into.Shapes.emplace_back());
}

void ReadPlacedBody(ForwardReader& in, ObjectPart& object) {
  // Kind 4 reads its position and four extra bytes in one go; Rest then starts after the extra
  // bytes, and AppendObject writes them in that same order.
  const int32_t bodySize =
      kPositionSize + (object.Kind == kPlacedObjectWithExtra ? kPlacedObjectExtraSize : 0);
  const auto body = in.Read(bodySize, "object position");
  object.Position = DecodePosition(body);
  if (object.Kind == kPlacedObjectWithExtra) {
    std::copy_n(body.begin() + kPositionSize, kPlacedObjectExtraSize, object.Extra.begin());
  }
  const auto rest = in.ReadUpTo(CheckedAdd(object.Offset, object.Size, "object record end", &in),
                                "the end of the object record (its Size)");
  object.Rest.assign(rest.begin(), rest.end());
}

// Frames are kept as each is read, so that a file cut short shows how far
// the animation got.
void ReadAnimation(ForwardReader& in, ObjectPart& object) {
  const auto body = in.Read(kAnimatedBodySize, "animated object");
  object.FrameCount = DecodeU16At(body, 0);
  object.Unread = {body[2], body[3]};
  // The first frame belongs to the fixed 24-byte body (2 + 2 + 20), so it is there even when
  // FrameCount is 0.
  object.Frames.push_back(DecodeAnimationFrame(body.subspan(4)));
  for (int32_t i = 2; i <= object.FrameCount; ++i) {
    object.Frames.push_back(DecodeAnimationFrame(in.Read(kAnimationFrameSize, "animation frame")));
  }
}

void ReadObject(ForwardReader& in, ObjectPart& object) {
  object.Offset = in.FileOffset();
  const auto header = in.Read(kObjectHeaderSize, "object header");
  object.Size = DecodeU16At(header, 0);
  object.Kind = header[2];
  object.ShapeRef = header[3];
  switch (object.Kind) {
    case kPlacedObject:
    case kPlacedObjectWithExtra:
      ReadPlacedBody(in, object);
      break;
    case kAnimatedObject:
      ReadAnimation(in, object);
      break;
    default:
      break;  // a record of the header alone
  }
}

void ReadObjectSection(ForwardReader& in, int32_t count, ObjectSectionPart& into) {
  for (int32_t k = 1; k <= count; ++k) ReadObject(in, into.Objects.emplace_back());
}

void ReadType11Section(ForwardReader& in, int32_t count, Type11Part& into) {
  for (int32_t i = 0; i < count; ++i) {
    const auto record = in.Read(kType11RecordSize, "type-11 record");
    // Whole records are joined end to end without marks between them; record i starts at byte 20 *
    // i.
    into.Records.insert(into.Records.end(), record.begin(), record.end());
  }
}

void AppendTextureRecord(Bytes& out, const TextureRecordPart& record) {
  AppendU16(out, record.TextureNumber);
  out.push_back(record.Unread[0]);
  out.push_back(record.Flags);
  out.insert(out.end(), record.Unread.begin() + 1, record.Unread.end());
  out.insert(out.end(), record.Rgb.begin(), record.Rgb.end());
}

void AppendShape(Bytes& out, const ShapePart& shape, bool isNfs3) {
  AppendS32(out, shape.Size);
  // The counts come from the vectors, not from a stored header field, so adding or removing a
  // vertex or polygon changes them; Size is written as it stands and has to be kept in step by
  // whoever edits the shape.
  AppendU16(out, static_cast<uint16_t>(shape.Vertices.size()));
  AppendU16(out, static_cast<uint16_t>(shape.Polygons.size()));
  for (const VertexRecord& vertex : shape.Vertices) AppendVertexRecord(out, vertex, isNfs3);
  for (const PolygonRecord& polygon : shape.Polygons) AppendPolygonRecord(out, polygon, isNfs3);
  out.insert(out.end(), shape.Rest.begin(), shape.Rest.end());
}

void AppendObject(Bytes& out, const ObjectPart& object) {
  AppendU16(out, static_cast<uint16_t>(object.Size));
  out.push_back(static_cast<uint8_t>(object.Kind));
  out.push_back(static_cast<uint8_t>(object.ShapeRef));
  switch (object.Kind) {
    case kPlacedObject:
    case kPlacedObjectWithExtra:
      AppendPosition(out, object.Position);
      if (object.Kind == kPlacedObjectWithExtra) {
        out.insert(out.end(), object.Extra.begin(), object.Extra.end());
      }
      out.insert(out.end(), object.Rest.begin(), object.Rest.end());
      break;
    case kAnimatedObject:
      // The stored count is written rather than Frames.size(): a record read with count 0 holds
      // one frame and must still be written with 0.
      AppendU16(out, static_cast<uint16_t>(object.FrameCount));
      out.insert(out.end(), object.Unread.begin(), object.Unread.end());
      for (const AnimationFrame& frame : object.Frames) AppendAnimationFrame(out, frame);
      break;
    default:
      break;
  }
}

// The visitor for SectionPart::Body. std::visit needs an overload for each alternative of the
// variant, so a new section type needs one here as well; monostate writes nothing, and such a
// section's body comes from After.
struct AppendBody {
  Bytes& Out;
  bool IsNfs3;

  void operator()(std::monostate) const {}
  void operator()(const TextureTablePart& table) const {
    for (const TextureRecordPart& record : table.Records) AppendTextureRecord(Out, record);
  }
  void operator()(const ShapeSectionPart& section) const {
    for (const ShapePart& shape : section.Shapes) AppendShape(Out, shape, IsNfs3);
  }
  void operator()(const ObjectSectionPart& section) const {
    for (const ObjectPart& object : section.Objects) AppendObject(Out, object);
  }
  void operator()(const Type11Part& section) const {
    Out.insert(Out.end(), section.Records.begin(), section.Records.end());
  }
};

}  // namespace

// The answer depends on the file as well as the type: 19 is an object section in a .TRK block but
// not in the .COL file, where ReadSectionPart leaves its Body empty.
bool IsObjectSection(int32_t type, bool inTrkBlock) {
  const auto holds = [type](const auto& types) {
    return std::find(types.begin(), types.end(), type) != types.end();
  };
  return inTrkBlock ? holds(kTrkObjectSections) : holds(kColObjectSections);
}

void ReadSectionPart(ForwardReader& in, bool isNfs3, bool inTrkBlock, SectionPart& into) {
  into.Offset = in.FileOffset();
  into.Header = ReadSectionHeader(in);
  const int32_t type = into.Header.Type;
  const int32_t count = into.Header.RecordCount;
  // A type that no branch takes leaves Body as it was, monostate in a fresh SectionPart. That
  // includes a texture table inside a block and a type-11 section in the .COL file. Header.Size
  // plays no part in how far the readers go.
  if (type == kShapeSection) {
    ReadShapeSection(in, isNfs3, count, into.Body.emplace<ShapeSectionPart>());
  } else if (IsObjectSection(type, inTrkBlock)) {
    ReadObjectSection(in, count, into.Body.emplace<ObjectSectionPart>());
  } else if (type == kTextureTableSection && !inTrkBlock) {
    ReadTextureTable(in, count, into.Body.emplace<TextureTablePart>());
  } else if (type == kType11Section && inTrkBlock) {
    ReadType11Section(in, count, into.Body.emplace<Type11Part>());
  }
}

void AppendSectionPart(Bytes& out, const SectionPart& section, bool isNfs3) {
  AppendS32(out, section.Header.Size);
  AppendU16(out, static_cast<uint16_t>(section.Header.Type));
  // The count is the one from the header, not the number of records in Body, so a section whose
  // records are added or removed needs RecordCount changed too.
  AppendU16(out, static_cast<uint16_t>(section.Header.RecordCount));
  std::visit(AppendBody{out, isNfs3}, section.Body);
  out.insert(out.end(), section.After.begin(), section.After.end());
}

}  // namespace morvane
