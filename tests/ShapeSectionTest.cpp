/*
 * Checks how shape sections pass from bytes into the tables of a superblock, and back into the
 * same bytes. Some tests compose a whole .COL file and read it with ColFileRead, which leaves the
 * shapes in the track's first superblock. Others parse a single section through ReadSection and
 * hand its parts to EnterShapeSection with fresh tables. Where the record layout matters, a test
 * runs once for each value of isNfs3, since vertices and polygons take 6 and 8 bytes in one layout
 * and 8 and 6 in the other.
 */
#include <gtest/gtest.h>

#include "col/EnterSections.h"
#include "col/SectionParts.h"
#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/OpenInput.h"
#include "support/ReadColFile.h"

namespace morvane {
namespace {

using composer::Bytes;
using composer::ColFile;
using composer::ShapeRecord;
using testing::ColFileRead;
using testing::OpenInput;

// The vertices start out value-initialised; a test overwrites those whose coordinates it checks.
// Polygon corners count from 0 within the shape.
ShapeRecord Shape(std::size_t vertexCount, std::vector<composer::PolygonRecord> polygons = {}) {
  ShapeRecord shape;
  shape.Vertices.resize(vertexCount);
  shape.Polygons = std::move(polygons);
  return shape;
}

// A .COL file of these sections and unhandled ones after them, four in all,
// so that superblock 1 starts with its shapes.
ColFile FourSections(std::vector<composer::Section> sections) {
  while (sections.size() < 4) sections.push_back(composer::OtherSection(5, 0, {}));
  // The padding sections go after the given ones, so those keep their order. A list of four or
  // more passes through as it is.
  return ColFile{std::move(sections)};
}

// One shape section read from its bytes as a .COL section.
struct ReadSection {
  ReadSection(const composer::Section& section, bool isNfs3)
      : bytes(composer::SectionBytes(section)), reader("TR00.COL", bytes) {
    ReadSectionPart(reader, isNfs3, false, part);
  }

  // std::get throws if the bytes were parsed as some other kind of section, so a wrong kind fails
  // the test here.
  const ShapeSectionPart& Shapes() const { return std::get<ShapeSectionPart>(part.Body); }

  // Members are initialised in the order they are declared, so the bytes must come before the
  // reader that is built from them.
  Bytes bytes;
  ForwardReader reader;
  SectionPart part;
};

TEST(ShapeSection, ShapesShareOneNumberingFromSuperblockOne) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    ShapeRecord first = Shape(4, {{1, {0, 1, 2, 3}}});
    // Coordinates are stored in units of 1/256: 256 becomes 1.0 and -512 becomes -2.0.
    first.Vertices[1] = {256, -512, 0};
    ShapeRecord second = Shape(3, {{0, {0, 1, 2, 2}}, {1, {2, 1, 0, 0}}});
    // The limits of a signed 16-bit value: -32768 becomes -128.0 and 32767 stays just below 128.
    second.Vertices[2] = {-32768, 32767, 1};
    OpenInput h(composer::ComposeCol(FourSections({composer::ShapeSection({first, second}, isNfs3)})),
                isNfs3, "TR00.COL");
    ColFileRead col;
    col.From(h);

    const SuperblockTables& t = col.Track.FirstSuperblock;
    ASSERT_EQ(t.Scenery.ShapeSections.size(), 1u);
    const std::vector<ShapeExtent>& shapes = t.Scenery.ShapeSections[0].Shapes;
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ((std::array{shapes[0].FirstVertex, shapes[0].VertexCount, shapes[0].FirstPolygon,
                          shapes[0].PolygonCount}),
              (std::array{1, 4, 1, 1}));
    // Numbering runs on from the first shape's 4 vertices and 1 polygon, so this shape starts at
    // vertex 5 and polygon 2.
    EXPECT_EQ((std::array{shapes[1].FirstVertex, shapes[1].VertexCount, shapes[1].FirstPolygon,
                          shapes[1].PolygonCount}),
              (std::array{5, 3, 2, 2}));
    ASSERT_EQ(t.Vertices.size(), 7u);
    ASSERT_EQ(t.Polygons.size(), 3u);
    EXPECT_EQ(t.TextureList.size(), 2u);
    EXPECT_EQ(t.Vertices[1].X, 1.0);
    EXPECT_EQ(t.Vertices[1].Y, -2.0);
    EXPECT_EQ(t.Vertices[1].Z, 0.0);
    EXPECT_EQ(t.Vertices[6].X, -128.0);
    EXPECT_EQ(t.Vertices[6].Y, 32767 / 256.0);
    EXPECT_EQ(t.Vertices[6].Z, 1 / 256.0);
    EXPECT_EQ(t.Polygons[0].Corners, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(t.Polygons[0].SameCorner, (std::array<int32_t, 6>{}));
    // Corners 0, 1, 2, 2 of the shape are shifted by its first vertex, 5, to 5, 6, 7, 7. The equal
    // pair is corners 3 and 4, which sets the last of the six flags.
    EXPECT_EQ(t.Polygons[1].Corners, (std::array<int32_t, 4>{5, 6, 7, 7}));
    EXPECT_EQ(t.Polygons[1].SameCorner, (std::array<int32_t, 6>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(t.Polygons[2].Corners, (std::array<int32_t, 4>{7, 6, 5, 5}));
    // Texture indices 1, 0, 1 in the file become records 2, 1, 2. The list keeps them in order of
    // first use, and the polygons' surfaces are 0-based positions in it: 0, 1, 0.
    EXPECT_EQ(t.TextureList, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ((std::array{t.Polygons[0].Surface, t.Polygons[1].Surface, t.Polygons[2].Surface}),
              (std::array{0, 1, 0}));
    EXPECT_TRUE(t.ShapesPlaceable);
  }
}

TEST(ShapeSection, ColShapesStartSuperblockOneOnlyInAFileOfFourSections) {
  for (const std::size_t others : {0u, 1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(others);
    ColFile file{{composer::ShapeSection({Shape(3)}, false)}};
    for (std::size_t k = 0; k < others; ++k) file.Sections.push_back(composer::OtherSection(5, 0, {}));
    OpenInput h(composer::ComposeCol(file), false, "TR00.COL");
    ColFileRead col;
    col.From(h);
    // The shape section itself counts, so three others make the four. Both fewer and more leave
    // superblock 1 without the shapes.
    EXPECT_EQ(col.Track.FirstSuperblock.Vertices.size(), others == 3 ? 3u : 0u);
  }
}

TEST(ShapeSection, RecordsAreReadToTheirSize) {
  // Need for Speed II: 8 + 2 x 6 + 8 bytes; PlayStation: 8 + 2 x 8 + 6.
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    ShapeRecord padded = Shape(2, {{0, {0, 1, 1, 0}}});
    padded.PaddingBytes = 6;
    const ShapeRecord empty = Shape(0);
    ShapeRecord emptyPadded = Shape(0);
    emptyPadded.PaddingBytes = 4;
    const ReadSection read(composer::ShapeSection({padded, empty, emptyPadded, Shape(1)}, isNfs3),
                           isNfs3);
    // Nothing is left over, so the parser stepped over the padding inside the records and found
    // each following record at its right place.
    EXPECT_EQ(read.reader.BytesLeft(), 0);
    const std::vector<ShapePart>& parts = read.Shapes().Shapes;
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ((std::array{parts[0].Rest.size(), parts[1].Rest.size(), parts[2].Rest.size(),
                          parts[3].Rest.size()}),
              (std::array<std::size_t, 4>{6, 0, 4, 0}));

    const std::string name = "TR00.COL";
    SuperblockTables tables;
    EnterShapeSection(read.Shapes(), {name, "section 1", 1, 0, isNfs3}, TexCoordRules::Full, {},
                      tables);
    EXPECT_EQ(tables.Vertices.size(), 3u);
    const std::vector<ShapeExtent>& shapes = tables.Scenery.ShapeSections.at(0).Shapes;
    ASSERT_EQ(shapes.size(), 4u);
    // Shapes without vertices keep their entry but use up no numbers: the fourth shape starts at 1
    // + 2 + 0 + 0 = 3.
    EXPECT_EQ(shapes[3].FirstVertex, 3);
    EXPECT_EQ(shapes[3].VertexCount, 1);

    Bytes written;
    AppendSectionPart(written, read.part, isNfs3);
    EXPECT_EQ(written, read.bytes);
  }
}

// A shape record whose Size reaches beyond its vertices and polygons keeps
// those bytes as they were, in a file written back from its document.
TEST(ShapeSection, BytesUpToTheRecordsSizeComeBackAsRead) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    // Nonzero values in the extra fields of polygon and vertex make a dropped field show up as a
    // changed byte in the layout that stores it.
    ShapeRecord padded = Shape(2, {{3, {0, 1, 1, 0}, 0x1234}});
    padded.Vertices[0] = {1, -2, 3, 0xBEEF};
    padded.PaddingBytes = 5;
    Bytes bytes = composer::ComposeCol(ColFile{{composer::ShapeSection({padded, Shape(1)}, isNfs3)}});
    // With a single section the first shape record starts at 16 + 4 + 8 = 28. Its own 8 bytes, two
    // vertices and one polygon follow, which puts the padding at 56, or at 58 when isNfs3 is set.
    const std::size_t padding = 16 + 4 + 8 + 8 + 2 * static_cast<std::size_t>(isNfs3 ? 8 : 6) +
                                (isNfs3 ? 6 : 8);
    // Rising values 0x50 to 0x54 reveal padding that is refilled, shortened or reordered when the
    // file is written back.
    for (std::size_t k = 0; k < 5; ++k) bytes[padding + k] = static_cast<uint8_t>(0x50 + k);
    EXPECT_EQ(testing::RewrittenCol(bytes, isNfs3), bytes);
  }
}

TEST(ShapeSection, FlagsThreeTurnsTrackShapesButNotColShapes) {
  const ReadSection read(composer::ShapeSection({Shape(4, {{0, {0, 1, 2, 3}}})}, false), false);
  TextureTable textures;
  // The polygon's texture index 0 refers to record 1, so the flags must be filled in there.
  textures.Fill(1, {0, 3, {}});
  const std::string name = "TR00.COL";
  // The Full coordinates are the Col ones moved on by one corner: each corner gets what its
  // successor has under Col, and the last gets the first's.
  const std::pair<TexCoordRules, std::array<TexCoord, 4>> cases[] = {
      {TexCoordRules::Col, {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}}},
      {TexCoordRules::Full, {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}}};
  for (const auto& [rules, expected] : cases) {
    SuperblockTables tables;
    EnterShapeSection(read.Shapes(), {name, "section 1", 1, 0, false}, rules, textures, tables);
    ASSERT_EQ(tables.Polygons.size(), 1u);
    EXPECT_EQ(tables.Polygons[0].CornerUV, expected) << static_cast<int>(rules);
  }
}

TEST(ShapeSection, EmptySectionStillStartsSuperblockOneAfresh) {
  OpenInput h(composer::ComposeCol(FourSections({composer::ShapeSection({Shape(3, {{0, {0, 1, 2, 0}}})}, false),
                                                 composer::ShapeSection({}, false)})),
              false, "TR00.COL");
  ColFileRead col;
  col.From(h);
  const SuperblockTables& t = col.Track.FirstSuperblock;
  // Two shape sections were read, yet one entry remains: the later, empty section replaced the
  // first one's shapes, vertices, polygons and textures.
  ASSERT_EQ(t.Scenery.ShapeSections.size(), 1u);
  EXPECT_TRUE(t.Scenery.ShapeSections[0].Shapes.empty());
  EXPECT_TRUE(t.Vertices.empty()) << "only the last shape section remains";
  EXPECT_TRUE(t.Polygons.empty());
  EXPECT_TRUE(t.TextureList.empty());
}

TEST(ShapeSection, SizeBelowTheRecordsContentsIsACorruptFile) {
  ShapeRecord shape = Shape(2);
  // One byte less than the contents. The record starts at byte 28, so its Size ends it at 47,
  // while reading its 20 bytes has already reached 48.
  shape.Size = 19;  // holds 8 + 12 bytes
  OpenInput h(composer::ComposeCol(ColFile{{composer::ShapeSection({shape}, false)}}), false, "TR00.COL");
  ColFileRead col;
  EXPECT_EQ(testing::MessageOf<CorruptFileError>([&] { col.From(h); }),
            h.path.string() +
                ", section 1, at byte 48 (0x30): the end of the shape record (its Size) lies at "
                "byte 47 (0x2F), behind the bytes already read");
}

TEST(ShapeSection, VerticesBeyondTheSuperblockCapacityAreARangeError) {
  // The first two shapes fill the 8192 places exactly, and the third shape's vertex is number
  // 8193. The offset lies just behind that vertex: 28 + 2 x (8 + 4096 x 6) + 8 + 6 = 49210. The
  // limit holds even though a file of one section adds no shapes to superblock 1.
  OpenInput h(composer::ComposeCol(ColFile{{composer::ShapeSection(
                  {Shape(4096), Shape(4096), Shape(1)}, false)}}),
              false, "TR00.COL");
  ColFileRead col;
  EXPECT_EQ(testing::MessageOf<RangeError>([&] { col.From(h); }),
            h.path.string() +
                ", section 1, at byte 49210 (0xC03A): VertexTable: index 8193 is outside its "
                "capacity of 8192");
}

}  // namespace
}  // namespace morvane
