#include <gtest/gtest.h>

#include "col/ColFile.h"
#include "col/ShapeSection.h"
#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/OpenInput.h"

namespace morvane {
namespace {

using composer::Bytes;
using composer::ColFile;
using composer::ShapeRecord;
using testing::OpenInput;

ShapeRecord Shape(std::size_t vertexCount, std::vector<composer::PolygonRecord> polygons = {}) {
  ShapeRecord shape;
  shape.Vertices.resize(vertexCount);
  shape.Polygons = std::move(polygons);
  return shape;
}

TEST(ShapeSection, ShapesShareOneNumberingFromSuperblockOne) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    ShapeRecord first = Shape(4, {{1, {0, 1, 2, 3}}});
    first.Vertices[1] = {256, -512, 0};
    ShapeRecord second = Shape(3, {{0, {0, 1, 2, 2}}, {1, {2, 1, 0, 0}}});
    second.Vertices[2] = {-32768, 32767, 1};
    OpenInput h(composer::ComposeCol(ColFile{{composer::ShapeSection({first, second}, isNfs3)}}),
                    isNfs3, "TR00.COL");
    // Left over from an earlier superblock: the .COL shapes start it afresh.
    h.c.Model.PolygonTable[1].SameCorner = {1, 1, 1, 1, 1, 1};
    h.c.Model.PolygonsFilled = 49;
    h.c.Model.NextPolygon = 50;
    ReadColFile(h.c);

    TrackModel& m = h.c.Model;
    EXPECT_TRUE(m.ColShapesEntered);
    ASSERT_EQ(m.SbScenery.ShapeSections.size(), 1u);
    const std::vector<ShapeExtent>& shapes = m.SbScenery.ShapeSections[0].Shapes;
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ((std::array{shapes[0].FirstVertex, shapes[0].VertexCount, shapes[0].FirstPolygon,
                          shapes[0].PolygonCount}),
              (std::array{1, 4, 1, 1}));
    EXPECT_EQ((std::array{shapes[1].FirstVertex, shapes[1].VertexCount, shapes[1].FirstPolygon,
                          shapes[1].PolygonCount}),
              (std::array{5, 3, 2, 2}));
    EXPECT_EQ(m.SbVertexCount[1], 7);
    EXPECT_EQ(m.SbPolygonCount[1], 3);
    EXPECT_EQ(m.SbTextureCount[1], 2);
    EXPECT_EQ(m.VertexTable[2].X, 1.0);
    EXPECT_EQ(m.VertexTable[2].Y, -2.0);
    EXPECT_EQ(m.VertexTable[2].Z, 0.0);
    EXPECT_EQ(m.VertexTable[7].X, -128.0);
    EXPECT_EQ(m.VertexTable[7].Y, 32767 / 256.0);
    EXPECT_EQ(m.VertexTable[7].Z, 1 / 256.0);
    EXPECT_EQ(m.PolygonTable[1].Corners, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(m.PolygonTable[1].SameCorner, (std::array<int32_t, 6>{}));
    EXPECT_EQ(m.PolygonTable[2].Corners, (std::array<int32_t, 4>{5, 6, 7, 7}));
    EXPECT_EQ(m.PolygonTable[2].SameCorner, (std::array<int32_t, 6>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(m.PolygonTable[3].Corners, (std::array<int32_t, 4>{7, 6, 5, 5}));
    EXPECT_EQ(m.SbTextureList[1], 2);
    EXPECT_EQ(m.SbTextureList[2], 1);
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
    const composer::Section section =
        composer::ShapeSection({padded, empty, emptyPadded, Shape(1)}, isNfs3);
    OpenInput h(composer::SectionBytes(section), isNfs3, "TR00.COL");
    h.reader.Read(8, "section header");
    ResetSuperblockTables(h.c.Model, 1);
    ReadShapeSection(h.c, 1, {0, composer::kShapeSection, 4}, TexCoordRules::Full);
    EXPECT_EQ(h.reader.BytesLeft(), 0);
    EXPECT_EQ(h.c.Model.SbVertexCount[1], 3);
    const std::vector<ShapeExtent>& shapes = h.c.Model.SbScenery.ShapeSections.at(0).Shapes;
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ(shapes[3].FirstVertex, 3);
    EXPECT_EQ(shapes[3].VertexCount, 1);
  }
}

TEST(ShapeSection, FlagsThreeTurnsTrackShapesButNotColShapes) {
  const composer::Section section = composer::ShapeSection({Shape(4, {{0, {0, 1, 2, 3}}})}, false);
  const std::pair<TexCoordRules, std::array<TexCoord, 4>> cases[] = {
      {TexCoordRules::Col, {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}}},
      {TexCoordRules::Full, {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}}};
  for (const auto& [rules, expected] : cases) {
    OpenInput h(composer::SectionBytes(section), false, "TR00.COL");
    const SectionHeader header = ReadSectionHeader(h.reader);
    h.c.Model.TextureFlags[1] = 3;
    ResetSuperblockTables(h.c.Model, 1);
    ReadShapeSection(h.c, 1, header, rules);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(h.c.Model.PolygonTable[1].CornerUV[k].U, expected[k].U);
      EXPECT_EQ(h.c.Model.PolygonTable[1].CornerUV[k].V, expected[k].V);
    }
  }
}

TEST(ShapeSection, EmptySectionStillStartsSuperblockOneAfresh) {
  OpenInput h(composer::ComposeCol(ColFile{{composer::ShapeSection({Shape(3)}, false),
                                                composer::ShapeSection({}, false)}}),
                  false, "TR00.COL");
  ReadColFile(h.c);
  ASSERT_EQ(h.c.Model.SbScenery.ShapeSections.size(), 1u);
  EXPECT_TRUE(h.c.Model.SbScenery.ShapeSections[0].Shapes.empty());
  EXPECT_EQ(h.c.Model.SbVertexCount[1], 0) << "only the last shape section remains";
  EXPECT_EQ(h.c.Model.NextPolygon, 1);
}

TEST(ShapeSection, SizeBelowTheRecordsContentsIsACorruptFile) {
  ShapeRecord shape = Shape(2);
  shape.Size = 19;  // holds 8 + 12 bytes
  OpenInput h(composer::ComposeCol(ColFile{{composer::ShapeSection({shape}, false)}}), false, "TR00.COL");
  EXPECT_EQ(testing::MessageOf<CorruptFileError>([&] { ReadColFile(h.c); }),
            h.path.string() +
                ", section 1, at byte 48 (0x30): the end of the shape record (its Size) lies at "
                "byte 47 (0x2F), behind the bytes already read");
}

TEST(ShapeSection, VerticesBeyondTheSuperblockCapacityAreARangeError) {
  OpenInput h(composer::ComposeCol(ColFile{{composer::ShapeSection(
                      {Shape(4096), Shape(4096), Shape(1)}, false)}}),
                  false, "TR00.COL");
  EXPECT_NE(testing::MessageOf<RangeError>([&] { ReadColFile(h.c); })
                .find("VertexTable: index 8193 is outside its capacity of 8192"),
            std::string::npos);
}

}  // namespace
}  // namespace morvane
