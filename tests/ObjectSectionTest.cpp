/*
 * Builds small .COL files in memory with the composer, reads them, and checks what object records
 * do to the shapes before them, to the log and to the stored scenery. In the files, shape vertices
 * count in 1/256 and object positions in 1/65536 of a unit. A placed object moves its shape by its
 * position, an animated one by the position of its first frame, and moves on the same shape add
 * up. One test writes a document back byte for byte, and the last two read damaged records.
 */
#include <gtest/gtest.h>

#include "col/ColDocument.h"
#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/OpenInput.h"
#include "support/ReadColFile.h"

namespace morvane {
namespace {

using composer::AnimationFrame;
using composer::Bytes;
using composer::ColFile;
using composer::ObjectRecord;
using composer::ShapeRecord;
using testing::ColFileRead;
using testing::OpenInput;
using Log = std::vector<std::string>;

// Expected once for each animated object, ahead of its frames.
constexpr const char* kColHeader = "Trajectory coordinates of global animated object in COL File:";

// Every vertex is read back as (1, -2, 0), since 256 / 256 = 1 and -512 / 256 = -2, so a test sees
// a move as the difference from that point.
ShapeRecord Shape(std::size_t vertexCount) {
  ShapeRecord shape;
  for (std::size_t v = 0; v < vertexCount; ++v) shape.Vertices.push_back({256, -512, 0});
  return shape;
}

ObjectRecord Placed(uint8_t kind, uint8_t shapeRef, composer::Position at,
                    std::optional<uint16_t> size = {}) {
  return ObjectRecord{kind, shapeRef, at, {}, size, {}};
}

// frameCount lets the written count disagree with the frames given, for instance 0 with one frame.
ObjectRecord Animated(uint8_t shapeRef, std::vector<AnimationFrame> frames,
                      std::optional<uint16_t> frameCount = {}) {
  return ObjectRecord{3, shapeRef, {}, std::move(frames), {}, frameCount};
}

// A .COL file with shapes of 4, 5 and 6 vertices at (1, -2, 0), the given
// objects and two unhandled sections: four sections, so that superblock 1
// starts with the placed shapes.
Bytes ColWithObjects(const std::vector<ObjectRecord>& objects, uint16_t type = 7) {
  return composer::ComposeCol(ColFile{{composer::ShapeSection({Shape(4), Shape(5), Shape(6)}, false),
                                       composer::ObjectSection(objects, type),
                                       composer::OtherSection(5, 0, {}),
                                       composer::OtherSection(5, 0, {})}});
}

// Exact comparison works because the expected coordinates are multiples of 1/65536, which a double
// holds without rounding.
void ExpectVertex(const Point3& vertex, double x, double y, double z) {
  EXPECT_EQ(vertex.X, x);
  EXPECT_EQ(vertex.Y, y);
  EXPECT_EQ(vertex.Z, z);
}

// Index 1 is the second section, where ColWithObjects puts the objects. The result refers into
// document, so it must not be kept longer than the document lives.
const ObjectSectionPart& Objects(const ColDocument& document, std::size_t section = 1) {
  return std::get<ObjectSectionPart>(document.Sections.at(section).Body);
}

TEST(ObjectSection, PlacedObjectsMoveTheVerticesOfTheirShape) {
  // Shape 2 (ShapeRef 1): vertices 5..9 of 15, i.e. count - 10 .. count - 6.
  OpenInput h(ColWithObjects({Placed(1, 1, {65536, 0, -131072}),
                              Placed(4, 1, {0, 32768, 0}),
                              Placed(1, 2, {-65536, 0, 0}, 24),
                              Placed(4, 0, {0, 0, 65536}, 26),
                              ObjectRecord{2, 0, {}, {}, {}, {}},
                              Placed(1, 0, {65536, 65536, 65536})}, 18),
              false, "TR00.COL");
  ColFileRead col;
  col.From(h);
  const std::vector<Point3>& v = col.Track.FirstSuperblock.Vertices;
  ASSERT_EQ(v.size(), 15u);
  // Two moves add up: (1, -2, 0) plus (0, 0, 1) from kind 4 and (1, 1, 1) from kind 1 gives (2,
  // -1, 2). The kind 2 record also names shape 0 but moves nothing.
  for (int i = 0; i < 4; ++i) ExpectVertex(v[i], 2.0, -1.0, 2.0);      // kind 4 and kind 1
  for (int i = 4; i < 9; ++i) ExpectVertex(v[i], 2.0, -1.5, -2.0);     // two objects on one shape
  for (int i = 9; i < 15; ++i) ExpectVertex(v[i], 0.0, -2.0, 0.0);
  EXPECT_TRUE(col.Document.Sections[1].After.empty()) << "the section ends where its records end";
  const std::vector<ObjectPart>& objects = Objects(col.Document).Objects;
  ASSERT_EQ(objects.size(), 6u);
  // A kind 1 record takes 16 bytes up to the end of its position and kind 4 has 4 more, so Size 24
  // leaves 24 - 16 = 8 bytes and Size 26 leaves 26 - 20 = 6.
  EXPECT_EQ((std::array{objects[2].Rest.size(), objects[3].Rest.size(), objects[0].Rest.size()}),
            (std::array<std::size_t, 3>{8, 6, 0}))
      << "bytes up to a record's Size beyond its position";
  EXPECT_TRUE(h.log.empty());
}

TEST(ObjectSection, AnimatedObjectsReportEveryFrame) {
  const std::vector<AnimationFrame> frames = {
      {{131072, -65536, 0}, 1, 2, 3, 4},
      {{-98304, 98304, 65535}, 0xFFFF, 0, 0xFFFF, 0xFFFF},
      {{-65535, -65536, 0}, 7, 8, 9, 10}};
  // The second object counts 0 frames but holds one, and that frame is still read and reported.
  OpenInput h(ColWithObjects({Animated(0, frames), Animated(2, {frames[1]}, 0),
                              Animated(1, {frames[2]}, 1), Placed(1, 1, {0, 0, 65536})}),
              false, "TR00.COL");
  ColFileRead col;
  col.From(h);
  // The log shows whole units cut towards zero: -98304 / 65536 = -1.5 becomes -1, and 65535
  // becomes 0. The moves checked below keep the fraction. A, B, C and V print as unsigned values,
  // so 0xFFFF is 65535.
  EXPECT_EQ(h.log, (Log{kColHeader,
                        "X,Y,Z 1 = 2; -1; 0",
                        "A,B,C 1 = 1; 2; 3 + V1 = 4",
                        "X,Y,Z 2 = -1; 1; 0",
                        "A,B,C 2 = 65535; 0; 65535 + V2 = 65535",
                        "X,Y,Z 3 = 0; -1; 0",
                        "A,B,C 3 = 7; 8; 9 + V3 = 10",
                        kColHeader,
                        "X,Y,Z 1 = -1; 1; 0",
                        "A,B,C 1 = 65535; 0; 65535 + V1 = 65535",
                        kColHeader,
                        "X,Y,Z 1 = 0; -1; 0",
                        "A,B,C 1 = 7; 8; 9 + V1 = 10"}));
  // Placed at the first frame: shape 1 by (2, -1, 0), shape 3 by (-1.5, 1.5, 65535/65536).
  const std::vector<Point3>& v = col.Track.FirstSuperblock.Vertices;
  ASSERT_EQ(v.size(), 15u);
  ExpectVertex(v[0], 3.0, -3.0, 0.0);
  ExpectVertex(v[14], -0.5, -0.5, 65535 / 65536.0);
  ExpectVertex(v[4], 1.0 - 65535 / 65536.0, -3.0, 1.0);  // animated, then placed
  EXPECT_TRUE(col.Document.Sections[1].After.empty());
}

// What the objects move is also kept as read, for outputs that show objects
// as objects: kind, shape, position, every frame, and the shape it placed.
TEST(ObjectSection, RecordsEveryObjectAsRead) {
  OpenInput h(ColWithObjects({Placed(4, 1, {65536, -2, 3}),
                              Animated(2, {{{131072, 0, 0}, 1, 2, 3, 4}, {{0, 65536, 0}, 5, 6, 7, 65535}}),
                              ObjectRecord{9, 0, {}, {}, {}, {}}, Placed(1, 3, {0, 0, 65536})}),
              false, "TR00.COL");
  ColFileRead col;
  col.From(h);
  const SceneryRecord& scenery = col.Track.FirstSuperblock.Scenery;
  ASSERT_EQ(scenery.ShapeSections.size(), 1u);
  ASSERT_EQ(scenery.Objects.size(), 4u);
  // ObjectRecord alone means the composer's type here, so the type that was read is written with
  // its namespace. An object that placed no shape gives -1.
  const auto summary = [](const morvane::ObjectRecord& object) {
    return std::array{object.Kind, object.ShapeRef, object.Block, object.Position.X, object.Position.Y,
                      object.Position.Z, object.Placed ? object.Placed->ShapeIndex : -1,
                      static_cast<int32_t>(object.Frames.size())};
  };
  EXPECT_EQ(summary(scenery.Objects[0]), (std::array{4, 1, 0, 65536, -2, 3, 1, 0}));
  EXPECT_EQ(summary(scenery.Objects[1]), (std::array{3, 2, 0, 131072, 0, 0, 2, 2}));
  EXPECT_EQ(summary(scenery.Objects[2]), (std::array{9, 0, 0, 0, 0, 0, -1, 0}));
  EXPECT_EQ(summary(scenery.Objects[3]), (std::array{1, 3, 0, 0, 0, 65536, -1, 0})) << "no shape 4";
  const morvane::AnimationFrame& last = scenery.Objects[1].Frames[1];
  EXPECT_EQ((std::array{last.At.X, last.At.Y, last.At.Z, last.A, last.B, last.C, last.V}),
            (std::array{0, 65536, 0, 5, 6, 7, 65535}));
}

// Every object record comes back as read in a file written from its
// document: bytes up to a placed record's Size, the kind 4 record's four
// extra bytes, the two bytes after an animation's frame count (also of an
// animation that counts no frame but holds one), and header-only kinds.
TEST(ObjectSection, DocumentWritesBackEveryObjectRecord) {
  Bytes bytes = ColWithObjects({Placed(1, 2, {-65536, 0, 0}, 24), Placed(4, 0, {0, 0, 65536}, 26),
                                Animated(2, {{{65536, 0, 0}, 1, 2, 3, 4}}, 0),
                                Animated(0, {{}, {{1, 2, 3}, 5, 6, 7, 8}}),
                                ObjectRecord{2, 1, {}, {}, {}, {}}});
  ForwardReader reader("TR00.COL", bytes);
  // The document is a temporary that ends with this statement, so the objects are copied out of it
  // and not bound by reference.
  const std::vector<ObjectPart> objects = Objects(ReadColDocument(reader, false)).Objects;
  ASSERT_EQ(objects.size(), 5u);
  // Writes the rising values 61, 62, 63 (hex) and on into the file at offsets taken from the
  // records just read, so that a lost, zeroed or moved byte shows when the file is written back.
  const auto mark = [&bytes](int32_t at, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
      bytes[static_cast<std::size_t>(at) + k] = static_cast<uint8_t>(0x61 + k);
    }
  };
  mark(objects[0].Offset + 16, 8);  // after the position, up to Size
  mark(objects[1].Offset + 16, 10);  // the extra bytes, then up to Size
  // After four header bytes come two for the frame count, so the unread pair starts at 6.
  mark(objects[2].Offset + 6, 2);
  mark(objects[3].Offset + 6, 2);
  EXPECT_EQ(testing::RewrittenCol(bytes, false), bytes);

  ForwardReader marked("TR00.COL", bytes);
  const std::vector<ObjectPart> read = Objects(ReadColDocument(marked, false)).Objects;
  EXPECT_EQ(read[1].Extra, (std::array<uint8_t, 4>{0x61, 0x62, 0x63, 0x64}));
  EXPECT_EQ(read[1].Rest.size(), 6u);
  EXPECT_EQ(read[2].FrameCount, 0);
  EXPECT_EQ(read[2].Frames.size(), 1u) << "the first frame is always there";
  EXPECT_EQ(read[3].Unread, (std::array<uint8_t, 2>{0x61, 0x62}));
}

TEST(ObjectSection, ObjectNamingNoShapeMovesNothingButIsReadAndReported) {
  // The shapes are numbered 0 to 2, so 3 is the first number past the end and 200 lies far beyond
  // it. The last object is valid and shows that reading goes on after them.
  OpenInput h(ColWithObjects({Placed(1, 3, {65536, 0, 0}), Animated(200, {{{65536, 0, 0}}}),
                              Placed(4, 2, {0, 65536, 0})}),
              false, "TR00.COL");
  ColFileRead col;
  col.From(h);
  const std::vector<Point3>& v = col.Track.FirstSuperblock.Vertices;
  ASSERT_EQ(v.size(), 15u);
  for (int i = 0; i < 9; ++i) ExpectVertex(v[i], 1.0, -2.0, 0.0);
  ExpectVertex(v[9], 1.0, -1.0, 0.0);
  // One header and two lines for the single frame of the animated object, even though it moves
  // nothing.
  EXPECT_EQ(h.log.size(), 3u);
}

TEST(ObjectSection, ObjectsBeforeAnyShapeSectionMoveNothing) {
  // ShapeRef 0 would fit the shape that follows, but a record only reaches shapes read before it.
  OpenInput h(composer::ComposeCol(ColFile{{composer::ObjectSection({Placed(1, 0, {65536, 0, 0})}),
                                            composer::ShapeSection({Shape(2)}, false),
                                            composer::OtherSection(5, 0, {}),
                                            composer::OtherSection(5, 0, {})}}),
              false, "TR00.COL");
  ColFileRead col;
  col.From(h);
  ASSERT_EQ(col.Track.FirstSuperblock.Vertices.size(), 2u);
  ExpectVertex(col.Track.FirstSuperblock.Vertices[0], 1.0, -2.0, 0.0);
}

// Each object keeps where its record lies: the .COL file's object sections
// count from 1 in file order (the first too, whose object comes before the
// shapes and is not kept), records from 1 in their section.
TEST(ObjectSection, ObjectsKeepTheirSectionAndRecordNumbers) {
  OpenInput h(composer::ComposeCol(ColFile{
                  {composer::ObjectSection({Placed(1, 0, {65536, 0, 0})}),
                   composer::ShapeSection({Shape(2)}, false),
                   composer::ObjectSection({Placed(1, 0, {}), Placed(4, 0, {}), Placed(1, 0, {})}, 18),
                   composer::OtherSection(5, 0, {})}}),
              false, "TR00.COL");
  ColFileRead col;
  col.From(h);
  std::vector<std::pair<int32_t, int32_t>> where;
  for (const morvane::ObjectRecord& object : col.Track.FirstSuperblock.Scenery.Objects)
    where.emplace_back(object.Section, object.Record);
  EXPECT_EQ(where, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {2, 2}, {2, 3}}));
}

TEST(ObjectSection, SizeBelowWhatTheKindHoldsIsACorruptFile) {
  // Each size is one byte short of what the kind holds: 16 bytes for kind 1, 20 for kind 4.
  for (const auto& [kind, size] : {std::pair<uint8_t, uint16_t>{1, 15}, {4, 19}}) {
    SCOPED_TRACE(kind);
    OpenInput h(ColWithObjects({Placed(kind, 0, {}, size)}), false, "TR00.COL");
    ColFileRead col;
    const std::string message = testing::MessageOf<CorruptFileError>([&] { col.From(h); });
    EXPECT_NE(message.find(", section 2, at byte "), std::string::npos) << message;
    EXPECT_NE(message.find("the end of the object record (its Size) lies at byte"), std::string::npos)
        << message;
  }
}

TEST(ObjectSection, FramesCutShortAreAShortRead) {
  Bytes bytes = ColWithObjects({Animated(0, {{}, {}, {}})});
  // The two empty sections take 8 bytes each and a frame takes 20, so 10 bytes of frame 3 remain.
  // The frame count still says 3, so the reader goes for that frame and runs short.
  bytes.resize(bytes.size() - 2 * 8 - 10);  // drop the last two sections and half of frame 3
  OpenInput h(bytes, false, "TR00.COL");
  ColFileRead col;
  EXPECT_NE(testing::MessageOf<InputOutputError>([&] { col.From(h); })
                .find("reading animation frame: need 20 bytes, 10 left"),
            std::string::npos);
  // One header and two lines for each of two frames make 5, so a frame is logged before a later
  // one can fail.
  EXPECT_EQ(h.log.size(), 5u) << "frames 1 and 2 were reported";
}

}  // namespace
}  // namespace morvane
