#pragma once

// The records that both track files hold, as read, and the units they use.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

using Bytes = std::vector<uint8_t>;

// One model unit in the 16.16 fixed point of reference points and object
// positions.
inline constexpr int32_t kFixedPointOne = 65536;
// One model unit in the 1/256 of vertex offsets is this many 16.16 steps.
inline constexpr int32_t kVertexOffsetStep = 256;

// A 16.16 value in model units.
constexpr double FixedToUnits(int32_t value) { return value / static_cast<double>(kFixedPointOne); }

// X, Y, Z in the order the input records store them.
struct Point3 {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

struct TexCoord {
  uint8_t U = 0;
  uint8_t V = 0;
  friend bool operator==(const TexCoord&, const TexCoord&) = default;
};

struct Colour {
  int32_t Red = 0;
  int32_t Green = 0;
  int32_t Blue = 0;
};

// A 16.16 fixed-point position as stored.
struct FixedPosition {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Z = 0;
  friend bool operator==(const FixedPosition&, const FixedPosition&) = default;
};

// One frame of an animated object's trajectory; the meaning of A, B, C and V
// is not known, so they are kept as read.
struct AnimationFrame {
  FixedPosition At;
  int32_t A = 0;
  int32_t B = 0;
  int32_t C = 0;
  int32_t V = 0;
  friend bool operator==(const AnimationFrame&, const AnimationFrame&) = default;
};

// A vertex record of a block or a shape: offsets in 1/256 of the model unit.
// The PlayStation record carries two more bytes, whose meaning is not known.
struct VertexRecord {
  int16_t X = 0;
  int16_t Y = 0;
  int16_t Z = 0;
  uint16_t Extra = 0;
  friend bool operator==(const VertexRecord&, const VertexRecord&) = default;
};

// A polygon record: the 0-based texture record number and four 0-based
// corners. The Need for Speed II record carries a second word, which public
// notes read in different ways.
struct PolygonRecord {
  uint16_t Texture = 0;
  uint16_t Word2 = 0;
  std::array<uint8_t, 4> Corners{};
  friend bool operator==(const PolygonRecord&, const PolygonRecord&) = default;
};

inline constexpr int32_t kNfs2VertexRecordSize = 6;
inline constexpr int32_t kNfs3VertexRecordSize = 8;
inline constexpr int32_t kNfs2PolygonRecordSize = 8;
inline constexpr int32_t kNfs3PolygonRecordSize = 6;
inline constexpr int32_t kPositionSize = 12;
inline constexpr int32_t kAnimationFrameSize = 20;

inline int32_t VertexRecordSize(bool isNfs3) {
  return isNfs3 ? kNfs3VertexRecordSize : kNfs2VertexRecordSize;
}

inline int32_t PolygonRecordSize(bool isNfs3) {
  return isNfs3 ? kNfs3PolygonRecordSize : kNfs2PolygonRecordSize;
}

// Each decoder takes exactly one record of its size; each encoder appends
// the same bytes that its decoder took.
VertexRecord DecodeVertexRecord(std::span<const uint8_t> record);
void AppendVertexRecord(Bytes& out, const VertexRecord& vertex, bool isNfs3);
PolygonRecord DecodePolygonRecord(std::span<const uint8_t> record);
void AppendPolygonRecord(Bytes& out, const PolygonRecord& polygon, bool isNfs3);
FixedPosition DecodePosition(std::span<const uint8_t> bytes);
void AppendPosition(Bytes& out, const FixedPosition& position);
AnimationFrame DecodeAnimationFrame(std::span<const uint8_t> bytes);
void AppendAnimationFrame(Bytes& out, const AnimationFrame& frame);

// Records of one size, read one after the other.
template <typename Record, typename Decode>
std::vector<Record> DecodeRecords(std::span<const uint8_t> bytes, int32_t size, Decode decode) {
  std::vector<Record> records;
  records.reserve(bytes.size() / static_cast<std::size_t>(size));
  for (std::size_t at = 0; at + static_cast<std::size_t>(size) <= bytes.size();
       at += static_cast<std::size_t>(size)) {
    records.push_back(decode(bytes.subspan(at, static_cast<std::size_t>(size))));
  }
  return records;
}

}  // namespace morvane
