#include "composer/DemoTrack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>

namespace morvane::composer {
namespace {

// Texture records of the .COL table; each names the picture of its own
// number, except the chevron mirrored left to right (flags 16) and the
// fence, which names the picture after the balloon's.
enum DemoTexture : uint16_t {
  kAsphalt,
  kKerb,
  kGrass,
  kChevron,
  kGrey,
  kChequer,
  kBalloon,
  kChevronLeft,
  kFence
};
constexpr uint16_t kFencePicture = kBalloon + 1;

constexpr double kFixed = 65536.0;  // 16.16 positions
constexpr double kOffset = 256.0;   // vertex offsets in 1/256 unit

// A cross-section row's vertices in the order of the block's own vertices,
// which is that of the levels of detail: the low level uses the verges, the
// medium level the road's edges and the fence tops too, the high level
// also the kerbs. Each has its place across the road (units from the
// centre line) and its height above the ground there.
enum RowVertex : uint8_t {
  kVergeLeft,
  kVergeRight,
  kEdgeLeft,
  kEdgeRight,
  kFenceLeft,
  kFenceRight,
  kKerbLeft,
  kKerbRight
};
struct Station {
  double Across = 0;
  double Height = 0;
};
constexpr std::array<Station, kDemoRowVertices> kStations = {
    {{-16.0, 0}, {16.0, 0}, {-6.0, 0}, {6.0, 0}, {-16.0, 1.2}, {16.0, 1.2}, {-7.0, 0}, {7.0, 0}}};
constexpr uint16_t kLowVertices = 2;
constexpr uint16_t kMediumVertices = 6;

// A level's strips across the road, left to right: the row vertices between
// them and their pictures.
struct Strips {
  std::vector<uint8_t> Edges;
  std::vector<uint16_t> Pictures;
};
const Strips kHighStrips = {{kVergeLeft, kKerbLeft, kEdgeLeft, kEdgeRight, kKerbRight, kVergeRight},
                            {kGrass, kKerb, kAsphalt, kKerb, kGrass}};
const Strips kMediumStrips = {{kVergeLeft, kEdgeLeft, kEdgeRight, kVergeRight},
                              {kGrass, kAsphalt, kGrass}};
const Strips kLowStrips = {{kVergeLeft, kVergeRight}, {kAsphalt}};

struct Vec {
  double X = 0, Y = 0, Z = 0;
};
Vec operator+(Vec a, Vec b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
Vec operator-(Vec a, Vec b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
Vec operator*(double s, Vec a) { return {s * a.X, s * a.Y, s * a.Z}; }
double Dot(Vec a, Vec b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
Vec Unit(Vec a) { return (1.0 / std::sqrt(Dot(a, a))) * a; }

// The centre line at block k of the loop: a rounded, uneven oval (two long
// bends and two tighter ones) about 200 units across, with a hill of 10
// units over a third of the lap.
Vec CentreLine(int k) {
  const double t = 2.0 * std::numbers::pi * ((k % kDemoBlocks + kDemoBlocks) % kDemoBlocks) / kDemoBlocks;
  const double radius = 80.0 + 18.0 * std::cos(2.0 * t) + 8.0 * std::sin(3.0 * t);
  const double hill = std::pow(std::max(0.0, std::sin(t - 0.6)), 3.0) * 10.0;
  return {radius * std::cos(t), hill, radius * std::sin(t)};
}

// The block's way ahead, level, and its right hand (X right, Y up, Z ahead).
struct Frame {
  Vec Ahead;
  Vec Right;
  double Bank = 0;  // radians; the outside of a turn is raised
};

Frame FrameAt(int k) {
  const auto level = [](Vec v) { return Unit(Vec{v.X, 0, v.Z}); };
  const Vec in = level(CentreLine(k) - CentreLine(k - 1));
  const Vec out = level(CentreLine(k + 1) - CentreLine(k));
  const Vec ahead = level(CentreLine(k + 1) - CentreLine(k - 1));
  const Vec right{ahead.Z, 0, -ahead.X};
  // Turning right (towards +Right) lowers the right side.
  const double turn = Dot(out - in, right);
  return {ahead, right, std::clamp(-0.8 * turn, -0.2, 0.2)};
}

Position Fixed(Vec v) {
  return {static_cast<int32_t>(std::lround(v.X * kFixed)), static_cast<int32_t>(std::lround(v.Y * kFixed)),
          static_cast<int32_t>(std::lround(v.Z * kFixed))};
}

Vec Unfixed(Position p) { return {p.X / kFixed, p.Y / kFixed, p.Z / kFixed}; }

// A vertex offset must stay within 128 units of its reference point.
int16_t Offset(double units) {
  const long offset = std::lround(units * kOffset);
  if (offset < INT16_MIN || offset > INT16_MAX) {
    throw std::out_of_range("demo circuit: a vertex " + std::to_string(units) +
                            " units from its reference point does not fit a vertex offset");
  }
  return static_cast<int16_t>(offset);
}

VertexRecord OffsetRecord(Vec v) { return {Offset(v.X), Offset(v.Y), Offset(v.Z)}; }

// Block k's cross-section row, as offsets from its reference point.
std::vector<VertexRecord> Row(int k) {
  const Frame frame = FrameAt(k);
  const Vec centre = CentreLine(k);
  const Vec reference = Unfixed(Fixed(centre));
  std::vector<VertexRecord> row;
  for (const Station& station : kStations) {
    const double s = station.Across;
    const Vec at = centre + (s * std::cos(frame.Bank)) * frame.Right +
                   Vec{0, s * std::sin(frame.Bank) + station.Height, 0};
    row.push_back(OffsetRecord(at - reference));
  }
  return row;
}

// A quad with its corners in the order that shows a picture upright to
// someone facing its front: top right, top left, bottom left, bottom right
// (the default corners of texture flags 0).
PolygonRecord Quad(uint16_t texture, uint8_t topRight, uint8_t topLeft, uint8_t bottomLeft,
                   uint8_t bottomRight) {
  return {texture, {topRight, topLeft, bottomLeft, bottomRight}};
}

// Row vertex v of the far row (the next block's, the block's stick-to-next
// vertices) and of the near row (the block's own).
uint8_t Far(uint8_t v) { return v; }
uint8_t Near(uint8_t v) { return static_cast<uint8_t>(kDemoRowVertices + v); }

// A level's road, kerbs and verges: the far row is the picture's top, seen
// from above driving ahead.
std::vector<PolygonRecord> Ground(const Strips& strips) {
  std::vector<PolygonRecord> quads;
  for (std::size_t i = 0; i + 1 < strips.Edges.size(); ++i) {
    const uint8_t left = strips.Edges[i];
    const uint8_t right = strips.Edges[i + 1];
    quads.push_back(Quad(strips.Pictures[i], Far(right), Far(left), Near(left), Near(right)));
  }
  return quads;
}

// The fences along both verges, seen from the road, and from outside when
// `bothSides`. Facing the left fence from the road, the far row is on the
// right; facing the right one, the near row.
std::vector<PolygonRecord> Fences(bool bothSides) {
  std::vector<PolygonRecord> fences = {
      Quad(kFence, Far(kFenceLeft), Near(kFenceLeft), Near(kVergeLeft), Far(kVergeLeft)),
      Quad(kFence, Near(kFenceRight), Far(kFenceRight), Far(kVergeRight), Near(kVergeRight))};
  if (bothSides) {
    fences.push_back(
        Quad(kFence, Near(kFenceLeft), Far(kFenceLeft), Far(kVergeLeft), Near(kVergeLeft)));
    fences.push_back(
        Quad(kFence, Far(kFenceRight), Near(kFenceRight), Near(kVergeRight), Far(kVergeRight)));
  }
  return fences;
}

// A board on posts, its front facing the viewer whose right hand is
// `right`, showing `front`; its back and the posts are grey. Sizes and the
// posts' places across the board in units; vertices in 1/256 unit from the
// object's position.
ShapeRecord Board(Vec right, double width, double bottom, double top, uint16_t front,
                  const std::vector<double>& posts) {
  const Vec up{0, 1, 0};
  const auto at = [&](double across, double height) { return OffsetRecord(across * right + height * up); };
  ShapeRecord shape;
  const auto quad = [&](double left, double rightEdge, double low, double high, uint16_t texture) {
    const auto first = static_cast<uint8_t>(shape.Vertices.size());
    shape.Vertices.insert(shape.Vertices.end(),
                          {at(rightEdge, high), at(left, high), at(left, low), at(rightEdge, low)});
    const auto v = [first](int k) { return static_cast<uint8_t>(first + k); };
    shape.Polygons.push_back(Quad(texture, v(0), v(1), v(2), v(3)));
    shape.Polygons.push_back(Quad(kGrey, v(1), v(0), v(3), v(2)));  // the back
  };
  quad(-width / 2, width / 2, bottom, top, front);
  for (const double post : posts) quad(post - 0.15, post + 0.15, 0, bottom, kGrey);
  return shape;
}

// A chevron sign on the outside of every third block's turn, facing the
// traffic, or none on the gentler bends.
std::vector<Section> SignSections(int k, bool isNfs3) {
  const Frame frame = FrameAt(k);
  if (k % 3 != 0 || std::abs(frame.Bank) < 0.07) return {};
  const double outside = frame.Bank < 0 ? -1.0 : 1.0;  // a right turn has its outside on the left
  const Vec at = CentreLine(k) + (19.0 * outside) * frame.Right;
  const uint16_t chevron = frame.Bank < 0 ? kChevron : kChevronLeft;
  // Seen by the traffic coming towards it, the board's right is the road's right.
  const ShapeRecord board = Board(frame.Right, 4.0, 1.5, 4.0, chevron, {0.0});
  return {ShapeSection({board}, isNfs3), ObjectSection({ObjectRecord{1, 0, Fixed(at), {}, {}, {}}})};
}

// The block's levels of detail as the games store them: the high level with
// the kerbs and the fences seen from both sides, the medium level without
// kerbs and with the fences' inner sides, the low level one strip of road.
Block DemoBlock(int k, bool isNfs3) {
  Block block;
  block.Serial = static_cast<uint32_t>(k);
  block.NextRefVertices = Row((k + 1) % kDemoBlocks);
  block.OwnRefVertices = Row(k);
  block.LowVertexCount = kLowVertices;
  block.MediumVertexCount = kMediumVertices;
  block.PolyGroup1 = Ground(kLowStrips);
  block.PolyGroup2 = Ground(kMediumStrips);
  block.PolyGroup2Second = Fences(false);
  block.PolyGroup3 = Ground(kHighStrips);
  block.PolyGroup3Second = Fences(true);
  const std::size_t records = block.PolyGroup1.size() + block.PolyGroup2.size() +
                              block.PolyGroup2Second.size() + block.PolyGroup3.size() +
                              block.PolyGroup3Second.size();
  const std::size_t recordSize = isNfs3 ? 6 : 8;
  block.PolygonAreaPadding = static_cast<uint32_t>((4 - records * recordSize % 4) % 4);
  block.HighLevelSections = true;
  block.ExtraSections = SignSections(k, isNfs3);
  return block;
}

// A diamond of eight triangles, `size` units from its middle to each tip.
ShapeRecord Balloon(double size) {
  const auto at = [](double x, double y, double z) { return OffsetRecord({x, y, z}); };
  ShapeRecord shape;
  shape.Vertices = {at(0, size, 0), at(size, 0, 0),  at(0, 0, size),
                    at(-size, 0, 0), at(0, 0, -size), at(0, -size, 0)};
  for (uint8_t side = 0; side < 4; ++side) {
    const auto a = static_cast<uint8_t>(1 + side);
    const auto b = static_cast<uint8_t>(1 + (side + 1) % 4);
    shape.Polygons.push_back({kBalloon, {0, a, b, b}});
    shape.Polygons.push_back({kBalloon, {5, b, a, a}});
  }
  return shape;
}

AnimationFrame FrameAtPoint(Vec at) { return AnimationFrame{Fixed(at), 0, 0, 0, 1}; }

}  // namespace

Track DemoTrack(bool isNfs3) {
  Track track;
  track.IsNfs3 = isNfs3;
  for (int sb = 0; sb < kDemoSuperblocks; ++sb) {
    Superblock superblock;
    for (int b = 0; b < kDemoBlocksPerSuperblock; ++b) {
      const int k = sb * kDemoBlocksPerSuperblock + b;
      track.RefPoints.push_back(Fixed(CentreLine(k)));
      superblock.Blocks.push_back(DemoBlock(k, isNfs3));
    }
    track.Superblocks.push_back(std::move(superblock));
  }
  return track;
}

ColFile DemoCol(bool isNfs3) {
  std::vector<TextureRecord> textures = {
      {kAsphalt, 0, 90, 90, 95},   {kKerb, 0, 220, 120, 120},    {kGrass, 0, 60, 130, 50},
      {kChevron, 0, 220, 200, 60}, {kGrey, 0, 150, 150, 150},    {kChequer, 0, 128, 128, 128},
      {kBalloon, 0, 200, 80, 60},  {kChevron, 16, 220, 200, 60}, {kFencePicture, 0, 120, 120, 120}};
  // The start gantry: a chequered banner across the road at block 0.
  const Frame start = FrameAt(0);
  const ShapeRecord gantry = Board(start.Right, 20.0, 5.0, 7.0, kChequer, {-9.5, 9.5});
  const ObjectRecord gantryAt{1, 0, Fixed(CentreLine(0)), {}, {}, {}};
  // The balloon floats around the start, rising and sinking.
  std::vector<AnimationFrame> flight;
  for (int f = 0; f < 8; ++f) {
    const double angle = 2.0 * std::numbers::pi * f / 8;
    flight.push_back(FrameAtPoint(CentreLine(0) + Vec{30.0 * std::cos(angle), 18.0 + 4.0 * std::sin(2 * angle),
                                                      30.0 * std::sin(angle)}));
  }
  const ObjectRecord balloon{3, 1, {}, flight, {}, {}};
  return ColFile{{TextureSection(textures), ShapeSection({gantry, Balloon(3.0)}, isNfs3),
                  ObjectSection({gantryAt, balloon}), OtherSection(5, 0, Bytes(16, 0))}};
}

DemoFileNames DemoFiles(bool isNfs3) {
  if (isNfs3) return {"ZZZTR02.TRK", "ZTR02.COL", "ZTR020.PSH"};
  return {"TR02.TRK", "TR02.COL", "TR020.QFS"};
}

}  // namespace morvane::composer
