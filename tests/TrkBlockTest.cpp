/*
 * Composes small tracks in memory, opens them as input and checks how the blocks of a superblock
 * are read. The work has two steps: reading turns the bytes into a SuperblockPart with each
 * block's header, vertices and polygon records, and Enter turns that part into the superblock's
 * tables, whose numbering runs on from block to block. Several tests run for both Need for Speed
 * II and PlayStation, because record sizes and the division of the polygon area differ. Round
 * trips compare written bytes with the composed ones, so passed-over records and padding must
 * survive as well.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "model/SuperblockTables.h"
#include "model/TextureTable.h"
#include "support/MessageOf.h"
#include "support/OpenInput.h"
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

// Equal records that differ from other groups only by their texture index, which lets a test tell
// from the texture numbers alone which group a polygon came from.
std::vector<composer::PolygonRecord> Records(std::size_t count, uint16_t texture) {
  return std::vector<composer::PolygonRecord>(count, composer::PolygonRecord{texture, {0, 1, 2, 3}, 0xEEEE});
}

// Serial 70000 takes all four bytes of its field. The track lists one
// reference point, so the block's own vertices, placed from point 70001,
// stop the reading right after the header; the same block with serial 0
// reads whole.
TEST(TrkBlockHeader, DecodesTheFieldsAndFindsTheSectionTable) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    Block block;
    block.Serial = 70000;
    // The five counts differ in a way that shows up swapped fields: 3 and 2 vertices, then 1, 2
    // and 3 polygons. Together they make the 5 vertices and 6 polygon records used in the offsets
    // below.
    block.NextRefVertices.resize(3);
    block.OwnRefVertices.resize(2);
    block.PolyGroup1 = Records(1, 0);
    block.PolyGroup2 = Records(2, 0);
    block.PolyGroup3 = Records(3, 0);
    block.ExtraSections = {composer::OtherSection(composer::kType11Section, 0, {}),
                           composer::OtherSection(composer::kType11Section, 0, {})};
    const int32_t vertexSize = isNfs3 ? 8 : 6;
    const int32_t polygonSize = PolygonRecordSize(isNfs3);

    OpenInput t(composer::OneSuperblockTrack(isNfs3, {block}));
    TrkParts parts(t);
    SuperblockPart part;
    EXPECT_NE(MessageOf<RangeError>([&] { parts.reader.ReadSuperblock(1, 0, part); })
                  .find("BlockRefPoints: index 70001 is outside its capacity of 8192"),
              std::string::npos);
    // The block that failed stays in the part with its decoded header, so the fields can be
    // checked after the exception.
    ASSERT_EQ(part.Blocks.size(), 1u);
    const BlockPart& read = part.Blocks[0];
    const BlockHeader& header = read.Header;
    // With one block, the superblock's head is three words and one block offset, 16 bytes in all,
    // and the block follows directly.
    EXPECT_EQ(read.Offset, parts.reader.Head().SuperblockOffsets[0] + 4 * 4);
    EXPECT_TRUE(read.Lead.empty());
    EXPECT_EQ(header.SectionCount, 2);
    EXPECT_EQ(header.Serial, 70000);
    EXPECT_EQ(header.NextRefVertexCount, 3);
    EXPECT_EQ(header.OwnRefVertexCount, 2);
    EXPECT_EQ(header.PolyGroup1Count, 1);
    EXPECT_EQ(header.PolyGroup2Count, 2);
    EXPECT_EQ(header.PolyGroup3Count, 3);
    // SectionTableOffset is counted from kSectionTableBase bytes into the block, not from the
    // block's start. The table must come right after the 88-byte header, the 5 vertices and the 6
    // polygon records.
    EXPECT_EQ(read.Offset + kSectionTableBase + header.SectionTableOffset,
              read.Offset + 88 + 5 * vertexSize + 6 * polygonSize);

    // With serial 0 the track's single reference point serves both vertex groups, because the
    // point after the last one is the first again.
    block.Serial = 0;
    const composer::Bytes bytes = composer::ComposeTrk(composer::OneSuperblockTrack(isNfs3, {block}));
    OpenInput whole(bytes, isNfs3);
    const SuperblockPart wholePart = TrkParts(whole).Read(1);
    const BlockPart& wholeBlock = wholePart.Blocks[0];
    EXPECT_EQ(wholeBlock.Vertices.size(), 5u);
    // PolygonsAt is where the entered records begin. Both layouts give the same place: Need for
    // Speed II skips 1 + 2 records by count, and PlayStation skips 6 x 3 / 6 = 3.
    EXPECT_EQ(wholeBlock.PolygonsAt, wholeBlock.Offset + 88 + 5 * vertexSize + 3 * polygonSize)
        << "vertices, then groups 1 and 2";
    EXPECT_TRUE(wholeBlock.BeforeSectionTable.empty());
    EXPECT_EQ(wholeBlock.SectionOffsets.size(), 2u);
    EXPECT_EQ(testing::TrkRoundTrip(bytes, isNfs3), bytes);
  }
}

// Reference points (1/65536 units) 0: (1, 0, -2), 1: the origin, 2: (2, 1, 0).
// Block serial 0 places group 1 from point 1, serial 1 has only group 2, and
// serial 2, the last of the track, places group 1 from point 0.
TEST(TrkBlockVertices, PlacesBothGroupsFromTheirReferencePoints) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    Block first;
    first.Serial = 0;
    // Vertex coordinates are in 1/256 units, so 256 is 1 and -32768, the lowest 16-bit value, is
    // -128. Added to the origin, reference point 1, this gives the first expected vertex (1, -128,
    // 0).
    first.NextRefVertices = {{256, -32768, 0, 0xBEEF}};
    first.OwnRefVertices = {{0, 0, 0, 0xBEEF}};
    Block middle;
    middle.Serial = 1;
    middle.OwnRefVertices = {{512, 0, 0, 0xBEEF}, {0, 256, 0, 0xBEEF}, {0, 0, -256, 0xBEEF}};
    Block last;
    last.Serial = 2;
    last.NextRefVertices = {{0, 0, 0, 0xBEEF}, {256, 256, 256, 0xBEEF}};
    last.OwnRefVertices = {{0, 0, 0, 0xBEEF}};
    // PlayStation blocks need a group count to apportion their polygon area.
    for (Block* block : {&first, &middle, &last}) block->PolyGroup3 = Records(1, 0);
    Track track = composer::OneSuperblockTrack(isNfs3, {first, middle, last});
    // Reference points use 1/65536 units, 256 times finer than the vertices, so the two must be
    // brought to one scale before they are added.
    track.RefPoints = {{65536, 0, -131072}, {0, 0, 0}, {131072, 65536, 0}};
    OpenInput t(track);
    TrkParts parts(t);
    const SuperblockPart part = parts.Read(1);

    // 1-based reference points of groups 1 and 2; 0 for a group without vertices.
    const std::array<std::array<int32_t, 2>, 3> refPoints = {{{2, 1}, {0, 2}, {1, 3}}};
    ASSERT_EQ(part.Blocks.size(), 3u);
    for (std::size_t b = 0; b < 3; ++b) {
      EXPECT_EQ((std::array{part.Blocks[b].NextRefPoint, part.Blocks[b].OwnRefPoint}), refPoints[b])
          << "block " << b + 1;
    }
    // Within a block, the vertices placed from the next point come before those placed from its
    // own. Polygon corners count through the list in this order. For example, the second vertex of
    // serial 2 is (1, 0, -2) + (1, 1, 1) = (2, 1, -1).
    const std::vector<Point3> expected = {
        {1, -128, 0}, {1, 0, -2},           // serial 0: next point 1, own point 0
        {2, 0, 0},    {0, 1, 0}, {0, 0, -1},  // serial 1: own point 1 only
        {1, 0, -2},   {2, 1, -1},           // serial 2: wraps around to point 0
        {2, 1, 0},                          // serial 2: own point 2
    };
    const SuperblockTables tables = parts.Enter(part);
    ASSERT_EQ(tables.Vertices.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Point3& vertex = tables.Vertices[i];
      EXPECT_EQ(vertex.X, expected[i].X) << "vertex " << i + 1;
      EXPECT_EQ(vertex.Y, expected[i].Y) << "vertex " << i + 1;
      EXPECT_EQ(vertex.Z, expected[i].Z) << "vertex " << i + 1;
    }
  }
}

// Need for Speed II: groups 1 (10 records) and 2 (5) are passed over, the 20
// of group 3 entered, then whole records up to the section table as trailing
// records when more than 2 bytes are left.
TEST(TrkBlockPolygons, Nfs2EntersGroup3AndTheTrailingRecords) {
  struct Case {
    std::size_t trailing;
    uint32_t padding;
  };
  // The cases surround the 2-byte limit: two whole records with nothing left, exactly 2 bytes,
  // which are not searched for records, 7 bytes, which are too few for a record, and one record
  // followed by 5 bytes that stay over.
  for (const Case& test : {Case{2, 0}, Case{0, 2}, Case{0, 7}, Case{1, 5}}) {
    SCOPED_TRACE(std::to_string(test.trailing) + " trailing, " + std::to_string(test.padding) + " left");
    Block block;
    block.OwnRefVertices.resize(4);
    block.PolyGroup1 = Records(10, 50);
    block.PolyGroup2 = Records(5, 51);
    // Texture indices cycle through 0, 1, 2 and are entered one higher, so polygon 1 gets texture
    // 1 and polygon 20, with i = 19, gets 19 % 3 + 1 = 2. The trailing records use index 3 and
    // become 4.
    for (uint16_t i = 0; i < 20; ++i) block.PolyGroup3.push_back({static_cast<uint16_t>(i % 3), {0, 1, 2, 3}});
    block.Trailing = Records(test.trailing, 3);
    block.PolygonAreaPadding = test.padding;
    const composer::Bytes bytes = composer::ComposeTrk(composer::OneSuperblockTrack(false, {block}));
    OpenInput t(bytes, false);
    TrkParts parts(t);
    const SuperblockPart part = parts.Read(1);

    const BlockPart& read = part.Blocks[0];
    EXPECT_EQ(read.PassedPolygons.size(), 15u);
    EXPECT_EQ(read.Polygons.size(), 20u);
    EXPECT_EQ(read.TrailingPolygons.size(), test.trailing);
    EXPECT_EQ(read.BeforeSectionTable.size(), test.padding) << "the bytes left before the section table";
    const SuperblockTables tables = parts.Enter(part);
    const auto entered = 20 + test.trailing;
    ASSERT_EQ(tables.Polygons.size(), entered);
    for (std::size_t q = 1; q <= entered; ++q) {
      EXPECT_EQ(tables.Polygons[q - 1].Texture, q <= 20 ? static_cast<int32_t>(q - 1) % 3 + 1 : 4)
          << "polygon " << q;
    }
    // The list holds each texture once, and only for entered polygons. Indices 50 and 51 of the
    // passed-over groups would lengthen it if those records were entered by mistake.
    EXPECT_EQ(tables.TextureList.size(), test.trailing > 0 ? 4u : 3u);
    EXPECT_EQ(tables.Vertices.size(), 4u);
    EXPECT_EQ(testing::TrkRoundTrip(bytes, false), bytes);
  }
}

// PlayStation: of the n records up to the section table, n x (g1 + g2) /
// (g1 + g2 + g3) are passed over. The skipped records name texture record 9,
// the entered ones record 1.
TEST(TrkBlockPolygons, PlayStationPassesOverAShareByTheGroupCounts) {
  struct Case {
    std::size_t skipped;
    std::size_t entered;
    uint32_t padding;
    std::array<uint16_t, 3> counts;
  };
  const Case cases[] = {
      {20, 40, 0, {1, 1, 4}},  // a 360-byte area
      {20, 40, 5, {1, 1, 4}},  // 5 bytes left before the section table
      {0, 7, 0, {0, 0, 2}},
      // 40000 x 131070 needs more than 32 bits.
      {35555, 4445, 0, {65535, 65535, 16384}},
  };
  // The share is rounded down. For 60 records and counts 1, 1, 4 it is 60 x 2 / 6 = 20. For the
  // last case it is 40000 x 131070 / 147454 = 35555, with a remainder that is dropped.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.entered);
    Block block;
    block.OwnRefVertices.resize(4);
    block.PolyGroup1 = Records(test.skipped, 8);
    block.PolyGroup3 = Records(test.entered, 0);
    // These counts replace the real group sizes in the header, so the reader cannot find the split
    // by taking them as record counts. It has to divide the area in their proportion.
    block.PolyGroupCounts = test.counts;
    block.PolygonAreaPadding = test.padding;
    const composer::Bytes bytes = composer::ComposeTrk(composer::OneSuperblockTrack(true, {block}));
    OpenInput t(bytes, true);
    TrkParts parts(t);
    const SuperblockPart part = parts.Read(1);

    const BlockPart& read = part.Blocks[0];
    EXPECT_EQ(read.PassedPolygons.size(), test.skipped);
    EXPECT_EQ(read.Polygons.size(), test.entered);
    EXPECT_EQ(read.BeforeSectionTable.size(), test.padding);
    const SuperblockTables tables = parts.Enter(part);
    EXPECT_EQ(tables.Polygons.size(), test.entered);
    // Skipped records carry index 8, which would appear here as 9. A list of just 1 shows that the
    // split fell at the right record and not merely that the number of polygons is right.
    EXPECT_EQ(tables.TextureList, std::vector<int32_t>{1}) << "a record of the skipped share was entered";
    EXPECT_EQ(testing::TrkRoundTrip(bytes, true), bytes);
  }
}

// Block 2 follows 100 vertices of block 1, so its corner bytes 5, 6, 7, 7 name
// vertices 106, 107, 108, 108. Texture index 7 names record 8, whose Flags 68
// mirror u in group 3 but are unknown to the trailing rules.
TEST(TrkBlockPolygons, EntersCornersTextureAndFlagsFromTheBlocksBase) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    Block before;
    before.OwnRefVertices.resize(100);
    before.PolyGroup3 = Records(1, 0);
    Block block;
    block.Serial = 1;
    block.OwnRefVertices.resize(8);
    block.PolyGroup3 = {{7, {5, 6, 7, 7}}};
    // Trailing records exist only in the Need for Speed II layout, hence the different polygon
    // counts expected below.
    if (!isNfs3) block.Trailing = {{7, {5, 6, 7, 7}}};
    OpenInput t(composer::OneSuperblockTrack(isNfs3, {before, block}));
    TextureTable textures;
    // Texture index 7 is looked up as record 7 + 1 = 8, so the flags must be filled in there to
    // affect the polygons.
    textures.Fill(8, {0, 68, {}});
    TrkParts parts(t);
    const SuperblockTables tables = parts.Enter(parts.Read(1), textures);

    ASSERT_EQ(tables.Polygons.size(), isNfs3 ? 2u : 3u);
    const std::array<int32_t, 4> corners = {106, 107, 108, 108};
    // Entry 0 belongs to the block before. Corner byte 5 becomes 100 + 5 + 1 = 106: the vertices
    // entered earlier, plus one because numbering starts at 1.
    const Polygon& group3 = tables.Polygons[1];
    EXPECT_EQ(group3.Corners, corners);
    EXPECT_EQ(group3.Texture, 8);
    // The last flag is set because the third and fourth corners are both vertex 108. The trailing
    // polygon below has the same corners, yet its flags stay zero.
    EXPECT_EQ(group3.SameCorner, (std::array<int32_t, 6>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(group3.CornerUV[0].U, 0) << "mirrored u";
    if (!isNfs3) {
      const Polygon& trailing = tables.Polygons[2];
      EXPECT_EQ(trailing.Corners, corners);
      EXPECT_EQ(trailing.SameCorner, (std::array<int32_t, 6>{}));
      EXPECT_EQ(trailing.CornerUV[0].U, 1) << "default corners";
    }
  }
}

// Reads a little-endian word. The top byte is made unsigned before the shift because a byte is
// otherwise promoted to int, where a high bit moved up by 24 would land in the sign.
uint32_t U32At(const composer::Bytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// Byte positions of superblock sb and of its block b in a composed file.
std::size_t SuperblockAt(const composer::Bytes& bytes, int sb) {
  // The superblock offsets are 4-byte words starting at byte 32, so that of superblock 2 is at
  // byte 36.
  return U32At(bytes, 32 + 4 * static_cast<std::size_t>(sb - 1));
}

std::size_t BlockAt(const composer::Bytes& bytes, int sb, int b) {
  // Block offsets follow three words in the superblock's head and are counted from the
  // superblock's start. For block 2 the offset is therefore read 16 bytes in and added to the
  // superblock's position.
  const std::size_t superblock = SuperblockAt(bytes, sb);
  return superblock + U32At(bytes, superblock + 4 * static_cast<std::size_t>(b + 2));
}

// Each case breaks block 2 of superblock 2 of a track whose other blocks read
// well; every message names that block.
TEST(TrkBlock, ErrorsNameTheSuperblockAndBlock) {
  // A case can act at two moments: shape changes the block before the track is composed, and patch
  // changes the finished bytes, where offsets are already laid out.
  struct Case {
    const char* name;
    bool isNfs3;
    std::function<void(Block&)> shape;
    std::function<void(composer::Bytes&)> patch;
    std::type_index type;
    const char* says;
  };
  // A generic lambda, so the same do-nothing function fits both the shape and the patch member.
  const auto none = [](auto&) {};
  // In the overlap case the head of a superblock with three blocks takes 6 x 4 = 24 bytes. The
  // patched offset 64 therefore puts block 2 at 40 bytes into block 1, inside its 88-byte header.
  // In the case with counts 0, 0, 3 the header promises three records while only one is present.
  const Case cases[] = {
      {"group-1 vertices of a track without blocks", false,
       [](Block& block) { block.NextRefVertices.resize(1); }, none, typeid(DivisionError),
       "block 2 of superblock 2 has vertices placed from the next block's reference point, but the "
       "track's head lists no blocks (BlockCount 0)"},
      {"PlayStation block without group counts", true,
       [](Block& block) { block.PolyGroupCounts = std::array<uint16_t, 3>{0, 0, 0}; }, none,
       typeid(DivisionError),
       "block 2 of superblock 2 has no polygon groups (all three counts are 0)"},
      {"block starting inside the one before", false, none,
       [](composer::Bytes& bytes) {
         // Block 2's offset (word 5) points into block 1's header, 24 bytes in.
         composer::PatchU32(bytes, SuperblockAt(bytes, 2) + 4 * 4, 6 * 4 + 40);
       },
       typeid(CorruptFileError), "the block header lies at byte"},
      {"Need for Speed II groups running past the section table", false,
       [](Block& block) { block.PolyGroupCounts = std::array<uint16_t, 3>{0, 0, 3}; }, none,
       typeid(CorruptFileError), "the section table lies at byte"},
      {"PlayStation vertices running past the section table", true, none,
       [](composer::Bytes& bytes) { composer::PatchU32(bytes, BlockAt(bytes, 2, 2) + 64, 24); },
       typeid(CorruptFileError), "the section table lies at byte"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Block plain;
    plain.OwnRefVertices.resize(1);
    plain.PolyGroup3 = Records(1, 0);
    Block broken = plain;
    test.shape(broken);
    Track track;
    track.IsNfs3 = test.isNfs3;
    track.Superblocks = {Superblock{{plain}}, Superblock{{plain, broken, plain}}};
    // The case with group-1 vertices leaves the reference points empty, which makes the head's
    // BlockCount 0. The others need one point, so that they reach their own error.
    if (broken.NextRefVertices.empty()) track.RefPoints.resize(1);
    composer::Bytes bytes = composer::ComposeTrk(track);
    test.patch(bytes);
    OpenInput t(bytes, test.isNfs3);
    TrkParts parts(t);
    // Stands outside the try block, so a failure in superblock 1 fails the test instead of passing
    // for the expected error.
    parts.Read(1);
    SuperblockPart part;
    try {
      parts.reader.ReadSuperblock(2, 0, part);
      ADD_FAILURE() << "no error";
    } catch (const Error& error) {
      const std::string message = error.what();
      // Compares the exact class of the thrown object. The catch takes any Error, so a more
      // general or more derived class would otherwise go unnoticed.
      EXPECT_EQ(std::type_index(typeid(error)), test.type) << message;
      // Searching backwards from position 0 can only match at the very start, so the message must
      // begin with the file and the place.
      EXPECT_EQ(message.rfind(t.path.string() + ", superblock 2, block 2, at byte ", 0), 0u) << message;
      EXPECT_NE(message.find(test.says), std::string::npos) << message;
    }
    // The broken block counts as the second entry, and the third is never reached.
    EXPECT_EQ(part.Blocks.size(), 2u) << "block 1 read whole before the failure";
  }
}

TEST(TrkBlock, SuperblockHoldsAtMost8192VerticesAndPolygons) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    Block first;
    first.OwnRefVertices.resize(4096);
    first.PolyGroup3 = Records(1, 0);
    Block second = first;
    // 4096 + 4097 is 8193, one vertex too many for the superblock although neither block exceeds
    // the limit alone.
    second.OwnRefVertices.resize(4097);
    OpenInput vertices(composer::OneSuperblockTrack(isNfs3, {first, second}));
    TrkParts vertexParts(vertices);
    SuperblockPart part;
    // The vertex limit already applies while reading, before anything is entered into the tables.
    const std::string message =
        MessageOf<RangeError>([&] { vertexParts.reader.ReadSuperblock(1, 0, part); });
    EXPECT_NE(message.find(", superblock 1, block 2, at byte "), std::string::npos) << message;
    EXPECT_NE(message.find("VertexTable: index 8193 is outside its capacity of 8192"), std::string::npos);
    ASSERT_EQ(part.Blocks.size(), 2u);
    EXPECT_EQ(part.Blocks[0].Vertices.size(), 4096u);
    // The last of the 4097 vertices is refused, and those read before it remain in the part.
    EXPECT_EQ(part.Blocks[1].Vertices.size(), 4096u) << "the vertices that fit";

    // A single vertex in each block keeps the vertex limit out of the way, so that only the
    // polygons add up to 8193.
    first.OwnRefVertices.resize(1);
    first.PolyGroup3 = Records(4096, 0);
    second.OwnRefVertices.resize(1);
    second.PolyGroup3 = Records(4097, 0);
    OpenInput polygons(composer::OneSuperblockTrack(isNfs3, {first, second}));
    TrkParts polygonParts(polygons);
    // Unlike vertices, too many polygons do not stop the reading. The limit applies in Enter,
    // which must still name the block and byte position although the reader has moved on.
    const SuperblockPart read = polygonParts.Read(1);
    const std::string polygonMessage = MessageOf<RangeError>([&] { polygonParts.Enter(read); });
    EXPECT_NE(polygonMessage.find(", superblock 1, block 2, at byte "), std::string::npos) << polygonMessage;
    EXPECT_NE(polygonMessage.find("PolygonTable: index 8193 is outside its capacity of 8192"),
              std::string::npos)
        << polygonMessage;
  }
}

}  // namespace
}  // namespace morvane
