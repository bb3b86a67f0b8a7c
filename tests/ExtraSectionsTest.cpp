/*
 * Builds small .TRK tracks in memory and checks how the sections behind a block's own data are
 * read, placed, logged and written back. A test describes blocks and sections with composer
 * records, ComposeTrk turns them into bytes, and OpenInput offers these to TrkParts or to a full
 * conversion. Read takes a superblock apart and has to come before Enter, which builds the vertex
 * and polygon tables from the result. The reader moves forward, so a second look at the same bytes
 * needs a new OpenInput. Round trips compare the rewritten bytes with the input, so bytes the
 * reader does not interpret must survive too.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/TrackComposer.h"
#include "lwo/LwoOutput.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/OpenInput.h"
#include "support/RecordingOutput.h"
#include "support/TrkParts.h"
#include "trk/TrkDocument.h"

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
using testing::TrkParts;
using Log = std::vector<std::string>;

// A shape of `count` vertices at (1, -2, 0) with one quad.
ShapeRecord Shape(std::size_t count) {
  ShapeRecord shape;
  // Vertices are stored in 1/256 units: 256 reads back as 1.0 and -512 as -2.0.
  shape.Vertices.assign(count, {256, -512, 0});
  // Corners count from 0 within the shape; reading shifts them to the superblock's numbering,
  // which counts from 1.
  shape.Polygons = {{0, {0, 1, 2, 3}}};
  return shape;
}

// Kind 1 holds one position in 16.16 fixed point, so x = 65536 moves a shape by 1.0. shapeRef
// counts from 0 within the block's shape section.
ObjectRecord PlacedAt(uint8_t shapeRef, int32_t x) { return ObjectRecord{1, shapeRef, {x, 0, 0}, {}, {}, {}}; }

// Kind 3 has no single position; its places come from the frames, so the position stays empty.
ObjectRecord Animated(uint8_t shapeRef, std::vector<AnimationFrame> frames) {
  return ObjectRecord{3, shapeRef, {}, std::move(frames), {}, {}};
}

// One block with two vertices of its own, a triangle and the given sections.
Block WithSections(uint32_t serial, std::vector<Section> sections) {
  Block block;
  block.Serial = serial;
  // Both vertices have X = 0, while shape vertices start at X = 1.0, so the placement tests can
  // tell from X whose vertex they see.
  block.OwnRefVertices = {{0, 0, 0}, {0, 0, 256}};
  block.PolyGroup3 = {{0, {0, 1, 1, 1}}};
  block.ExtraSections = std::move(sections);
  return block;
}

// Where a block has its section table.
int32_t SectionTablePos(const BlockPart& block) {
  // The header's offset is relative to a fixed base inside the block; adding the block's own
  // offset gives an absolute position that can be patched in the file's bytes.
  return block.Offset + kSectionTableBase + block.Header.SectionTableOffset;
}

// What a section holds is read with it; of a section whose type is not read,
// only the header. The bytes it does not read lead to the next block.
TEST(TrkExtraSections, SectionsReadOverConsumeWhatTheirTypeHolds) {
  struct Case {
    const char* name;
    std::vector<Section> sections;
    // Bytes of the first block's section that are expected to turn up in the second block's Lead.
    std::size_t unread;
    std::size_t type11Bytes;  // the type-11 records kept, if any
  };
  // A type-11 record takes 20 bytes, so 3 records use up all 60 and leave nothing unread. Type 2
  // claims 5 records, yet its 50 bytes all stay unread.
  const Case cases[] = {
      {"no sections", {}, 0, 0},
      {"type 11 with 3 records", {OtherSection(composer::kType11Section, 3, Bytes(60, 0xAB))}, 0, 60},
      {"type 2 reads only its header", {OtherSection(2, 5, Bytes(50, 0xAB))}, 50, 0},
      {"unknown type reads only its header", {OtherSection(99, 1, Bytes(10, 0xAB))}, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The empty second block is needed to receive the unread bytes; behind a superblock's last
    // block they would go to its Tail instead.
    const Bytes bytes = composer::ComposeTrk(
        composer::OneSuperblockTrack(false, {WithSections(0, c.sections), WithSections(1, {})}));
    OpenInput t(bytes, false);
    TrkParts parts(t);
    const SuperblockPart part = parts.Read(1);
    ASSERT_EQ(part.Blocks.size(), 2u);
    const BlockPart& first = part.Blocks[0];
    ASSERT_EQ(first.Sections.size(), c.sections.size());
    if (c.type11Bytes > 0) {
      EXPECT_EQ(std::get<Type11Part>(first.Sections[0].Body).Records, Bytes(c.type11Bytes, 0xAB));
    } else if (!c.sections.empty()) {
      // An empty Body marks a section whose type is not read, as opposed to one that was read and
      // holds no records.
      EXPECT_TRUE(std::holds_alternative<std::monostate>(first.Sections[0].Body)) << "header only";
    }
    EXPECT_EQ(part.Blocks[1].Lead.size(), c.unread);
    parts.Enter(part);
    // Skipping over an unknown section type is silent; it leaves no line in the log.
    EXPECT_TRUE(t.log.empty());
    EXPECT_EQ(testing::TrkRoundTrip(bytes, false), bytes);
  }
}

TEST(TrkExtraSections, FirstSectionFollowsTheTableAndTheOthersTheirOffsets) {
  // Section 1's offset is nonsense and is not used; section 2 is found through
  // its offset past 30 bytes that section 1's records do not reach.
  const Block block = WithSections(
      0, {OtherSection(composer::kType11Section, 1, Bytes(50, 0xAB)),
          composer::ShapeSection({Shape(4)}, false)});
  Bytes bytes = composer::ComposeTrk(composer::OneSuperblockTrack(false, {block}));
  // A first read finds out where the section table lies. The patched bytes then need an input of
  // their own, because this one has already moved on.
  OpenInput probe(bytes, false);
  const SuperblockPart probed = TrkParts(probe).Read(1);
  // Entries are four bytes each, so the table's first four bytes are section 1's offset.
  composer::PatchU32(bytes, static_cast<std::size_t>(SectionTablePos(probed.Blocks[0])), 0xFFFFFF00);

  OpenInput t(bytes, false);
  TrkParts parts(t);
  const SuperblockPart part = parts.Read(1);
  // One record covers 20 of the 50 bytes; the other 30 are kept with section 1 instead of being
  // taken for section 2's header.
  EXPECT_EQ(part.Blocks[0].Sections[0].After, Bytes(30, 0xAB));
  // The four extra vertices show that section 2 was found and read as shapes.
  EXPECT_EQ(parts.Enter(part).Vertices.size(), 2u + 4u);
  EXPECT_EQ(t.reader.BytesLeft(), 0);
  EXPECT_EQ(testing::TrkRoundTrip(bytes, false), bytes);
}

TEST(TrkExtraSections, ShapesJoinTheSuperblockAfterTheBlockVertices) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    OpenInput t(composer::OneSuperblockTrack(isNfs3, {WithSections(0, {composer::ShapeSection({Shape(4), Shape(3)}, isNfs3)})}));
    TextureTable textures;
    // The 3 is the Flags value on which the corner checks at the end of this test depend.
    textures.Fill(1, {0, 3, {}});
    TrkParts parts(t);
    const SuperblockTables m = parts.Enter(parts.Read(1), textures);
    // The block's 2 vertices, then 4 and 3 of the shapes.
    ASSERT_EQ(m.Vertices.size(), 9u);
    ASSERT_EQ(m.Polygons.size(), 3u);
    EXPECT_EQ(m.Vertices[2].X, 1.0) << "no reference point for shape vertices";
    EXPECT_EQ(m.Vertices[2].Y, -2.0);
    // Corners count from 1 over the superblock: the block's vertices are 1 and 2, so shape 1
    // starts at 3.
    EXPECT_EQ(m.Polygons[1].Corners, (std::array<int32_t, 4>{3, 4, 5, 6}));
    // Shape 2 starts after 2 + 4 vertices, so its corner 0 becomes 7. Its corner 3 becomes 10 by
    // the same shift, although the shape has just three vertices.
    EXPECT_EQ(m.Polygons[2].Corners, (std::array<int32_t, 4>{7, 8, 9, 10}));
    // Block shapes take the full rules: Flags 3 turns the corners.
    EXPECT_EQ(m.Polygons[1].CornerUV[0].U, 0);
    EXPECT_EQ(m.Polygons[1].CornerUV[0].V, 1);
  }
}

TEST(TrkExtraSections, ObjectsPlaceOnlyShapesOfTheirOwnBlock) {
  // Block 1: shapes, then objects on shape 2 and on a shape the section lacks.
  // Block 2: objects but no shapes; they find no shape of their block.
  const Block first = WithSections(0, {composer::ShapeSection({Shape(4), Shape(3)}, false),
                                       OtherSection(composer::kType11Section, 0, {}),
                                       composer::ObjectSection({PlacedAt(1, 65536), PlacedAt(2, 65536)}, 19)});
  // If ownership were ignored, the first object here would move shape 1 of block 1 from X = 1.0 to
  // 2.0 and the check of points 3 to 6 would fail.
  const Block second = WithSections(1, {composer::ObjectSection({PlacedAt(0, 65536), Animated(1, {{}})}, 20)});
  OpenInput t(composer::OneSuperblockTrack(false, {first, second}));
  LwoOutput lwo(t.Log());
  testing::RecordingOutput recording;
  // Both sinks see the same conversion: the LWO output adds its saving line to the log, the
  // recording keeps the mesh for the checks.
  OutputSink* const outputs[] = {&lwo, &recording};
  testing::ConvertTrk(t, outputs);
  ASSERT_EQ(recording.Superblocks.size(), 1u);
  const std::vector<Point3>& points = recording.Superblocks[0].Mesh.Points;
  // Block 1's own vertices, its shapes' vertices, then block 2's own: blocks are appended whole,
  // one after the other.
  ASSERT_EQ(points.size(), 2u + 7u + 2u);
  // v counts from 1 like polygon corners. No object names shape 1, so it stays at 1.0, while shape
  // 2 moves by 65536 / 65536 to 2.0.
  for (std::size_t v = 3; v <= 6; ++v) EXPECT_EQ(points[v - 1].X, 1.0) << v;
  for (std::size_t v = 7; v <= 9; ++v) EXPECT_EQ(points[v - 1].X, 2.0) << v;
  EXPECT_EQ(points[9].X, 0.0);
  EXPECT_EQ(points[10].X, 0.0);
  // The frames of an animated object are logged even though it finds no shape to place.
  EXPECT_EQ(t.log, (Log{"Start to read .TRK File", "Parts=1", "Animated Object in Superblock 1, Block 2 :",
                        "X,Y,Z 1 = 0; 0; 0", "A,B,C 1 = 0; 0; 0 + V1 = 0", "Saving .LWO File Nr 1"}));
}

// The superblock's result keeps its shapes and objects with their blocks:
// shape extents in the superblock's numbering, and the shape each object
// placed, if any.
TEST(TrkExtraSections, SuperblockResultKeepsShapesAndObjectsByBlock) {
  const Block first = WithSections(0, {composer::ShapeSection({Shape(4), Shape(3)}, false),
                                       composer::ObjectSection({PlacedAt(1, 65536), PlacedAt(2, 65536)}, 19)});
  const Block second = WithSections(1, {composer::ObjectSection({Animated(0, {{}, {}})}, 20)});
  OpenInput t(composer::OneSuperblockTrack(false, {first, second}));
  testing::RecordingOutput recording;
  OutputSink* const outputs[] = {&recording};
  testing::ConvertTrk(t, outputs);
  ASSERT_EQ(recording.Superblocks.size(), 1u);
  const SceneryRecord& scenery = recording.Superblocks[0].Scenery;
  ASSERT_EQ(scenery.ShapeSections.size(), 1u);
  const std::vector<ShapeExtent>& shapes = scenery.ShapeSections[0].Shapes;
  ASSERT_EQ(shapes.size(), 2u);
  // First numbers count from 1: vertex 7 follows 2 block vertices and 4 of shape 1, and polygon 3
  // follows the block's triangle and shape 1's quad.
  EXPECT_EQ((std::array{shapes[1].FirstVertex, shapes[1].VertexCount, shapes[1].FirstPolygon,
                        shapes[1].PolygonCount}),
            (std::array{7, 3, 3, 1}));
  ASSERT_EQ(scenery.Objects.size(), 3u);
  EXPECT_EQ(scenery.Objects[0].Block, 1);
  // Has to stop the test on failure, since the next line looks inside Placed.
  ASSERT_TRUE(scenery.Objects[0].Placed);
  // ShapeIndex counts from 0, unlike the block number and the extents' first numbers, so 1 is the
  // second shape.
  EXPECT_EQ(scenery.Objects[0].Placed->ShapeIndex, 1);
  EXPECT_FALSE(scenery.Objects[1].Placed) << "the section has no shape 3";
  EXPECT_EQ(scenery.Objects[2].Block, 2);
  EXPECT_FALSE(scenery.Objects[2].Placed) << "block 2 has no shapes of its own";
  // An object that placed nothing still keeps its frames.
  EXPECT_EQ(scenery.Objects[2].Frames.size(), 2u);
}

TEST(TrkExtraSections, AnimatedObjectsNameTheirSuperblockAndBlock) {
  Track track;
  // One reference point for each of the six blocks, whose serials run from 0 to 5 across the
  // superblocks.
  track.RefPoints.resize(6);
  for (uint32_t sb = 0; sb < 5; ++sb) {
    std::vector<Block> blocks;
    // The fifth superblock stays empty here and gets its two blocks below.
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
  // The last superblock logs a heading, two lines for each of 3 frames and the saving line: 1 + 6
  // + 1 = 8.
  const Log tail(t.log.end() - 8, t.log.end());
  // Positions are cut to whole units toward zero: -98304 / 65536 = -1.5 prints as -1, and -65535
  // prints as 0, where rounding down would give -2 and -1. V is unsigned, so 65535 is not shown as
  // -1.
  EXPECT_EQ(tail, (Log{"Animated Object in Superblock 5, Block 2 :", "X,Y,Z 1 = 2; -1; 0",
                       "A,B,C 1 = 1; 2; 3 + V1 = 4", "X,Y,Z 2 = -1; 1; 0", "A,B,C 2 = 5; 6; 7 + V2 = 8",
                       "X,Y,Z 3 = 0; -1; 0", "A,B,C 3 = 9; 10; 11 + V3 = 65535", "Saving .LWO File Nr 5"}));
}

TEST(TrkExtraSections, LastBlockMovesOnToTheNextSuperblock) {
  // Bytes after the last section of superblock 1 that no reader consumes.
  Track track;
  track.RefPoints.resize(2);
  track.Superblocks = {Superblock{{WithSections(0, {OtherSection(99, 0, Bytes(40, 0xAB))})}},
                       Superblock{{WithSections(1, {})}}};
  const Bytes bytes = composer::ComposeTrk(track);
  OpenInput t(bytes, false);
  TrkParts parts(t);
  // With no further block to lead to, the 40 bytes belong to the superblock itself.
  EXPECT_EQ(parts.Read(1).Tail, Bytes(40, 0xAB));
  // Read must consume the Tail as well, so that the reader stands at the start of superblock 2 and
  // that one's Lead is empty.
  EXPECT_EQ(t.reader.FileOffset(), parts.reader.Head().SuperblockOffsets[1]);
  EXPECT_TRUE(parts.Read(2).Lead.empty());
  EXPECT_EQ(testing::TrkRoundTrip(bytes, false), bytes);
}

// Shape and object records whose Size reaches past their contents keep the
// bytes beyond them, and the shapes are placed as if those bytes were not
// there.
TEST(TrkExtraSections, RecordsLongerThanTheirContentsWriteBackAsRead) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    ShapeRecord padded = Shape(4);
    padded.PaddingBytes = 6;
    ObjectRecord longPlaced = PlacedAt(1, 65536);
    // A kind 1 record's contents take 16 bytes, so a Size of 24 leaves 8 in Rest.
    longPlaced.Size = 24;
    // A kind 4 record's contents take 20 bytes, so a Size of 28 leaves 8 as well. It moves shape 1
    // by 131072 / 65536 = 2.0.
    ObjectRecord longWithExtra{4, 0, {131072, 0, 0}, {}, 28, {}};
    const Block block = WithSections(0, {composer::ShapeSection({padded, Shape(3)}, isNfs3),
                                          composer::ObjectSection({longPlaced, longWithExtra}, 19)});
    const Bytes bytes = composer::ComposeTrk(composer::OneSuperblockTrack(isNfs3, {block}));
    OpenInput t(bytes, isNfs3);
    TrkParts parts(t);
    const SuperblockPart part = parts.Read(1);
    const auto& shapes = std::get<ShapeSectionPart>(part.Blocks[0].Sections[0].Body).Shapes;
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].Rest, Bytes(6, 0));
    EXPECT_TRUE(shapes[1].Rest.empty());
    const auto& objects = std::get<ObjectSectionPart>(part.Blocks[0].Sections[1].Body).Objects;
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].Rest, Bytes(8, 0));
    EXPECT_EQ(objects[1].Rest, Bytes(8, 0));
    const SuperblockTables tables = parts.Enter(part);
    ASSERT_EQ(tables.Vertices.size(), 2u + 7u);
    EXPECT_EQ(tables.Vertices[2].X, 3.0) << "shape 1 moved by the kind 4 record";
    // Index 6 is the first vertex of shape 2: 2 block vertices and 4 of shape 1 come before it,
    // with the padding not counted.
    EXPECT_EQ(tables.Vertices[6].X, 2.0) << "shape 2 moved by the kind 1 record";
    EXPECT_EQ(testing::TrkRoundTrip(bytes, isNfs3), bytes);
  }
}

TEST(TrkExtraSections, ErrorsNameTheBlockAndSection) {
  OpenInput tooMany(composer::OneSuperblockTrack(false, {WithSections(0, std::vector<Section>(21, OtherSection(99, 0, {})))}));
  const std::string range = MessageOf<RangeError>([&] { TrkParts(tooMany).Read(1); });
  // The place ends at the block: the section count is refused before any section is entered.
  EXPECT_NE(range.find(", superblock 1, block 1, at byte "), std::string::npos) << range;
  EXPECT_NE(range.find("SectionOffsets: index 21 is outside its capacity of 20"), std::string::npos) << range;

  // Section 2's offset points back into section 1.
  Bytes bytes = composer::ComposeTrk(composer::OneSuperblockTrack(
      false, {WithSections(0, {OtherSection(2, 0, Bytes(8, 0)), OtherSection(2, 0, {})})}));
  OpenInput probe(bytes, false);
  // Kept as a copy, because a reference into Blocks would dangle once the temporary superblock is
  // gone.
  const BlockPart probed = TrkParts(probe).Read(1).Blocks[0];
  const int32_t table = SectionTablePos(probed);
  // Section offsets count from the block's start. This sets section 2's entry to the table's own
  // position, which lies behind the bytes already read.
  composer::PatchU32(bytes, static_cast<std::size_t>(table + 4), static_cast<uint32_t>(table - probed.Offset));
  OpenInput t(bytes, false);
  TrkParts parts(t);
  const std::string corrupt = MessageOf<CorruptFileError>([&] { parts.Read(1); });
  // The place names section 1, since the reader is still there when it looks for the next one.
  EXPECT_NE(corrupt.find(", superblock 1, block 1, section 1, at byte "), std::string::npos) << corrupt;
  EXPECT_NE(corrupt.find("the next section lies at byte " + std::to_string(table)), std::string::npos)
      << corrupt;
}

}  // namespace
}  // namespace morvane
