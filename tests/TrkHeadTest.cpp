#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/OpenInput.h"
#include "trk/BlockReader.h"
#include "trk/TrkHead.h"

namespace morvane {
namespace {

using composer::Block;
using composer::Superblock;
using composer::Track;
using testing::MessageOf;
using testing::OpenInput;

constexpr std::size_t kFirstSuperblockOffset = 32;  // byte of SuperblockOffsets[1] in the head

// A block with one vertex and one polygon on it.
Block SmallBlock(uint32_t serial) {
  Block block;
  block.Serial = serial;
  block.OwnRefVertices = {{256, 0, 0}};
  block.PolyGroup3 = {{0, {0, 0, 0, 0}}};
  return block;
}

TEST(TrkHead, LogsTheCountAndFillsTheDirectory) {
  Track track;
  track.RefPoints = {{65536, 0, -131072}, {1, 2, 3}, {-5, 70000, 0}};
  track.Superblocks = {Superblock{}, Superblock{}, Superblock{}};
  track.HeadGap = 6;
  OpenInput t(track);
  t.c.Model.BlocksSoFar = 7;

  ReadTrkHead(t.c);

  EXPECT_EQ(t.log, (std::vector<std::string>{"Start to read .TRK File", "Parts=3"}));
  const TrackModel& model = t.c.Model;
  EXPECT_EQ(model.SuperblockCount, 3);
  EXPECT_EQ(model.BlockCount, 3);
  // Head of 32 bytes, 3 offsets, 3 points, the gap; empty superblocks of 3 words.
  const int32_t first = 32 + 3 * 4 + 3 * 12 + 6;
  EXPECT_EQ(model.SuperblockOffsets[1], first);
  EXPECT_EQ(model.SuperblockOffsets[2], first + 12);
  EXPECT_EQ(model.SuperblockOffsets[3], first + 24);
  EXPECT_EQ(model.BlockRefPoints[1].X, 65536.0);
  EXPECT_EQ(model.BlockRefPoints[1].Z, -131072.0);
  EXPECT_EQ(model.BlockRefPoints[3].X, -5.0);
  EXPECT_EQ(model.BlockRefPoints[3].Y, 70000.0);
  EXPECT_EQ(t.reader.FileOffset(), first) << "the gap before superblock 1 is skipped";
  EXPECT_EQ(model.BlocksSoFar, 0);
}

TEST(TrkHead, HeadWithoutSuperblocksStopsAfterTheReferencePoints) {
  Track track;
  track.RefPoints = {{1, 1, 1}};
  track.HeadGap = 4;
  OpenInput t(track);
  ReadTrkHead(t.c);
  EXPECT_EQ(t.log.back(), "Parts=0");
  EXPECT_EQ(t.reader.FileOffset(), 32 + 12);
}

TEST(TrkHead, DirectoryBeyondItsCapacityIsARangeError) {
  // 8193 superblock offsets: the 8193rd fails before it is read.
  Track manySuperblocks;
  manySuperblocks.HeadGap = 4 * 8193;
  composer::Bytes bytes = composer::ComposeTrk(manySuperblocks);
  composer::PatchU32(bytes, 24, 8193);
  OpenInput superblocks(bytes, false);
  EXPECT_NE(MessageOf<RangeError>([&] { ReadTrkHead(superblocks.c); })
                .find(", head, at byte 32800 (0x8020): SuperblockOffsets: index 8193 is outside its "
                      "capacity of 8192"),
            std::string::npos);

  Track manyBlocks;
  manyBlocks.RefPoints.resize(8193);
  OpenInput blocks(manyBlocks);
  EXPECT_NE(MessageOf<RangeError>([&] { ReadTrkHead(blocks.c); }).find("BlockRefPoints: index 8193"),
            std::string::npos);
}

TEST(BeginSuperblock, ReadsThreeWordsAndOneOffsetPerBlock) {
  Track track;
  track.Superblocks = {Superblock{std::vector<Block>(8)}, Superblock{}, Superblock{std::vector<Block>(2)}};
  OpenInput t(track);
  TrackModel& model = t.c.Model;
  ReadTrkHead(t.c);

  BeginSuperblock(t.c, 1);
  EXPECT_EQ(SuperblockBlockCount(model, 1), 8);
  EXPECT_EQ(SuperblockWord(model, 1, 4), 11 * 4) << "block 1 right after the 11 words";
  EXPECT_GT(SuperblockWord(model, 1, 11), SuperblockWord(model, 1, 10));
  EXPECT_EQ(t.reader.FileOffset(), model.SuperblockOffsets[1] + 11 * 4);
  EXPECT_EQ(model.BlocksSoFar, 8);

  // Superblock 1's blocks are passed over on the way to superblock 2.
  BeginSuperblock(t.c, 2);
  EXPECT_EQ(SuperblockBlockCount(model, 2), 0);
  EXPECT_EQ(t.reader.FileOffset(), model.SuperblockOffsets[2] + 3 * 4);
  BeginSuperblock(t.c, 3);
  EXPECT_EQ(model.BlocksSoFar, 10);
}

TEST(BeginSuperblock, NineBlocksDoNotFitTheHeaderTable) {
  Track track;
  track.Superblocks = {Superblock{std::vector<Block>(9)}};
  OpenInput t(track);
  ReadTrkHead(t.c);
  const std::string message = MessageOf<RangeError>([&] { BeginSuperblock(t.c, 1); });
  EXPECT_NE(message.find(", superblock 1, at byte "), std::string::npos) << message;
  EXPECT_NE(message.find("SuperblockHeaders (words of one header): index 12"), std::string::npos);
}

// Superblock sb starts with 12 vertices, 3 polygons and 2 textures already in
// its tables, as the .COL phase leaves them; its one block adds a vertex and a
// polygon after them or in a fresh superblock.
// Without a .COL shape section nothing set superblock 1 up, so it starts
// afresh even with four sections.
TEST(BeginSuperblock, OnlySuperblock1WithFourColSectionsKeepsTheColGeometry) {
  struct Case {
    int32_t colSections;
    bool colShapes;
    int32_t sb;
    bool kept;
  };
  for (const Case& test : {Case{3, true, 1, false}, Case{4, true, 1, true}, Case{5, true, 1, false},
                           Case{4, true, 2, false}, Case{4, false, 1, false}}) {
    SCOPED_TRACE(std::to_string(test.colSections) + " sections, shapes " +
                 std::to_string(test.colShapes) + ", superblock " + std::to_string(test.sb));
    Track track;
    track.RefPoints = {{0, 0, 0}, {0, 0, 0}};
    track.Superblocks = {Superblock{{SmallBlock(0)}}, Superblock{{SmallBlock(1)}}};
    OpenInput t(track);
    TrackModel& model = t.c.Model;
    model.ColSectionCount = test.colSections;
    model.ColShapesEntered = test.colShapes;
    ReadTrkHead(t.c);
    if (test.sb == 2) BeginSuperblock(t.c, 1);
    model.SbVertexCount[test.sb] = 12;
    model.NextPolygon = 4;
    model.NextTextureSlot = 3;
    model.SbPolygonCount[test.sb] = 3;
    model.SbTextureCount[test.sb] = 2;
    model.PolygonTable[2].Texture = 9;
    model.PolygonTable[2].SameCorner[5] = 1;
    model.SbTextureList[1] = 9;
    model.PolygonsFilled = 3;
    model.TextureSlotsFilled = 2;

    BeginSuperblock(t.c, test.sb);
    EXPECT_EQ(model.PolygonTable[2].Texture, test.kept ? 9 : 0);
    EXPECT_EQ(model.PolygonTable[2].SameCorner[5], test.kept ? 1 : 0);
    EXPECT_EQ(model.SbTextureList[1], test.kept ? 9 : 0);
    EXPECT_EQ(model.SbTextureCount[test.sb], test.kept ? 2 : 0);

    ReadBlock(t.c, test.sb, 1);
    EXPECT_EQ(model.SbVertexCount[test.sb], test.kept ? 13 : 1);
    EXPECT_EQ(model.SbPolygonCount[test.sb], test.kept ? 4 : 1);
    const int32_t vertex = test.kept ? 13 : 1;
    EXPECT_EQ(model.VertexTable[vertex].X, 1.0);
    EXPECT_EQ(model.PolygonTable[test.kept ? 4 : 1].Corners[0], vertex);
  }
}

// A block's extra sections lie after its section table; the next superblock's
// header is read at its own offset, not where the last block's polygons end.
TEST(BeginSuperblock, StartsAtTheSuperblockOffsetAfterUnreadExtraSections) {
  Track track;
  track.RefPoints = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  Block withSections = SmallBlock(0);
  withSections.ExtraSections = {composer::OtherSection(composer::kType11Section, 1, composer::Bytes(20, 0xAB))};
  track.Superblocks = {Superblock{{withSections}}, Superblock{{SmallBlock(1), SmallBlock(2)}}};
  OpenInput t(track);
  ReadTrkHead(t.c);
  BeginSuperblock(t.c, 1);
  ReadBlock(t.c, 1, 1);
  BeginSuperblock(t.c, 2);
  EXPECT_EQ(SuperblockBlockCount(t.c.Model, 2), 2);
  EXPECT_EQ(t.reader.FileOffset(), t.c.Model.SuperblockOffsets[2] + 5 * 4);
}

TEST(BeginSuperblock, SuperblockStartingBehindThePositionIsCorrupt) {
  Track track;
  track.Superblocks = {Superblock{}, Superblock{}};
  composer::Bytes bytes = composer::ComposeTrk(track);
  const int32_t first = 32 + 2 * 4;
  composer::PatchU32(bytes, kFirstSuperblockOffset + 4, first + 4);  // inside superblock 1's header
  OpenInput t(bytes, false);
  ReadTrkHead(t.c);
  BeginSuperblock(t.c, 1);
  EXPECT_EQ(MessageOf<CorruptFileError>([&] { BeginSuperblock(t.c, 2); }),
            t.path.string() +
                ", superblock 2, at byte 52 (0x34): the superblock header lies at byte 44 (0x2C), "
                "behind the bytes already read");
}

}  // namespace
}  // namespace morvane
