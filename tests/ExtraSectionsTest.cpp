#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/OpenInput.h"
#include "support/RecordingOutput.h"
#include "trk/BlockReader.h"
#include "trk/ExtraSections.h"
#include "trk/TrkHead.h"

namespace morvane {
namespace {

using composer::AnimationFrame;
using composer::Block;
using composer::Bytes;
using composer::ObjectRecord;
using composer::OtherSection;
using composer::Section;
using composer::ShapeRecord;
using composer::Superblock;
using composer::Track;
using testing::MessageOf;
using testing::OpenInput;
using Log = std::vector<std::string>;

// A shape of `count` vertices at (1, -2, 0) with one quad.
ShapeRecord Shape(std::size_t count) {
  ShapeRecord shape;
  shape.Vertices.assign(count, {256, -512, 0});
  shape.Polygons = {{0, {0, 1, 2, 3}}};
  return shape;
}

ObjectRecord PlacedAt(uint8_t shapeRef, int32_t x) { return ObjectRecord{1, shapeRef, {x, 0, 0}, {}, {}, {}}; }

ObjectRecord Animated(uint8_t shapeRef, std::vector<AnimationFrame> frames) {
  return ObjectRecord{3, shapeRef, {}, std::move(frames), {}, {}};
}

// One block with two vertices of its own, a triangle and the given sections.
Block WithSections(uint32_t serial, std::vector<Section> sections) {
  Block block;
  block.Serial = serial;
  block.OwnRefVertices = {{0, 0, 0}, {0, 0, 256}};
  block.PolyGroup3 = {{0, {0, 1, 1, 1}}};
  block.ExtraSections = std::move(sections);
  return block;
}

// Superblock 1 read up to block 1's section table.
void ReadFirstBlock(OpenInput& t) {
  ReadTrkHead(t.c);
  BeginSuperblock(t.c, 1);
  ReadBlock(t.c, 1, 1);
}

TEST(ReadExtraSections, SectionsReadOverConsumeWhatTheirTypeHolds) {
  struct Case {
    const char* name;
    std::vector<Section> sections;
    int32_t consumed;
  };
  const Case cases[] = {
      {"no sections", {}, 0},
      {"type 11 with 3 records", {OtherSection(composer::kType11Section, 3, Bytes(60, 0xAB))}, 4 + 8 + 60},
      {"type 2 reads only its header", {OtherSection(2, 5, Bytes(50, 0xAB))}, 4 + 8},
      {"unknown type reads only its header", {OtherSection(99, 1, Bytes(10, 0xAB))}, 4 + 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenInput t(composer::OneSuperblockTrack(false, {WithSections(0, c.sections), WithSections(1, {})}));
    ReadFirstBlock(t);
    const int32_t start = t.reader.FileOffset();
    ReadExtraSections(t.c, 1, 1);
    EXPECT_EQ(t.reader.FileOffset() - start, c.consumed);
    EXPECT_EQ(t.log.size(), 2u);
  }
}

TEST(ReadExtraSections, FirstSectionFollowsTheTableAndTheOthersTheirOffsets) {
  // Section 1's offset is nonsense and is not used; section 2 is found through
  // its offset past 30 bytes that section 1's records do not reach.
  const Block block = WithSections(
      0, {OtherSection(composer::kType11Section, 1, Bytes(50, 0xAB)),
          composer::ShapeSection({Shape(4)}, false)});
  Bytes bytes = composer::ComposeTrk(composer::OneSuperblockTrack(false, {block}));
  OpenInput probe(bytes, false);
  ReadFirstBlock(probe);
  composer::PatchU32(bytes, static_cast<std::size_t>(probe.reader.FileOffset()), 0xFFFFFF00);

  OpenInput t(bytes, false);
  ReadFirstBlock(t);
  ReadExtraSections(t.c, 1, 1);
  EXPECT_EQ(t.c.Model.SbVertexCount[1], 2 + 4);
  EXPECT_EQ(t.reader.BytesLeft(), 0);
}

TEST(ReadExtraSections, ShapesJoinTheSuperblockAfterTheBlockVertices) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    OpenInput t(composer::OneSuperblockTrack(isNfs3, {WithSections(0, {composer::ShapeSection({Shape(4), Shape(3)}, isNfs3)})}));
    t.c.Model.TextureFlags[1] = 3;
    ReadFirstBlock(t);
    ReadExtraSections(t.c, 1, 1);
    TrackModel& m = t.c.Model;
    EXPECT_EQ(m.SbVertexCount[1], 9);
    EXPECT_EQ(m.SbPolygonCount[1], 3);
    EXPECT_EQ(m.VertexTable[3].X, 1.0) << "no reference point for shape vertices";
    EXPECT_EQ(m.VertexTable[3].Y, -2.0);
    EXPECT_EQ(m.PolygonTable[2].Corners, (std::array<int32_t, 4>{3, 4, 5, 6}));
    EXPECT_EQ(m.PolygonTable[3].Corners, (std::array<int32_t, 4>{7, 8, 9, 10}));
    // Block shapes take the full rules: Flags 3 turns the corners.
    EXPECT_EQ(m.PolygonTable[2].CornerUV[0].U, 0);
    EXPECT_EQ(m.PolygonTable[2].CornerUV[0].V, 1);
  }
}

TEST(ReadExtraSections, ObjectsPlaceOnlyShapesOfTheirOwnBlock) {
  // Block 1: shapes, then objects on shape 2 and on a shape the section lacks.
  // Block 2: objects but no shapes; they find no shape of their block.
  const Block first = WithSections(0, {composer::ShapeSection({Shape(4), Shape(3)}, false),
                                       OtherSection(composer::kType11Section, 0, {}),
                                       composer::ObjectSection({PlacedAt(1, 65536), PlacedAt(2, 65536)}, 19)});
  const Block second = WithSections(1, {composer::ObjectSection({PlacedAt(0, 65536), Animated(1, {{}})}, 20)});
  OpenInput t(composer::OneSuperblockTrack(false, {first, second}));
  t.ConvertTrkToLwo();
  TrackModel& m = t.c.Model;
  ASSERT_EQ(m.SbVertexCount[1], 2 + 7 + 2);
  for (int32_t v = 3; v <= 6; ++v) EXPECT_EQ(m.VertexTable[v].X, 1.0) << v;
  for (int32_t v = 7; v <= 9; ++v) EXPECT_EQ(m.VertexTable[v].X, 2.0) << v;
  EXPECT_EQ(m.VertexTable[10].X, 0.0);
  EXPECT_EQ(m.VertexTable[11].X, 0.0);
  EXPECT_EQ(t.log, (Log{"Start to read .TRK File", "Parts=1", "Animated Object in Superblock 1, Block 2 :",
                        "X,Y,Z 1 = 0; 0; 0", "A,B,C 1 = 0; 0; 0 + V1 = 0", "Saving .LWO File Nr 1"}));
}

// The superblock's result keeps its shapes and objects with their blocks:
// shape extents in the superblock's numbering, and the shape each object
// placed, if any.
TEST(ReadExtraSections, SuperblockResultKeepsShapesAndObjectsByBlock) {
  const Block first = WithSections(0, {composer::ShapeSection({Shape(4), Shape(3)}, false),
                                       composer::ObjectSection({PlacedAt(1, 65536), PlacedAt(2, 65536)}, 19)});
  const Block second = WithSections(1, {composer::ObjectSection({Animated(0, {{}, {}})}, 20)});
  OpenInput t(composer::OneSuperblockTrack(false, {first, second}));
  testing::RecordingOutput recording;
  OutputSink* const outputs[] = {&recording};
  ConvertTrkFile(t.c, outputs);
  ASSERT_EQ(recording.Superblocks.size(), 1u);
  const SceneryRecord& scenery = recording.Superblocks[0].Scenery;
  ASSERT_EQ(scenery.ShapeSections.size(), 1u);
  const std::vector<ShapeExtent>& shapes = scenery.ShapeSections[0].Shapes;
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ((std::array{shapes[1].FirstVertex, shapes[1].VertexCount, shapes[1].FirstPolygon,
                        shapes[1].PolygonCount}),
            (std::array{7, 3, 3, 1}));
  ASSERT_EQ(scenery.Objects.size(), 3u);
  EXPECT_EQ(scenery.Objects[0].Block, 1);
  ASSERT_TRUE(scenery.Objects[0].Placed);
  EXPECT_EQ(scenery.Objects[0].Placed->ShapeIndex, 1);
  EXPECT_FALSE(scenery.Objects[1].Placed) << "the section has no shape 3";
  EXPECT_EQ(scenery.Objects[2].Block, 2);
  EXPECT_FALSE(scenery.Objects[2].Placed) << "block 2 has no shapes of its own";
  EXPECT_EQ(scenery.Objects[2].Frames.size(), 2u);
}

TEST(ReadExtraSections, AnimatedObjectsNameTheirSuperblockAndBlock) {
  Track track;
  track.RefPoints.resize(6);
  for (uint32_t sb = 0; sb < 5; ++sb) {
    std::vector<Block> blocks;
    if (sb < 4) blocks.push_back(WithSections(sb, {}));
    track.Superblocks.push_back(Superblock{blocks});
  }
  track.Superblocks[4].Blocks = {
      WithSections(4, {}),
      WithSections(5, {composer::ShapeSection({Shape(4)}, false),
                       composer::ObjectSection({Animated(0, {{{131072, -65536, 0}, 1, 2, 3, 4},
                                                             {{-98304, 98304, 65535}, 5, 6, 7, 8},
                                                             {{-65535, -65536, 0}, 9, 10, 11, 65535}})}, 7)})};
  OpenInput t(track);
  t.ConvertTrkToLwo();
  const Log tail(t.log.end() - 8, t.log.end());
  EXPECT_EQ(tail, (Log{"Animated Object in Superblock 5, Block 2 :", "X,Y,Z 1 = 2; -1; 0",
                       "A,B,C 1 = 1; 2; 3 + V1 = 4", "X,Y,Z 2 = -1; 1; 0", "A,B,C 2 = 5; 6; 7 + V2 = 8",
                       "X,Y,Z 3 = 0; -1; 0", "A,B,C 3 = 9; 10; 11 + V3 = 65535", "Saving .LWO File Nr 5"}));
}

TEST(ReadExtraSections, LastBlockMovesOnToTheNextSuperblock) {
  // Bytes after the last section of superblock 1 that no reader consumes.
  Track track;
  track.RefPoints.resize(2);
  track.Superblocks = {Superblock{{WithSections(0, {OtherSection(99, 0, Bytes(40, 0xAB))})}},
                       Superblock{{WithSections(1, {})}}};
  OpenInput t(track);
  ReadTrkHead(t.c);
  BeginSuperblock(t.c, 1);
  ReadBlock(t.c, 1, 1);
  ReadExtraSections(t.c, 1, 1);
  EXPECT_EQ(t.reader.FileOffset(), t.c.Model.SuperblockOffsets[2]);
}

TEST(ReadExtraSections, ErrorsNameTheBlockAndSection) {
  OpenInput tooMany(composer::OneSuperblockTrack(false, {WithSections(0, std::vector<Section>(21, OtherSection(99, 0, {})))}));
  ReadFirstBlock(tooMany);
  const std::string range = MessageOf<RangeError>([&] { ReadExtraSections(tooMany.c, 1, 1); });
  EXPECT_NE(range.find(", superblock 1, block 1, at byte "), std::string::npos) << range;
  EXPECT_NE(range.find("SectionOffsets: index 21 is outside its capacity of 20"), std::string::npos) << range;

  // Section 2's offset points back into section 1.
  Bytes bytes = composer::ComposeTrk(composer::OneSuperblockTrack(
      false, {WithSections(0, {OtherSection(2, 0, Bytes(8, 0)), OtherSection(2, 0, {})})}));
  OpenInput probe(bytes, false);
  ReadFirstBlock(probe);
  const int32_t table = probe.reader.FileOffset();
  composer::PatchU32(bytes, static_cast<std::size_t>(table + 4),
                     static_cast<uint32_t>(table - probe.c.Model.BlockStart));
  OpenInput t(bytes, false);
  ReadFirstBlock(t);
  const std::string corrupt = MessageOf<CorruptFileError>([&] { ReadExtraSections(t.c, 1, 1); });
  EXPECT_NE(corrupt.find(", superblock 1, block 1, section 1, at byte "), std::string::npos) << corrupt;
  EXPECT_NE(corrupt.find("the next section lies at byte " + std::to_string(table)), std::string::npos)
      << corrupt;
}

}  // namespace
}  // namespace morvane
