#include <gtest/gtest.h>

#include "model/Errors.h"
#include "model/SuperblockMesh.h"
#include "support/LwoFixture.h"
#include "support/MessageOf.h"

namespace morvane {
namespace {

using testing::LwoFixture;

std::vector<int32_t> SurfacesOf(const SuperblockMesh& mesh) {
  std::vector<int32_t> surfaces;
  for (const MeshPolygon& polygon : mesh.Polygons) surfaces.push_back(polygon.Surface);
  return surfaces;
}

// The count is taken from the corners left in each polygon, so it shows the reduction itself and
// not a separately kept total.
int32_t TrianglesOf(const SuperblockMesh& mesh) {
  int32_t triangles = 0;
  for (const MeshPolygon& polygon : mesh.Polygons) triangles += polygon.CornerCount == 3 ? 1 : 0;
  return triangles;
}

TEST(BuildSuperblockMesh, NumbersSurfacesInFirstUseOrderWithTheirOwnLabelAndColour) {
  LwoFixture f(true);
  f.AddPoints(4);
  f.SetTexture(12, 120, {10, 20, 30});
  f.SetTexture(5, 50, {40, 50, 60});
  f.SetTexture(9, 90, {70, 80, 90});
  for (int32_t record : {12, 5, 12, 9}) f.AddPolygon({1, 2, 3, 4}, record);

  const SuperblockMesh mesh = f.Mesh();
  EXPECT_EQ(SurfacesOf(mesh), (std::vector<int32_t>{0, 1, 0, 2}));
  ASSERT_EQ(mesh.Surfaces.size(), 3u);
  // Surface names pad the texture number to three digits and image names to four, so 50 gives
  // Surf__050 and 0050.png.
  const struct {
    int32_t record, number, red, green, blue;
    const char *name, *image;
  } expected[] = {{12, 120, 10, 20, 30, "Surf__120", "0120.png"},
                  {5, 50, 40, 50, 60, "Surf__050", "0050.png"},
                  {9, 90, 70, 80, 90, "Surf__090", "0090.png"}};
  for (std::size_t j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    const MeshSurface& surface = mesh.Surfaces[j];
    EXPECT_EQ(surface.TextureRecord, expected[j].record);
    EXPECT_EQ(surface.TextureNumber, expected[j].number);
    EXPECT_EQ((std::array{surface.Rgb.Red, surface.Rgb.Green, surface.Rgb.Blue}),
              (std::array{expected[j].red, expected[j].green, expected[j].blue}));
    EXPECT_EQ(surface.Name, expected[j].name);
    EXPECT_EQ(surface.ImageFileName, expected[j].image);
  }
  EXPECT_EQ(mesh.Points.size(), 4u);
  EXPECT_EQ(mesh.Points[3].X, 3.0);
  EXPECT_EQ(TrianglesOf(mesh), 0);
}

// Building leaves the tables as they were: a second build of the same
// superblock gives the same mesh, where mapping texture records to surfaces
// in place would map the mapped values again.
TEST(BuildSuperblockMesh, LeavesTheTablesUnchanged) {
  LwoFixture f;
  f.AddPoints(4);
  f.SetTexture(3, 7);
  f.SetTexture(1, 9);
  f.AddPolygon({1, 2, 3, 4}, 3);
  f.AddPolygon({1, 2, 3, 4}, 1);
  const SuperblockMesh first = f.Mesh();
  const SuperblockMesh second = f.Mesh();
  EXPECT_EQ(SurfacesOf(second), SurfacesOf(first));
  EXPECT_EQ(second.Surfaces[0].TextureNumber, 7);
  // The polygon still holds record 3 and not its surface number 0, so the second build started
  // from the same input as the first.
  EXPECT_EQ(f.Tables.Polygons[0].Texture, 3);
  EXPECT_EQ(f.Tables.TextureList[0], 3);
}

TEST(BuildSuperblockMesh, EqualLabelsStayTwoSurfacesAndRecordsBeyondTheColourTableAreBlack) {
  LwoFixture f;
  f.AddPoints(4);
  f.SetTexture(3, 77, {1, 2, 3});
  f.SetTexture(9000, 77);
  f.AddPolygon({1, 2, 3, 4}, 3);
  f.AddPolygon({1, 2, 3, 4}, 9000);
  const SuperblockMesh mesh = f.Mesh();
  ASSERT_EQ(mesh.Surfaces.size(), 2u);
  // Names come from the texture number, here 77 for both, so they are not unique. Surfaces are
  // told apart by their texture record, 3 and 9000.
  EXPECT_EQ(mesh.Surfaces[0].Name, mesh.Surfaces[1].Name);
  EXPECT_EQ(SurfacesOf(mesh), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(mesh.Surfaces[0].Rgb.Blue, 3);
  EXPECT_EQ((std::array{mesh.Surfaces[1].Rgb.Red, mesh.Surfaces[1].Rgb.Green,
                        mesh.Surfaces[1].Rgb.Blue}),
            (std::array{0, 0, 0}));
}

// The first equal pair in the order 1-2, 1-3, 1-4, 2-3, 2-4, 3-4 decides
// which corner a triangle drops; the kept corners stay in their order.
TEST(BuildSuperblockMesh, PolygonsWithEqualCornersBecomeTriangles) {
  // `kept` holds corner positions, not vertex numbers. In {5, 6, 6, 8} the pair 2-3 matches first
  // and corner 2 goes. In {5, 6, 7, 7} the pair 3-4 drops corner 4, not 3. In {5, 5, 7, 7} the
  // pair 1-2 decides, so the triangle left is 5, 7, 7 and still has two equal corners.
  const struct {
    std::array<int32_t, 4> corners;
    std::vector<int32_t> kept;  // 1-based corner numbers
  } cases[] = {
      {{5, 6, 7, 8}, {1, 2, 3, 4}}, {{5, 5, 7, 8}, {2, 3, 4}}, {{5, 6, 5, 8}, {2, 3, 4}},
      {{5, 6, 7, 5}, {2, 3, 4}},    {{5, 6, 6, 8}, {1, 3, 4}}, {{5, 6, 7, 6}, {1, 3, 4}},
      {{5, 6, 7, 7}, {1, 2, 3}},    {{5, 5, 7, 7}, {2, 3, 4}}, {{5, 5, 5, 5}, {2, 3, 4}},
  };
  LwoFixture f;
  f.AddPoints(8);
  // Four different coordinates tell equal vertices apart: for {5, 6, 6, 8} the second kept corner
  // must carry (0, 1) from corner 3, not (0, 0) from corner 2.
  const std::array<TexCoord, 4> uv = {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}};
  for (const auto& c : cases) f.AddPolygon(c.corners, 1, uv);
  const SuperblockMesh mesh = f.Mesh();
  // Eight of the nine cases have an equal pair; the first stays a quad.
  EXPECT_EQ(TrianglesOf(mesh), 8);
  for (std::size_t q = 0; q < std::size(cases); ++q) {
    SCOPED_TRACE(q);
    const MeshPolygon& polygon = mesh.Polygons[q];
    // This has to stop the test on a mismatch, because the loop below indexes the corners by the
    // expected count.
    ASSERT_EQ(polygon.CornerCount, static_cast<int32_t>(cases[q].kept.size()));
    for (std::size_t k = 0; k < cases[q].kept.size(); ++k) {
      const auto corner = static_cast<std::size_t>(cases[q].kept[k] - 1);
      EXPECT_EQ(polygon.Corners[k].Point, cases[q].corners[corner] - 1);
      EXPECT_EQ(polygon.Corners[k].UV.U, uv[corner].U);
      EXPECT_EQ(polygon.Corners[k].UV.V, uv[corner].V);
    }
  }
}

TEST(BuildSuperblockMesh, CornerOutsideTheSuperblocksVerticesIsACorruptFile) {
  // Valid numbers are 1 to 4, so 0 and 5 lie just outside on either side, and 201 lies far beyond.
  for (int32_t vertex : {0, 5, 201}) {
    SCOPED_TRACE(vertex);
    LwoFixture f(false, 2);
    f.AddPoints(4);
    // A valid polygon comes first, so the message has to name polygon 2 and corner 3, both counted
    // from 1.
    f.AddPolygon({1, 2, 3, 4}, 1);
    f.AddPolygon({1, 2, vertex, 4}, 1);
    EXPECT_EQ(testing::MessageOf<CorruptFileError>([&] { f.Mesh(); }),
              "TR00.TRK, superblock 2: polygon 2, corner 3 names vertex " + std::to_string(vertex) +
                  ", but the superblock has 4 vertices (1 to 4)");
  }
}

TEST(BuildSuperblockMesh, EmptySuperblockIsAnEmptyMesh) {
  LwoFixture f(false, 3);
  const SuperblockMesh mesh = f.Mesh();
  // The superblock's number is carried over even when there is nothing else to put into the mesh.
  EXPECT_EQ(mesh.Superblock, 3);
  EXPECT_TRUE(mesh.Points.empty());
  EXPECT_TRUE(mesh.Polygons.empty());
  EXPECT_TRUE(mesh.Surfaces.empty());
  EXPECT_EQ(TrianglesOf(mesh), 0);
}

// The names the conversion gives its image files, in any letter case, and
// no others: a paint program may save "0042.BMP", the folder also holds
// the map and the .glb.
TEST(ImageFileName, NamesAreReadBackAsTheirTextureNumbers) {
  const struct {
    const char* Name;
    std::optional<int32_t> Number;
  } kCases[] = {
      {"0042.bmp", 42},    {"0042.png", 42},      {"0042.BMP", 42},     {"0000.png", 0},
      {"01234.bmp", 1234}, {"065535.png", 65535}, {"42.bmp", {}},       {"00042.bmp", {}},
      {"0042.jpg", {}},    {"0042.bmp.bak", {}},  {"TR00-map.png", {}}, {".bmp", {}},
      {"0x42.bmp", {}},    {"0042", {}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(TextureNumberOfImageFile(c.Name), c.Number) << c.Name;
  }
  for (const int32_t number : {0, 7, 42, 999, 1000, 65535}) {
    EXPECT_EQ(TextureNumberOfImageFile(ImageFileName(number, ImageFormat::Bmp).View()), number);
  }
}

}  // namespace
}  // namespace morvane
