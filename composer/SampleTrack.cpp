#include "composer/TrackComposer.h"

namespace morvane::composer {
namespace {

constexpr int kSuperblocks = 3;
constexpr int kBlocksPerSuperblock = 2;
constexpr int32_t kBlockLength = 20 * kFixedPointOne;  // reference points 20 units apart along Z
constexpr int16_t kHalfWidth = 6 * 256;        // road edges 6 units left and right

// Texture records: 0 plain, 1 turned once, 2 turned three times (kept plain in
// .COL shapes), 3 mirrored (plain as a trailing record), 4 and 5 for shapes.
std::vector<TextureRecord> SampleTextures() {
  return {{0, 0, 96, 96, 96},   {1, 9, 128, 64, 32},  {2, 3, 40, 160, 40},
          {3, 68, 200, 200, 0}, {10, 5, 255, 0, 0},  {11, 16, 0, 0, 255}};
}

// A box of four corners in the X-Y plane with one quad and one triangle.
ShapeRecord Panel(int16_t size, uint16_t texture) {
  ShapeRecord shape;
  shape.Vertices = {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}};
  shape.Polygons = {{texture, {0, 1, 2, 3}}, {static_cast<uint16_t>(texture + 1), {0, 1, 2, 2}}};
  return shape;
}

AnimationFrame Frame(int32_t x, int32_t y, int32_t z, uint16_t v) {
  return AnimationFrame{{x, y, z}, 0, 0, 0, v};
}

Block RoadBlock(uint32_t serial, bool isNfs3) {
  Block block;
  block.Serial = serial;
  block.NextRefVertices = {{static_cast<int16_t>(-kHalfWidth), 0, 0}, {kHalfWidth, 0, 0}};
  block.OwnRefVertices = {{static_cast<int16_t>(-kHalfWidth), 0, 0}, {kHalfWidth, 0, 0}};
  // Group 3: the road surface as a quad, and a triangle over it.
  block.PolyGroup3 = {{static_cast<uint16_t>(serial % 3), {2, 3, 1, 0}}, {1, {2, 3, 1, 1}}};
  // Groups 1 and 2 hold the same surface at lower detail.
  block.PolyGroup1 = {{0, {2, 3, 1, 0}}};
  block.PolyGroup2 = {{0, {2, 3, 1, 0}}};
  if (!isNfs3) block.Trailing = {{3, {2, 3, 1, 0}}};
  block.PolygonAreaPadding = 2;

  if (serial % kBlocksPerSuperblock == 0) {
    // A sign panel placed beside the road.
    block.ExtraSections = {ShapeSection({Panel(512, 4)}, isNfs3),
                           ObjectSection({ObjectRecord{
                               1, 0, {8 * kFixedPointOne, 0, 4 * kFixedPointOne}, {}, {}, {}}})};
  } else {
    // A panel that moves along three points, and a section read over.
    ObjectRecord moving{
        3,
        0,
        {},
        {Frame(-8 * kFixedPointOne, kFixedPointOne, 0, 1),
         Frame(-8 * kFixedPointOne, 2 * kFixedPointOne, 3 * kFixedPointOne / 2, 2),
         Frame(-8 * kFixedPointOne, 3 * kFixedPointOne, -3 * kFixedPointOne / 2, 3)},
        {},
        {}};
    block.ExtraSections = {ShapeSection({Panel(256, 4)}, isNfs3), ObjectSection({moving}, 18),
                           OtherSection(kType11Section, 2, Bytes(40, 0))};
  }
  return block;
}

}  // namespace

Track SampleTrack(bool isNfs3) {
  Track track;
  track.IsNfs3 = isNfs3;
  uint32_t serial = 0;
  for (int sb = 0; sb < kSuperblocks; ++sb) {
    Superblock superblock;
    for (int b = 0; b < kBlocksPerSuperblock; ++b, ++serial) {
      track.RefPoints.push_back({0, 0, static_cast<int32_t>(serial) * kBlockLength});
      superblock.Blocks.push_back(RoadBlock(serial, isNfs3));
    }
    track.Superblocks.push_back(superblock);
  }
  return track;
}

Track SampleTrackWithSharedShapes(bool isNfs3) {
  Track track = SampleTrack(isNfs3);
  for (Superblock& superblock : track.Superblocks) {
    Block& block = superblock.Blocks.front();
    // The sign panel on the right of the road and again, through a kind 4
    // record, further on at the left.
    block.ExtraSections.back() = ObjectSection(
        {ObjectRecord{1, 0, {8 * kFixedPointOne, 0, 4 * kFixedPointOne}, {}, {}, {}},
         ObjectRecord{4, 0, {-10 * kFixedPointOne, 0, 12 * kFixedPointOne}, {}, {}, {}}});
  }
  return track;
}

ColFile SampleCol(bool isNfs3) {
  ObjectRecord gate{1, 0, {0, 0, 10 * kFixedPointOne}, {}, {}, {}};
  ObjectRecord balloon{
      3,  1,
      {}, {Frame(0, 10 * kFixedPointOne, 0, 7), Frame(kFixedPointOne, 11 * kFixedPointOne, 0, 7)},
      {}, {}};
  return ColFile{{TextureSection(SampleTextures()),
                  ShapeSection({Panel(1024, 4), Panel(768, 2)}, isNfs3),
                  ObjectSection({gate, balloon}, 18),
                  OtherSection(5, 0, Bytes(16, 0))}};
}

}  // namespace morvane::composer
