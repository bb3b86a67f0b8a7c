/*
 * Checks how a .TRK file's head, superblock offsets and superblock headers are read, on bytes that
 * the composer builds from a Track and that some tests patch afterwards. Most tests wrap the bytes
 * in an OpenInput, build TrkParts over it, which reads the head, and then call Read with
 * superblock numbers that count from 1. Those reads go in ascending order, because the input's
 * position only moves forward. The other tests convert the track to look at the log or the
 * finished mesh, or write the document back to show that gaps and tails survive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "col/ColDocument.h"
#include "col/ColTrack.h"
#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/OpenInput.h"
#include "support/RecordingOutput.h"
#include "support/TrkParts.h"
#include "trk/TrkDocument.h"

namespace morvane {
namespace {

using composer::Block;
using composer::Superblock;
using composer::Track;
using testing::MessageOf;
using testing::OpenInput;
using testing::TrkParts;

// Offsets take 4 bytes each, so superblock n's lies at 32 + 4 * (n - 1): byte 32 for the first,
// byte 36 for the second.
constexpr std::size_t kFirstSuperblockOffset = 32;  // byte of the first superblock offset in the head

// A block with one vertex and one polygon on it.
Block SmallBlock(uint32_t serial) {
  Block block;
  block.Serial = serial;
  // With the block's reference point at zero, 256 comes out as X = 1.0 in the mesh.
  block.OwnRefVertices = {{256, 0, 0}};
  // Corner numbers count from the block's own first vertex, so corner 0 becomes point 12 when 12
  // points lie before the block.
  block.PolyGroup3 = {{0, {0, 0, 0, 0}}};
  return block;
}

TEST(TrkHead, LogsTheCountAndFillsTheDirectory) {
  Track track;
  track.RefPoints = {{65536, 0, -131072}, {1, 2, 3}, {-5, 70000, 0}};
  track.Superblocks = {Superblock{}, Superblock{}, Superblock{}};
  // Six bytes, not a multiple of 4, so the first superblock starts off a word boundary and has to
  // be found by its offset.
  track.HeadGap = 6;
  const composer::Bytes bytes = composer::ComposeTrk(track);

  OpenInput converted(bytes, false);
  testing::ConvertTrk(converted, {});
  EXPECT_EQ(converted.log, (std::vector<std::string>{"Start to read .TRK File", "Parts=3"}));

  // A second input over the same bytes, because the conversion has already moved the first one's
  // position on.
  OpenInput t(bytes, false);
  const TrkParts parts(t);
  const TrkHeadPart& head = parts.reader.Head();
  EXPECT_EQ(head.SuperblockCount, 3);
  // The superblocks hold no blocks, so this count goes with the three reference points.
  EXPECT_EQ(head.BlockCount, 3);
  // Head of 32 bytes, 3 offsets, 3 points, the gap; empty superblocks of 3 words.
  const int32_t first = 32 + 3 * 4 + 3 * 12 + 6;
  // 32 + 12 + 36 + 6 gives 86, and each empty superblock takes 12 bytes, so the offsets are 86, 98
  // and 110.
  EXPECT_EQ(head.SuperblockOffsets, (std::vector<int32_t>{first, first + 12, first + 24}));
  ASSERT_EQ(head.RefPoints.size(), 3u);
  EXPECT_EQ(head.RefPoints[0], (FixedPosition{65536, 0, -131072}));
  EXPECT_EQ(head.RefPoints[2], (FixedPosition{-5, 70000, 0}));
  EXPECT_EQ(head.Rest, composer::Bytes(6, 0)) << "the gap before superblock 1 is kept";
  EXPECT_EQ(t.reader.FileOffset(), first);
  EXPECT_EQ(testing::TrkRoundTrip(bytes, false), bytes);
}

// Without a superblock offset nothing tells where the head ends, so reading stops after the
// points, at 32 + 12 = 44. The 4 gap bytes then belong to the document's tail instead of the
// head's Rest, and writing still gives them back.
TEST(TrkHead, HeadWithoutSuperblocksStopsAfterTheReferencePoints) {
  Track track;
  track.RefPoints = {{1, 1, 1}};
  track.HeadGap = 4;
  const composer::Bytes bytes = composer::ComposeTrk(track);

  OpenInput converted(bytes, false);
  testing::ConvertTrk(converted, {});
  EXPECT_EQ(converted.log.back(), "Parts=0");

  OpenInput t(bytes, false);
  const TrkParts parts(t);
  EXPECT_TRUE(parts.reader.Head().Rest.empty());
  EXPECT_EQ(t.reader.FileOffset(), 32 + 12);

  ForwardReader in("TR00.TRK", bytes);
  const TrkDocument document = ReadTrkDocument(in, false);
  EXPECT_EQ(document.Tail, composer::Bytes(4, 0)) << "the gap is the file's tail";
  EXPECT_EQ(WriteTrkDocument(document), bytes);
}

TEST(TrkHead, DirectoryBeyondItsCapacityIsARangeError) {
  // 8193 superblock offsets: the 8193rd fails before it is read.
  Track manySuperblocks;
  // The gap supplies the bytes of the 8193 offsets that the patched count promises. The failure is
  // therefore about capacity and not about the end of the file: the 8193rd offset would lie at 32
  // + 4 * 8192 = 32800, which the file still holds.
  manySuperblocks.HeadGap = 4 * 8193;
  composer::Bytes bytes = composer::ComposeTrk(manySuperblocks);
  composer::PatchU32(bytes, 24, 8193);
  OpenInput superblocks(bytes, false);
  EXPECT_NE(MessageOf<RangeError>([&] { TrkParts{superblocks}; })
                .find(", head, at byte 32800 (0x8020): SuperblockOffsets: index 8193 is outside its "
                      "capacity of 8192"),
            std::string::npos);

  Track manyBlocks;
  // No superblocks here, so the offsets pass and the table of reference points is the one that
  // overflows.
  manyBlocks.RefPoints.resize(8193);
  OpenInput blocks(manyBlocks);
  EXPECT_NE(MessageOf<RangeError>([&] { TrkParts{blocks}; }).find("BlockRefPoints: index 8193"),
            std::string::npos);
}

TEST(TrkSuperblock, ReadsThreeWordsAndOneOffsetPerBlock) {
  Track track;
  track.Superblocks = {Superblock{std::vector<Block>(8)}, Superblock{}, Superblock{std::vector<Block>(2)}};
  OpenInput t(track);
  TrkParts parts(t);
  const std::vector<int32_t>& offsets = parts.reader.Head().SuperblockOffsets;

  const SuperblockPart first = parts.Read(1);
  EXPECT_EQ(first.BlockCount(), 8);
  ASSERT_EQ(first.HeaderWords.size(), 11u);
  // Words 0 to 2 come before the offsets; words 3 to 10 are the offsets of the eight blocks.
  EXPECT_EQ(first.HeaderWords[3], 11 * 4) << "block 1 right after the 11 words";
  EXPECT_GT(first.HeaderWords[10], first.HeaderWords[9]);
  ASSERT_EQ(first.Blocks.size(), 8u);
  // The header word counts from the superblock's start, Blocks[0].Offset from the file's start: 44
  // becomes offsets[0] + 44.
  EXPECT_EQ(first.Blocks[0].Offset, offsets[0] + 11 * 4);
  EXPECT_TRUE(first.Blocks[0].Lead.empty());

  const SuperblockPart second = parts.Read(2);
  EXPECT_EQ(second.BlockCount(), 0);
  EXPECT_EQ(second.HeaderWords.size(), 3u);
  EXPECT_TRUE(second.Lead.empty()) << "superblock 1's blocks end where superblock 2 starts";
  // Checked before superblock 3 is read, since that read moves the position on.
  EXPECT_EQ(t.reader.FileOffset(), offsets[1] + 3 * 4);
  EXPECT_EQ(parts.Read(3).Blocks.size(), 2u);
}

// Nine blocks need 3 + 9 = 12 header words and the table holds 11, so eight blocks are the most a
// superblock can have.
TEST(TrkSuperblock, NineBlocksDoNotFitTheHeaderTable) {
  Track track;
  track.Superblocks = {Superblock{std::vector<Block>(9)}};
  OpenInput t(track);
  TrkParts parts(t);
  SuperblockPart part;
  // Calls the reader directly with a part of the test's own: Read returns its part, which an
  // exception would lose along with the words already read.
  const std::string message = MessageOf<RangeError>([&] { parts.reader.ReadSuperblock(1, 0, part); });
  EXPECT_NE(message.find(", superblock 1, at byte "), std::string::npos) << message;
  EXPECT_NE(message.find("SuperblockHeaders (words of one header): index 12"), std::string::npos);
  EXPECT_EQ(part.HeaderWords.size(), 11u) << "the words read before the failure";
}

// A .COL file whose shapes hold 12 vertices and 3 polygons, the second on
// texture record 9 with two equal corners, in `sectionCount` sections.
composer::Bytes ColWithShapes(int32_t sectionCount, bool shapes) {
  composer::ShapeRecord shape;
  shape.Vertices.resize(4);
  shape.Polygons = {{0, {0, 1, 2, 3}}};
  composer::ShapeRecord sameCorners = shape;
  // Number 8 comes out as texture record 9, and the repeated corner 2 makes the polygon a
  // triangle, which lets the test recognise it in the mesh.
  sameCorners.Polygons = {{8, {0, 1, 2, 2}}};
  composer::ColFile col;
  col.Sections.push_back(shapes ? composer::ShapeSection({shape, sameCorners, shape}, false)
                                : composer::OtherSection(99, 0, {}));
  // The first section counts too: for 3 sections the loop adds two.
  while (static_cast<int32_t>(col.Sections.size()) < sectionCount) {
    col.Sections.push_back(composer::OtherSection(99, 0, {}));
  }
  return composer::ComposeCol(col);
}

// Superblock sb starts with the .COL file's shapes or afresh; its one block
// adds a vertex and a polygon after them or in an empty superblock. Without
// a .COL shape section nothing sets superblock 1 up, so it starts afresh
// even with four sections.
TEST(TrkSuperblock, OnlySuperblock1WithFourColSectionsKeepsTheColGeometry) {
  struct Case {
    int32_t colSections;
    bool colShapes;
    int32_t sb;
    bool kept;
  };
  // Only the second case meets all the conditions; each of the others changes one of them, with 3
  // and 5 on either side of the required 4 sections.
  for (const Case& test : {Case{3, true, 1, false}, Case{4, true, 1, true}, Case{5, true, 1, false},
                           Case{4, true, 2, false}, Case{4, false, 1, false}}) {
    SCOPED_TRACE(std::to_string(test.colSections) + " sections, shapes " +
                 std::to_string(test.colShapes) + ", superblock " + std::to_string(test.sb));
    const composer::Bytes colBytes = ColWithShapes(test.colSections, test.colShapes);
    ForwardReader colInput("TR00.COL", colBytes);
    const ColTrack col = BuildColTrack(ReadColDocument(colInput, false), "TR00.COL", [](const std::string&) {});
    Track track;
    track.RefPoints = {{0, 0, 0}, {0, 0, 0}};
    track.Superblocks = {Superblock{{SmallBlock(0)}}, Superblock{{SmallBlock(1)}}};
    OpenInput t(track);
    testing::RecordingOutput recording;
    OutputSink* const outputs[] = {&recording};
    testing::ConvertTrk(t, outputs, col);

    ASSERT_EQ(recording.Superblocks.size(), 2u);
    const SuperblockMesh& mesh = recording.Superblocks[static_cast<std::size_t>(test.sb - 1)].Mesh;
    // Kept geometry gives 12 + 1 points and 3 + 1 polygons. Their texture numbers are 0 three
    // times and 8 once, hence two surfaces.
    ASSERT_EQ(mesh.Points.size(), test.kept ? 13u : 1u);
    ASSERT_EQ(mesh.Polygons.size(), test.kept ? 4u : 1u);
    ASSERT_EQ(mesh.Surfaces.size(), test.kept ? 2u : 1u);
    if (test.kept) {
      const MeshPolygon& sameCorners = mesh.Polygons[1];
      EXPECT_EQ(mesh.Surfaces[static_cast<std::size_t>(sameCorners.Surface)].TextureRecord, 9);
      EXPECT_EQ(sameCorners.CornerCount, 3);
    }
    // Points 0 to 11 are the .COL file's when they are kept, so the block's vertex is number 12,
    // and its polygon's corner 0 has to be shifted to match.
    const std::size_t vertex = test.kept ? 12 : 0;
    EXPECT_EQ(mesh.Points[vertex].X, 1.0);
    EXPECT_EQ(mesh.Polygons.back().Corners[0].Point, static_cast<int32_t>(vertex));
  }
}

// A block's extra sections lie after its section table; the next superblock's
// header is read at its own offset, not where the last block's polygons end.
// The bytes of the last block that no section reads are the superblock's tail.
TEST(TrkSuperblock, StartsAtTheSuperblockOffsetAfterTheExtraSections) {
  const composer::Section type11 = composer::OtherSection(composer::kType11Section, 1, composer::Bytes(20, 0xAB));
  const composer::Section unknown = composer::OtherSection(99, 0, composer::Bytes(12, 0xCD));
  struct Case {
    std::vector<composer::Section> sections;
    composer::Bytes tail;
  };
  // The two fill bytes differ, so a tail of 0xCD can only come from the type 99 section, and the
  // 0xAB bytes must have been read.
  for (const Case& test : {Case{{type11}, {}}, Case{{type11, unknown}, composer::Bytes(12, 0xCD)}}) {
    SCOPED_TRACE(test.sections.size());
    Track track;
    track.RefPoints = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    Block withSections = SmallBlock(0);
    withSections.ExtraSections = test.sections;
    track.Superblocks = {Superblock{{withSections}}, Superblock{{SmallBlock(1), SmallBlock(2)}}};
    const composer::Bytes bytes = composer::ComposeTrk(track);
    OpenInput t(bytes, false);
    TrkParts parts(t);
    EXPECT_EQ(parts.Read(1).Tail, test.tail);
    const SuperblockPart second = parts.Read(2);
    EXPECT_TRUE(second.Lead.empty());
    EXPECT_EQ(second.BlockCount(), 2);
    // Three words and two block offsets make a header of 5 words, 20 bytes.
    EXPECT_EQ(second.Blocks[0].Offset, parts.reader.Head().SuperblockOffsets[1] + 5 * 4);
    EXPECT_EQ(testing::TrkRoundTrip(bytes, false), bytes);
  }
}

TEST(TrkSuperblock, SuperblockStartingBehindThePositionIsCorrupt) {
  Track track;
  track.Superblocks = {Superblock{}, Superblock{}};
  composer::Bytes bytes = composer::ComposeTrk(track);
  const int32_t first = 32 + 2 * 4;
  composer::PatchU32(bytes, kFirstSuperblockOffset + 4, first + 4);  // inside superblock 1's header
  OpenInput t(bytes, false);
  TrkParts parts(t);
  // Moves the position from 40 to 52, past the 12-byte header. Without this read the patched
  // offset 44 would still lie ahead and superblock 2 would not be behind the position.
  parts.Read(1);
  EXPECT_EQ(MessageOf<CorruptFileError>([&] { parts.Read(2); }),
            t.path.string() +
                ", superblock 2, at byte 52 (0x34): the superblock header lies at byte 44 (0x2C), "
                "behind the bytes already read");
}

}  // namespace
}  // namespace morvane
