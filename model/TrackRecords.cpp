/*
 * Converts track records between their stored bytes and structs, one decoder and one encoder for
 * each kind. Decoders tell the two vertex and polygon layouts apart by the length of the span,
 * whereas encoders are told by `isNfs3`. Field order and offsets must therefore match within each
 * pair.
 */
#include "model/TrackRecords.h"

#include "model/FieldDecoders.h"
#include "model/LittleEndian.h"

namespace morvane {

VertexRecord DecodeVertexRecord(std::span<const uint8_t> record) {
  VertexRecord vertex{static_cast<int16_t>(DecodeS16At(record, 0)),
                      static_cast<int16_t>(DecodeS16At(record, 2)),
                      static_cast<int16_t>(DecodeS16At(record, 4))};
  // A 6-byte record ends after Z, so Extra keeps its default of 0.
  if (record.size() == kNfs3VertexRecordSize) vertex.Extra = static_cast<uint16_t>(DecodeU16At(record, 6));
  return vertex;
}

void AppendVertexRecord(Bytes& out, const VertexRecord& vertex, bool isNfs3) {
  // The cast keeps the 16 bits of a negative offset: -2 is passed as 65534.
  AppendU16(out, static_cast<uint16_t>(vertex.X));
  AppendU16(out, static_cast<uint16_t>(vertex.Y));
  AppendU16(out, static_cast<uint16_t>(vertex.Z));
  if (isNfs3) AppendU16(out, vertex.Extra);
}

PolygonRecord DecodePolygonRecord(std::span<const uint8_t> record) {
  PolygonRecord polygon;
  polygon.Texture = static_cast<uint16_t>(DecodeU16At(record, 0));
  // Corners follow the texture word at byte 2 in the 6-byte record, and Word2 at byte 4 in the
  // 8-byte one.
  std::size_t cornersAt = 2;
  if (record.size() == kNfs2PolygonRecordSize) {
    polygon.Word2 = static_cast<uint16_t>(DecodeU16At(record, 2));
    cornersAt = 4;
  }
  for (std::size_t k = 0; k < 4; ++k) polygon.Corners[k] = record[cornersAt + k];
  return polygon;
}

void AppendPolygonRecord(Bytes& out, const PolygonRecord& polygon, bool isNfs3) {
  AppendU16(out, polygon.Texture);
  if (!isNfs3) AppendU16(out, polygon.Word2);
  out.insert(out.end(), polygon.Corners.begin(), polygon.Corners.end());
}

FixedPosition DecodePosition(std::span<const uint8_t> bytes) {
  return {DecodeS32At(bytes, 0), DecodeS32At(bytes, 4), DecodeS32At(bytes, 8)};
}

void AppendPosition(Bytes& out, const FixedPosition& position) {
  AppendS32(out, position.X);
  AppendS32(out, position.Y);
  AppendS32(out, position.Z);
}

AnimationFrame DecodeAnimationFrame(std::span<const uint8_t> bytes) {
  // The position takes bytes 0 to 11 and the four words fill the rest, up to byte 19.
  return {DecodePosition(bytes), DecodeU16At(bytes, 12), DecodeU16At(bytes, 14),
          DecodeU16At(bytes, 16), DecodeU16At(bytes, 18)};
}

void AppendAnimationFrame(Bytes& out, const AnimationFrame& frame) {
  AppendPosition(out, frame.At);
  for (const int32_t word : {frame.A, frame.B, frame.C, frame.V}) {
    AppendU16(out, static_cast<uint16_t>(word));
  }
}

}  // namespace morvane
