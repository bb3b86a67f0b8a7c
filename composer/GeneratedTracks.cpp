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

// `count` polygons on the block's first `vertices` vertices, numbered from
// `first` for distinct textures.
std::vector<PolygonRecord> RandomPolygons(int count, int vertices, int first, const TrackSize& size,
                                          std::mt19937& random) {
  std::uniform_int_distribution<int> corner(0, std::min(vertices, 256) - 1);
  std::uniform_int_distribution<int> texture(0, 63);
  std::vector<PolygonRecord> polygons;
  for (int p = 0; p < count; ++p) {
    PolygonRecord polygon;
    polygon.Texture =
        static_cast<uint16_t>(size.DistinctTextures ? (first + p) % 65536 : texture(random));
    for (uint8_t& c : polygon.Corners) c = static_cast<uint8_t>(corner(random));
    if (p % 5 == 0) polygon.Corners[3] = polygon.Corners[2];  // some triangles
    polygons.push_back(polygon);
  }
  return polygons;
}

// The levels of detail as the games store them: the high level on every
// vertex, its second group an eighth of its size; the medium level half
// the polygons on half the own vertices, the low level a quarter on a
// quarter.
void StoreLevels(Block& block, int first, const TrackSize& size, std::mt19937& random) {
  const auto next = static_cast<int>(block.NextRefVertices.size());
  const auto own = static_cast<int>(block.OwnRefVertices.size());
  block.LowVertexCount = static_cast<uint16_t>(own / 4);
  block.MediumVertexCount = static_cast<uint16_t>(own / 2);
  const int polygons = size.PolygonsPerBlock;
  block.PolyGroup1 = RandomPolygons(polygons / 4, next + own / 4, first, size, random);
  block.PolyGroup2 = RandomPolygons(polygons / 2, next + own / 2, first, size, random);
  block.PolyGroup2Second = RandomPolygons(polygons / 16, next + own / 2, first, size, random);
  block.PolyGroup3Second = RandomPolygons(polygons / 8, next + own, first, size, random);
  block.HighLevelSections = true;
}

Block GeneratedBlock(uint32_t serial, int superblock, bool isNfs3, const TrackSize& size,
                     std::mt19937& random) {
  Block block;
  block.Serial = serial;
  std::uniform_int_distribution<int> offset(-4096, 4096);
  for (int v = 0; v < size.VerticesPerBlock; ++v) {
    const VertexRecord vertex{static_cast<int16_t>(offset(random)), static_cast<int16_t>(offset(random) / 8),
                              static_cast<int16_t>(offset(random))};
    (v < size.VerticesPerBlock / 4 ? block.NextRefVertices : block.OwnRefVertices).push_back(vertex);
  }
  const int first = superblock * size.BlocksPerSuperblock * size.PolygonsPerBlock +
                    static_cast<int>(serial % size.BlocksPerSuperblock) * size.PolygonsPerBlock;
  block.PolyGroup3 =
      RandomPolygons(size.PolygonsPerBlock, size.VerticesPerBlock, first, size, random);
  if (size.StoredLevels) {
    StoreLevels(block, first, size, random);
  } else if (!size.DistinctTextures) {
    // Lower-detail copies that the reader skips.
    block.PolyGroup1.assign(block.PolyGroup3.begin(), block.PolyGroup3.begin() + size.PolygonsPerBlock / 4);
    block.PolyGroup2 = block.PolyGroup1;
  }
  if (size.StoredLevels) {
    // The section table on a multiple of 4, as in the games' files.
    const std::size_t records = block.PolyGroup1.size() + block.PolyGroup2.size() +
                                block.PolyGroup2Second.size() + block.PolyGroup3.size() +
                                block.PolyGroup3Second.size();
    const std::size_t area = static_cast<std::size_t>(size.VerticesPerBlock) * (isNfs3 ? 8 : 6) +
                             records * (isNfs3 ? 6 : 8);
    block.PolygonAreaPadding = static_cast<uint32_t>((4 - area % 4) % 4);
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
