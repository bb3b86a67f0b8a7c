/*
 * Fills track and .COL structures with synthetic data of a chosen size; the shapes are rough and
 * random rather than drivable. One seeded generator passes by reference through the blocks in
 * serial order, so adding, dropping or reordering a draw changes all data drawn after it. The .COL
 * side uses no random numbers and does not depend on the track size.
 */
#include <random>

#include "composer/TrackComposer.h"

namespace morvane::composer {
namespace {

constexpr int kTextureRecords = 8192;

ShapeRecord Crate() {
  ShapeRecord shape;
  shape.Vertices = {{0, 0, 0}, {256, 0, 0}, {256, 256, 0}, {0, 256, 0},
                    {0, 0, 256}, {256, 0, 256}, {256, 256, 256}, {0, 256, 256}};
  // The last face repeats corner 7, which makes it a triangle among the quads.
  shape.Polygons = {{3, {0, 1, 2, 3}}, {4, {4, 5, 6, 7}}, {5, {0, 1, 5, 4}}, {6, {2, 3, 7, 7}}};
  return shape;
}

Block GeneratedBlock(uint32_t serial, int superblock, bool isNfs3, const TrackSize& size,
                     std::mt19937& random) {
  Block block;
  block.Serial = serial;
  std::uniform_int_distribution<int> offset(-4096, 4096);
  for (int v = 0; v < size.VerticesPerBlock; ++v) {
    // Braces evaluate left to right, so the draws are taken in X, Y, Z order. Dividing by 8 keeps
    // heights within -512 to 512.
    const VertexRecord vertex{static_cast<int16_t>(offset(random)), static_cast<int16_t>(offset(random) / 8),
                              static_cast<int16_t>(offset(random))};
    (v < size.VerticesPerBlock / 4 ? block.NextRefVertices : block.OwnRefVertices).push_back(vertex);
  }
  // Corners are stored in 8 bits, so vertices past the first 256 are never referenced.
  // VerticesPerBlock must be at least 1, or the range below is invalid.
  const int cornerLimit = std::min(size.VerticesPerBlock, 256);
  std::uniform_int_distribution<int> corner(0, cornerLimit - 1);
  std::uniform_int_distribution<int> texture(0, 63);
  // Number of the block's first polygon within the whole track: with 8 blocks of 48 polygons,
  // serial 9 in superblock 1 gives 384 + 48 = 432.
  const int first = superblock * size.BlocksPerSuperblock * size.PolygonsPerBlock +
                    static_cast<int>(serial % size.BlocksPerSuperblock) * size.PolygonsPerBlock;
  for (int p = 0; p < size.PolygonsPerBlock; ++p) {
    PolygonRecord polygon;
    polygon.Texture = static_cast<uint16_t>(size.DistinctTextures ? (first + p) % 65536 : texture(random));
    for (uint8_t& c : polygon.Corners) c = static_cast<uint8_t>(corner(random));
    if (p % 5 == 0) polygon.Corners[3] = polygon.Corners[2];  // some triangles
    block.PolyGroup3.push_back(polygon);
  }
  if (!size.DistinctTextures) {
    // Lower-detail copies that the reader skips.
    block.PolyGroup1.assign(block.PolyGroup3.begin(), block.PolyGroup3.begin() + size.PolygonsPerBlock / 4);
    block.PolyGroup2 = block.PolyGroup1;
  }
  if (size.ShapesAndObjects) {
    ObjectRecord placed{1, 0, {kFixedPointOne * 4, 0, kFixedPointOne * 2}, {}, {}, {}};
    const std::vector<AnimationFrame> frames = {{{0, kFixedPointOne, 0}, 1, 2, 3, 4},
                                                {{0, 2 * kFixedPointOne, 0}, 1, 2, 3, 4}};
    ObjectRecord animated{3, 1, {}, frames, {}, {}};
    block.ExtraSections = {ShapeSection({Crate(), Crate()}, isNfs3), ObjectSection({placed, animated}, 18)};
  }
  return block;
}

}  // namespace

Track GeneratedTrack(bool isNfs3, const TrackSize& size) {
  std::mt19937 random(12345);
  Track track;
  track.IsNfs3 = isNfs3;
  uint32_t serial = 0;
  for (int sb = 0; sb < size.Superblocks; ++sb) {
    Superblock superblock;
    for (int b = 0; b < size.BlocksPerSuperblock; ++b, ++serial) {
      // One reference point per block, pushed in serial order along a straight line in Z.
      track.RefPoints.push_back({0, 0, static_cast<int32_t>(serial) * 16 * kFixedPointOne});
      superblock.Blocks.push_back(GeneratedBlock(serial, sb, isNfs3, size, random));
    }
    track.Superblocks.push_back(std::move(superblock));
  }
  return track;
}

ColFile GeneratedCol(bool isNfs3) {
  std::vector<TextureRecord> textures;
  const uint8_t flags[] = {0, 9, 5, 3, 16, 68, 20, 64, 72, 18, 24, 66};
  for (int i = 0; i < kTextureRecords; ++i) {
    // Colours wrap at 256: record 1000 gets picture 0, flags 16 and colour 232, 77, 142.
    textures.push_back({static_cast<uint16_t>(i % 1000), flags[i % 12], static_cast<uint8_t>(i),
                        static_cast<uint8_t>(i / 3), static_cast<uint8_t>(i / 7)});
  }
  ObjectRecord placed{1, 0, {0, 0, kFixedPointOne * 10}, {}, {}, {}};
  return ColFile{{TextureSection(textures), ShapeSection({Crate()}, isNfs3), ObjectSection({placed}),
                  OtherSection(5, 0, {})}};
}

}  // namespace morvane::composer
