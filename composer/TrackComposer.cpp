#include "composer/TrackComposer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <span>
#include <stdexcept>

#include "composer/PutBytes.h"
#include "model/TrackRecords.h"

namespace morvane::composer {
namespace {

// Must equal the number of bytes that BlockBytes appends before the geometry, since the section
// offsets are computed from it and not from the output.
constexpr std::size_t kBlockHeaderSize = 88;
constexpr std::array<uint8_t, 4> kTrkTag{'T', 'R', 'A', 'C'};
constexpr uint32_t kTrkVersion = 22;
constexpr std::array<uint8_t, 4> kColTag{'C', 'O', 'L', 'L'};
constexpr uint32_t kColVersion = 11;
// The games' files hold a buffer size 19,800 to 38,800 above the largest
// neighbour total (nothing reads it); the composer writes the smallest.
constexpr uint32_t kBufferSizeAboveNeighbours = 19800;

// A vertex takes 6 bytes for Need for Speed II and 8 for the PlayStation.
void PutVertex(Bytes& out, const VertexRecord& vertex, bool isNfs3) {
  AppendU16(out, static_cast<uint16_t>(vertex.X));
  AppendU16(out, static_cast<uint16_t>(vertex.Y));
  AppendU16(out, static_cast<uint16_t>(vertex.Z));
  if (isNfs3) AppendU16(out, vertex.Unused);
}

// Here the extra two bytes are on the other side: 8 bytes for Need for Speed II, 6 for the
// PlayStation.
void PutPolygon(Bytes& out, const PolygonRecord& polygon, bool isNfs3) {
  AppendU16(out, polygon.Texture);
  if (!isNfs3) AppendU16(out, polygon.Unused);
  out.insert(out.end(), polygon.Corners.begin(), polygon.Corners.end());
}

void PutPosition(Bytes& out, const Position& at) {
  AppendS32(out, at.X);
  AppendS32(out, at.Y);
  AppendS32(out, at.Z);
}

void PutFrame(Bytes& out, const AnimationFrame& frame) {
  PutPosition(out, frame.At);
  AppendU16(out, frame.A);
  AppendU16(out, frame.B);
  AppendU16(out, frame.C);
  AppendU16(out, frame.V);
}

void Patch(Bytes& bytes, std::size_t at, uint32_t value, std::size_t count) {
  // Testing `at` first keeps the subtraction from wrapping below zero, and subtracting instead of
  // adding `count` keeps a huge `at` from overflowing.
  if (at > bytes.size() || bytes.size() - at < count) {
    throw std::out_of_range("composer: a patch past the end of the bytes");
  }
  StoreLittleEndian(std::span(bytes).subspan(at, count), value);
}

uint32_t Size32(std::size_t size) {
  if (size > 0xFFFFFFFF) throw std::length_error("composer: a part larger than 4 GB");
  return static_cast<uint32_t>(size);
}

// Throws instead of cutting the number down: 65536 records would otherwise be written as a count
// of 0.
uint16_t Count(std::size_t size) {
  if (size > 0xFFFF) throw std::length_error("composer: more than 65535 records in a list");
  return static_cast<uint16_t>(size);
}

// The body is built first because the record begins with its own size. A Need for Speed II shape
// of 4 vertices and 2 polygons has 24 + 16 body bytes, and with the 8 of size and counts it stores
// 48; for the PlayStation it is 32 + 12 + 8 = 52.
Bytes ShapeRecordBytes(const ShapeRecord& shape, bool isNfs3) {
  Bytes body;
  for (const VertexRecord& vertex : shape.Vertices) PutVertex(body, vertex, isNfs3);
  for (const PolygonRecord& polygon : shape.Polygons) PutPolygon(body, polygon, isNfs3);
  PutZeros(body, shape.PaddingBytes);
  Bytes record;
  // A given Size changes this field alone; the same bytes follow it, whether or not they agree.
  AppendU32(record, shape.Size.value_or(static_cast<uint32_t>(8 + body.size())));
  AppendU16(record, Count(shape.Vertices.size()));
  AppendU16(record, Count(shape.Polygons.size()));
  record.insert(record.end(), body.begin(), body.end());
  return record;
}

// The size counts the 4 header bytes too: 16 for kind 1, 20 for kind 4, and 8 plus 20 for each
// frame written for kind 3, so three frames make 68.
Bytes ObjectRecordBytes(const ObjectRecord& object) {
  Bytes body;
  uint16_t defaultSize = 4;
  if (object.Kind == 1 || object.Kind == 4) {
    PutPosition(body, object.At);
    if (object.Kind == 4) PutZeros(body, 4);
    defaultSize = static_cast<uint16_t>(4 + body.size());
    const uint16_t size = object.Size.value_or(defaultSize);
    // A Size below the default is still written in the header, but no position bytes are dropped
    // for it.
    if (size > defaultSize) PutZeros(body, size - defaultSize);
  } else if (object.Kind == 3) {
    // With no frames, one zeroed frame is written while the count still defaults to 0, because it
    // is taken from the object's own list and not from this one.
    const std::vector<AnimationFrame> frames =
        object.Frames.empty() ? std::vector<AnimationFrame>{AnimationFrame{}} : object.Frames;
    AppendU16(body, object.FrameCount.value_or(Count(object.Frames.size())));
    PutZeros(body, 2);
    for (const AnimationFrame& frame : frames) PutFrame(body, frame);
    defaultSize = static_cast<uint16_t>(4 + body.size());
  }
  Bytes record;
  AppendU16(record, object.Size.value_or(defaultSize));
  record.push_back(object.Kind);
  record.push_back(object.ShapeRef);
  record.insert(record.end(), body.begin(), body.end());
  return record;
}

// The x and y (16.16) that a block's clipping rectangle spans, and its
// height: that of the block's own reference point.
struct Rectangle {
  int64_t MinX = std::numeric_limits<int64_t>::max();
  int64_t MinY = std::numeric_limits<int64_t>::max();
  int64_t MaxX = std::numeric_limits<int64_t>::min();
  int64_t MaxY = std::numeric_limits<int64_t>::min();
  int64_t Height = 0;

  void Hold(int64_t x, int64_t y) {
    MinX = std::min(MinX, x);
    MinY = std::min(MinY, y);
    MaxX = std::max(MaxX, x);
    MaxY = std::max(MaxY, y);
  }
  bool Empty() const { return MinX > MaxX; }
};

// Reference point `index` (0-based), or the origin for a serial that the
// track lists no point for.
Position RefPoint(const Track& track, std::size_t index) {
  return index < track.RefPoints.size() ? track.RefPoints[index] : Position{};
}

// The rectangle that holds the block's vertices (each group placed from its
// reference point) and the places of its objects, seen from above.
Rectangle ClippingRectangle(const Block& block, const Track& track) {
  const std::size_t blocks = track.RefPoints.size();
  const Position own = RefPoint(track, block.Serial);
  const Position next =
      blocks == 0 ? Position{} : RefPoint(track, (std::size_t{block.Serial} + 1) % blocks);
  Rectangle rectangle;
  rectangle.Height = own.Y;
  const auto hold = [&](const std::vector<VertexRecord>& vertices, const Position& from) {
    for (const VertexRecord& vertex : vertices) {
      rectangle.Hold(int64_t{vertex.X} * kVertexOffsetStep + from.X,
                     int64_t{vertex.Z} * kVertexOffsetStep + from.Z);
    }
  };
  hold(block.NextRefVertices, next);
  hold(block.OwnRefVertices, own);
  for (const Section& section : block.ExtraSections) {
    for (const Position& at : section.Placements) rectangle.Hold(at.X, at.Z);
  }
  if (rectangle.Empty()) rectangle.Hold(own.X, own.Z);
  return rectangle;
}

// A rectangle's four flat corners (min,min), (max,min), (max,max),
// (min,max); a point beyond the 16.16 range is held at its edge.
void PutClippingRectangle(Bytes& out, const Rectangle& rectangle) {
  const auto fit = [](int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
  };
  const std::array<std::array<int64_t, 2>, 4> corners = {{{rectangle.MinX, rectangle.MinY},
                                                          {rectangle.MaxX, rectangle.MinY},
                                                          {rectangle.MaxX, rectangle.MaxY},
                                                          {rectangle.MinX, rectangle.MaxY}}};
  for (const auto& [x, y] : corners) PutPosition(out, {fit(x), fit(rectangle.Height), fit(y)});
}

struct Vector {
  double X = 0, Y = 0, Z = 0;
};
Vector operator-(Vector a, Vector b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
Vector operator+(Vector a, Vector b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
Vector operator*(double s, Vector a) { return {s * a.X, s * a.Y, s * a.Z}; }
double Dot(Vector a, Vector b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
Vector Cross(Vector a, Vector b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

// The block's vertex `corner` (stick-to-next first) in 16.16 units.
Vector CornerPoint(const Block& block, const Track& track, uint8_t corner) {
  const std::size_t blocks = track.RefPoints.size();
  const bool next = corner < block.NextRefVertices.size();
  const VertexRecord& vertex = next
                                   ? block.NextRefVertices.at(corner)
                                   : block.OwnRefVertices.at(corner - block.NextRefVertices.size());
  const Position from =
      next ? RefPoint(track, blocks == 0 ? 0 : (std::size_t{block.Serial} + 1) % blocks)
           : RefPoint(track, block.Serial);
  const auto place = [](int16_t offset, int32_t reference) {
    return static_cast<double>(offset) * kVertexOffsetStep + reference;
  };
  return {place(vertex.X, from.X), place(vertex.Y, from.Y), place(vertex.Z, from.Z)};
}

// `v` at the length of the section's vectors, or `otherwise` for a zero `v`.
void PutVectorOf(Bytes& out, Vector v, Vector otherwise) {
  constexpr double kVectorLength = 32767;
  const double length = std::sqrt(Dot(v, v));
  if (length < 1e-9) v = otherwise;
  const double scale = kVectorLength / std::sqrt(Dot(v, v));
  for (const double value : {v.X, v.Y, v.Z})
    AppendU16(out, static_cast<uint16_t>(static_cast<int16_t>(value * scale)));
}

// Sections 5 and 13 of the high level's first group (see Block).
std::vector<Section> HighLevelSections(const Block& block, const Track& track) {
  constexpr std::size_t kMostVectorRecords = 256;  // section 5 names them in one byte
  if (block.PolyGroup3.size() > kMostVectorRecords) {
    throw std::length_error("composer: more than 256 polygons in a block's high level");
  }
  Section behaviour{kPolygonBehaviourSection, Count(block.PolyGroup3.size()), {}, {}};
  Section vectors{kPolygonVectorSection, Count(block.PolyGroup3.size()), {}, {}};
  for (std::size_t q = 0; q < block.PolyGroup3.size(); ++q) {
    std::array<Vector, 4> p;
    for (std::size_t k = 0; k < 4; ++k)
      p[k] = CornerPoint(block, track, block.PolyGroup3[q].Corners[k]);
    Vector normal = Cross(p[2] - p[0], p[1] - p[3]);
    if (normal.Y < 0) normal = -1.0 * normal;
    const double length = std::sqrt(Dot(normal, normal));
    const Vector up = length < 1e-9 ? Vector{0, 1, 0} : (1.0 / length) * normal;
    const Vector ahead = 0.5 * (p[0] + p[1]) - 0.5 * (p[2] + p[3]);
    PutVectorOf(vectors.Body, up, {0, 1, 0});
    PutVectorOf(vectors.Body, ahead - Dot(ahead, up) * up, Cross({0, 0, 1}, up));
    behaviour.Body.push_back(static_cast<uint8_t>(q));
    behaviour.Body.push_back(0);
  }
  PutZeros(behaviour.Body, behaviour.Body.size() % 4);
  return {behaviour, vectors};
}

Bytes BlockBytes(const Block& block, const Track& track) {
  const bool isNfs3 = track.IsNfs3;
  Bytes geometry;
  for (const VertexRecord& vertex : block.NextRefVertices) PutVertex(geometry, vertex, isNfs3);
  for (const VertexRecord& vertex : block.OwnRefVertices) PutVertex(geometry, vertex, isNfs3);
  const std::array<const std::vector<PolygonRecord>*, 7> groups = {
      &block.PolyGroup1, &block.PolyGroup1Second, &block.PolyGroup2, &block.PolyGroup2Second,
      &block.PolyGroup3, &block.PolyGroup3Second, &block.Trailing};
  for (const auto* group : groups) {
    for (const PolygonRecord& polygon : *group) PutPolygon(geometry, polygon, isNfs3);
  }
  PutZeros(geometry, block.PolygonAreaPadding);

  const std::array<uint16_t, 3> groupCounts = block.PolyGroupCounts.value_or(std::array<uint16_t, 3>{
      Count(block.PolyGroup1.size()), Count(block.PolyGroup2.size()), Count(block.PolyGroup3.size())});
  const std::array<uint16_t, 3> secondCounts = {Count(block.PolyGroup1Second.size()),
                                                Count(block.PolyGroup2Second.size()),
                                                Count(block.PolyGroup3Second.size())};
  const std::size_t sectionTablePos = kBlockHeaderSize + geometry.size();
  std::vector<Section> sections;
  if (block.HighLevelSections) sections = HighLevelSections(block, track);
  sections.insert(sections.end(), block.ExtraSections.begin(), block.ExtraSections.end());

  Bytes out;
  PutZeros(out, 8);  // the block's size, twice, known at the end
  AppendU16(out, Count(sections.size()));
  PutZeros(out, 2);
  AppendU32(out, block.Serial);
  PutClippingRectangle(out, ClippingRectangle(block, track));
  AppendU32(out, static_cast<uint32_t>(sectionTablePos - 64));
  AppendU16(out, Count(block.NextRefVertices.size()));
  AppendU16(out, block.LowVertexCount);
  AppendU16(out, block.MediumVertexCount);
  AppendU16(out, Count(block.OwnRefVertices.size()));
  for (std::size_t g = 0; g < groupCounts.size(); ++g) {
    AppendU16(out, groupCounts[g]);
    AppendU16(out, secondCounts[g]);
  }
  out.insert(out.end(), geometry.begin(), geometry.end());

  // The section offset table, then the sections; offsets count from the block's start.
  std::size_t sectionPos = sectionTablePos + 4 * sections.size();
  for (const Section& section : sections) {
    AppendU32(out, static_cast<uint32_t>(sectionPos));
    sectionPos += 8 + section.Body.size();
  }
  for (const Section& section : sections) {
    const Bytes bytes = SectionBytes(section);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  StoreLittleEndian(std::span(out).subspan(0, 4), Size32(out.size()));
  StoreLittleEndian(std::span(out).subspan(4, 4), Size32(out.size()));
  return out;
}

// The records of a block's neighbour lists.
uint32_t NeighbourTotal(const Block& block) {
  uint32_t total = 0;
  for (const Section& section : block.ExtraSections) {
    if (section.Type == kNeighbourSection) total += section.RecordCount;
  }
  return total;
}

// The superblock of these composed blocks, its header (its size, the block
// count, a 0) and offsets first.
Bytes SuperblockBytes(const std::vector<Bytes>& blocks) {
  Bytes out;
  AppendU32(out, 0);  // the superblock's size, known at the end
  AppendU32(out, static_cast<uint32_t>(blocks.size()));
  AppendU32(out, 0);
  std::size_t blockPos = 4 * (3 + blocks.size());
  for (const Bytes& block : blocks) {
    AppendU32(out, static_cast<uint32_t>(blockPos));
    blockPos += block.size();
  }
  for (const Bytes& block : blocks) out.insert(out.end(), block.begin(), block.end());
  StoreLittleEndian(std::span(out).subspan(0, 4), Size32(out.size()));
  return out;
}

}  // namespace

Section TextureSection(const std::vector<TextureRecord>& textures) {
  Section section{kTextureTableSection, Count(textures.size()), {}, {}};
  for (const TextureRecord& texture : textures) {
    AppendU16(section.Body, texture.TextureNumber);
    section.Body.push_back(0);
    section.Body.push_back(texture.Flags);
    PutZeros(section.Body, 3);
    section.Body.push_back(texture.Red);
    section.Body.push_back(texture.Green);
    section.Body.push_back(texture.Blue);
  }
  return section;
}

Section ShapeSection(const std::vector<ShapeRecord>& shapes, bool isNfs3) {
  Section section{kShapeSection, Count(shapes.size()), {}, {}};
  for (const ShapeRecord& shape : shapes) {
    const Bytes record = ShapeRecordBytes(shape, isNfs3);
    section.Body.insert(section.Body.end(), record.begin(), record.end());
  }
  return section;
}

Section ObjectSection(const std::vector<ObjectRecord>& objects, uint16_t type) {
  Section section{type, Count(objects.size()), {}, {}};
  for (const ObjectRecord& object : objects) {
    const Bytes record = ObjectRecordBytes(object);
    section.Body.insert(section.Body.end(), record.begin(), record.end());
    if (object.Kind == 1 || object.Kind == 4) section.Placements.push_back(object.At);
    for (const AnimationFrame& frame : object.Frames) section.Placements.push_back(frame.At);
  }
  return section;
}

Section OtherSection(uint16_t type, uint16_t recordCount, Bytes body) {
  return Section{type, recordCount, std::move(body), {}};
}

// The stored size includes these 8 header bytes, so an empty section says 8.
Bytes SectionBytes(const Section& section) {
  Bytes out;
  AppendU32(out, static_cast<uint32_t>(8 + section.Body.size()));
  AppendU16(out, section.Type);
  AppendU16(out, section.RecordCount);
  out.insert(out.end(), section.Body.begin(), section.Body.end());
  return out;
}

Bytes ComposeCol(const ColFile& col) {
  Bytes out;
  if (col.Head) {
    out.assign(col.Head->begin(), col.Head->end());
  } else {
    out.assign(kColTag.begin(), kColTag.end());
    AppendU32(out, kColVersion);
    AppendU32(out, 0);  // the file's size, known at the end
  }
  // The count ends at byte 16 with either head, as `Head` has the same 12 bytes. With four
  // sections the first offset is therefore 16, which is byte 32 of the file.
  AppendU32(out, static_cast<uint32_t>(col.Sections.size()));
  // Directory offsets count from byte 16.
  std::size_t sectionPos = 4 * col.Sections.size();
  for (const Section& section : col.Sections) {
    AppendU32(out, static_cast<uint32_t>(sectionPos));
    sectionPos += 8 + section.Body.size();
  }
  for (const Section& section : col.Sections) {
    const Bytes bytes = SectionBytes(section);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  // Only the composer's own head gets the size; a given `Head` stays as the caller wrote it.
  if (!col.Head) StoreLittleEndian(std::span(out).subspan(8, 4), Size32(out.size()));
  return out;
}

Bytes ComposeTrk(const Track& track) {
  std::vector<Bytes> superblocks;
  std::size_t largestBlock = 0;
  uint32_t largestNeighbourTotal = 0;
  for (const Superblock& superblock : track.Superblocks) {
    std::vector<Bytes> blocks;
    for (const Block& block : superblock.Blocks) {
      blocks.push_back(BlockBytes(block, track));
      largestBlock = std::max(largestBlock, blocks.back().size());
      largestNeighbourTotal = std::max(largestNeighbourTotal, NeighbourTotal(block));
    }
    superblocks.push_back(SuperblockBytes(blocks));
  }
  std::size_t largestSuperblock = 0;
  for (const Bytes& superblock : superblocks) {
    largestSuperblock = std::max(largestSuperblock, superblock.size());
  }

  Bytes out;
  if (track.Head) {
    out.assign(track.Head->begin(), track.Head->end());
  } else {
    out.assign(kTrkTag.begin(), kTrkTag.end());
    AppendU32(out, kTrkVersion);
    AppendU32(out, Size32(largestSuperblock));
    AppendU32(out, Size32(largestBlock));
    AppendU32(out, largestNeighbourTotal);
    AppendU32(out, largestNeighbourTotal + kBufferSizeAboveNeighbours);
  }
  AppendU32(out, static_cast<uint32_t>(superblocks.size()));
  AppendU32(out, static_cast<uint32_t>(track.RefPoints.size()));
  std::size_t superblockPos =
      out.size() + 4 * superblocks.size() + 12 * track.RefPoints.size() + track.HeadGap;
  for (const Bytes& superblock : superblocks) {
    AppendU32(out, static_cast<uint32_t>(superblockPos));
    superblockPos += superblock.size();
  }
  for (const Position& point : track.RefPoints) PutPosition(out, point);
  PutZeros(out, track.HeadGap);
  for (const Bytes& superblock : superblocks) out.insert(out.end(), superblock.begin(), superblock.end());
  return out;
}

Track OneSuperblockTrack(bool isNfs3, std::vector<Block> blocks) {
  Track track;
  track.IsNfs3 = isNfs3;
  // Has to come before the move below, which takes the blocks away and with them their number.
  track.RefPoints.resize(blocks.size());
  track.Superblocks = {Superblock{std::move(blocks)}};
  return track;
}

void PatchU16(Bytes& bytes, std::size_t at, uint16_t value) { Patch(bytes, at, value, 2); }

void PatchU32(Bytes& bytes, std::size_t at, uint32_t value) { Patch(bytes, at, value, 4); }

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in its failed state, so this one test covers both the open and
  // the write.
  if (!file) throw std::runtime_error("composer: cannot write " + path.string());
}

}  // namespace morvane::composer
