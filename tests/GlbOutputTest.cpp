// The glTF output on composed tracks: where the .glb goes, what becomes a
// node, a mesh, a material and an animation, the images it embeds, and that
// it leaves nothing behind when a conversion fails. Every file written here
// passes the project's GLB container check and is kept for the Khronos
// validator's test. Geometry against the .lwo files: AssimpGlbTest.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/TrackComposer.h"
#include "gltf/GlbOutput.h"
#include "gltf/SuperblockScene.h"
#include "lwo/LwoOutput.h"
#include "model/Errors.h"
#include "model/Fnv1a64.h"
#include "support/GlbChecker.h"
#include "support/KeepForValidation.h"
#include "support/MakePng.h"
#include "support/MessageOf.h"
#include "support/RecordingOutput.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using nlohmann::json;

struct Converted {
  std::filesystem::path Glb;
  testing::GlbFile File;
  testing::RecordingOutput Recording;
  std::vector<std::string> Log;
};

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

void WriteTrack(const testing::TempDir& dir, const composer::Track& track,
                const composer::ColFile& col) {
  composer::WriteFile(dir / (track.IsNfs3 ? "ZZZTR00.TRK" : "TR00.TRK"),
                      composer::ComposeTrk(track));
  composer::WriteFile(dir / (track.IsNfs3 ? "ZTR00.COL" : "TR00.COL"), composer::ComposeCol(col));
}

// Converts a track written into `dir` with the LWO and glTF outputs, checks
// the .glb's container and keeps it for the validator.
Converted Convert(const testing::TempDir& dir, bool isNfs3, GlbOptions options = {}) {
  Converted out;
  const auto log = [&out](const std::string& line) { out.Log.push_back(line); };
  LwoOutput lwo(log);
  GlbOutput glb(log, std::move(options));
  OutputSink* const outputs[] = {&lwo, &glb, &out.Recording};
  ConvertTrack(ResolveTrackJob(dir / (isNfs3 ? "ZZZTR00.TRK" : "TR00.TRK")), log, outputs);
  out.Glb = out.Recording.Track.Names.Folder / (isNfs3 ? "ZZZTR00.glb" : "TR00.glb");
  out.File = testing::CheckGlbFile(out.Glb);
  testing::KeepForValidation(out.Glb, "GlbOutput-" + TestName());
  return out;
}

Converted ConvertTrack(const composer::Track& track, const composer::ColFile& col,
                       GlbOptions options = {}) {
  testing::TempDir dir;
  WriteTrack(dir, track, col);
  return Convert(dir, track.IsNfs3, std::move(options));
}

// Callers keep a copy of the node: g++ 13 and later warn of a possibly
// dangling reference when the result of a call given a temporary name is
// bound to one.
const json& NodeNamed(const json& gltf, const std::string& name) {
  for (const json& node : gltf.at("nodes")) {
    if (node.at("name") == name) return node;
  }
  throw std::runtime_error("no node " + name);
}

std::vector<std::string> Names(const json& items) {
  std::vector<std::string> names;
  for (const json& item : items) names.push_back(item.at("name"));
  return names;
}

// The values of a mesh's positions, which all its primitives share.
std::vector<double> MeshPositions(const testing::GlbFile& file, int mesh) {
  const json& primitives = file.Json.at("meshes").at(mesh).at("primitives");
  for (const json& primitive : primitives) {
    EXPECT_EQ(primitive.at("attributes"), primitives.at(0).at("attributes"));
  }
  return file.AccessorValues(primitives.at(0).at("attributes").at("POSITION"));
}

// A superblock of its own: `points` (as the track model holds them), the
// polygons' corners (each corner's point and texture coordinates) and
// their texture numbers, one surface per distinct number.
SuperblockResult MadeSuperblock(
    std::vector<Point3> points,
    const std::vector<std::pair<int32_t, std::vector<MeshCorner>>>& polygons) {
  SuperblockResult result;
  result.Mesh.Superblock = 1;
  result.Mesh.Points = std::move(points);
  std::map<int32_t, int32_t> surfaceOf;
  for (const auto& [number, corners] : polygons) {
    const auto [at, isNew] =
        surfaceOf.try_emplace(number, static_cast<int32_t>(result.Mesh.Surfaces.size()));
    if (isNew) {
      result.Mesh.Surfaces.push_back(
          {1, number, {}, SurfaceName(number), ImageFileName(number, ImageFormat::Bmp)});
    }
    MeshPolygon polygon;
    polygon.CornerCount = static_cast<int32_t>(corners.size());
    std::copy(corners.begin(), corners.end(), polygon.Corners.begin());
    polygon.Surface = at->second;
    result.Mesh.Polygons.push_back(polygon);
  }
  return result;
}

// The .glb of a track of the one superblock `result`, checked and kept for
// the validator.
testing::GlbFile WriteSuperblockAlone(const SuperblockResult& result, const std::string& label) {
  testing::TempDir dir;
  TrackInfo track;
  track.TrkFileName = dir / "TR00.TRK";
  track.ColFileName = dir / "TR00.COL";
  track.Names = NameProducts(track.TrkFileName, dir.Path());
  track.SuperblockCount = 1;
  GlbOutput glb([](const std::string&) {});
  glb.BeginTrack(track);
  glb.Superblock(result);
  glb.EndTrack();
  testing::KeepForValidation(dir / "TR00.glb", "GlbOutput-" + label);
  return testing::CheckGlbFile(dir / "TR00.glb");
}

TEST(GlbOutput, WritesOneGlbNamedLikeTheTrackIntoItsOutputFolderAndLogsIt) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    testing::TempDir dir;
    WriteTrack(dir, composer::SampleTrack(isNfs3), composer::SampleCol(isNfs3));
    const Converted c = Convert(dir, isNfs3);
    const std::filesystem::path folder = dir / (isNfs3 ? "ZZZTR00" : "TR000");
    EXPECT_EQ(c.Glb, folder / (isNfs3 ? "ZZZTR00.glb" : "TR00.glb"));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files,
              (std::vector<std::string>{"0001.lwo", "0002.lwo", "0003.lwo", c.Glb.filename()}))
        << "no temporary file is left";
    ASSERT_GE(c.Log.size(), 3u);
    EXPECT_EQ(c.Log[c.Log.size() - 3], "Saving .LWO File Nr 3");
    EXPECT_EQ(c.Log[c.Log.size() - 2], "Saving .GLB File " + c.Glb.filename().string());
    const json& asset = c.File.Json.at("asset");
    EXPECT_EQ(asset.at("version"), "2.0");
    EXPECT_EQ(asset.at("extras").at("trackFile"), isNfs3 ? "ZZZTR00.TRK" : "TR00.TRK");
    EXPECT_EQ(asset.at("extras").at("colFile"), isNfs3 ? "ZTR00.COL" : "TR00.COL");
    EXPECT_EQ(c.File.Json.at("scenes").at(0).at("name"), isNfs3 ? "ZZZTR00" : "TR00");
  }
}

// Superblock 1 of the sample track holds the .COL file's gate and balloon
// and its own blocks' sign and moving panel; superblocks 2 and 3 the sign
// and the panel.
TEST(GlbOutput, EachSuperblockIsANodeWithItsPlacedObjectsAsChildren) {
  const Converted c = ConvertTrack(composer::SampleTrack(false), composer::SampleCol(false));
  const json& gltf = c.File.Json;
  const json& roots = gltf.at("scenes").at(0).at("nodes");
  ASSERT_EQ(roots.size(), 3u);
  std::vector<std::string> names;
  for (const json& root : roots) names.push_back(gltf.at("nodes").at(root.get<int>()).at("name"));
  EXPECT_EQ(names, (std::vector<std::string>{"0001", "0002", "0003"}));

  const json first = NodeNamed(gltf, "0001");
  EXPECT_EQ(first.at("extras"), (json{{"superblock", 1}}));
  EXPECT_FALSE(first.contains("translation"));
  const json& firstMesh = gltf.at("meshes").at(first.at("mesh").get<int>());
  EXPECT_EQ(firstMesh.at("name"), "0001");
  EXPECT_EQ(firstMesh.at("extras"), (json{{"superblock", 1}}));
  std::vector<std::string> children;
  for (const json& child : first.at("children"))
    children.push_back(gltf.at("nodes").at(child.get<int>()).at("name"));
  EXPECT_EQ(children, (std::vector<std::string>{"0001 object 1", "0001 object 2", "0001 object 3",
                                                "0001 object 4"}));

  // (X, Y, -Z) of each object's position; its superblock, kind, block,
  // object section, record and shape as read; its shape's mesh, which names
  // its superblock and shape.
  const struct {
    const char* Name;
    std::vector<double> Translation;
    json Extras;
    const char* Mesh;
    json MeshExtras;
  } objects[] = {
      {"0001 object 1",
       {0, 0, -10},
       {{"superblock", 1},
        {"kind", 1},
        {"block", 0},
        {"objectSection", 1},
        {"record", 1},
        {"shapeSection", 1},
        {"shape", 1}},
       "0001 shape 1.1",
       {{"superblock", 1}, {"shapeSection", 1}, {"shape", 1}}},
      {"0001 object 3",
       {8, 0, -4},
       {{"superblock", 1},
        {"kind", 1},
        {"block", 1},
        {"objectSection", 1},
        {"record", 1},
        {"shapeSection", 2},
        {"shape", 1}},
       "0001 shape 2.1",
       {{"superblock", 1}, {"shapeSection", 2}, {"shape", 1}}},
      {"0002 object 1",
       {8, 0, -4},
       {{"superblock", 2},
        {"kind", 1},
        {"block", 1},
        {"objectSection", 1},
        {"record", 1},
        {"shapeSection", 1},
        {"shape", 1}},
       "0002 shape 1.1",
       {{"superblock", 2}, {"shapeSection", 1}, {"shape", 1}}},
  };
  for (const auto& o : objects) {
    SCOPED_TRACE(o.Name);
    const json node = NodeNamed(gltf, o.Name);
    EXPECT_EQ(node.at("translation").get<std::vector<double>>(), o.Translation);
    EXPECT_EQ(node.at("extras"), o.Extras);
    const json& mesh = gltf.at("meshes").at(node.at("mesh").get<int>());
    EXPECT_EQ(mesh.at("name"), o.Mesh);
    EXPECT_EQ(mesh.at("extras"), o.MeshExtras);
  }
}

// Superblock 1 of the sample track with shared shapes: the .COL file's
// gate and balloon (its one object section), block 1's two records of the
// sign panel (the superblock's first object section) and block 2's moving
// panel (its second); superblock 2 counts its sections afresh.
TEST(GlbOutput, ObjectNodesNameTheObjectSectionAndRecordTheyCameFrom) {
  const Converted c =
      ConvertTrack(composer::SampleTrackWithSharedShapes(false), composer::SampleCol(false));
  const struct {
    const char* Name;
    int Block;
    int ObjectSection;
    int Record;
  } cases[] = {
      {"0001 object 1", 0, 1, 1}, {"0001 object 2", 0, 1, 2}, {"0001 object 3", 1, 1, 1},
      {"0001 object 4", 1, 1, 2}, {"0001 object 5", 2, 2, 1}, {"0002 object 1", 1, 1, 1},
      {"0002 object 3", 2, 2, 1},
  };
  for (const auto& o : cases) {
    SCOPED_TRACE(o.Name);
    const json extras = NodeNamed(c.File.Json, o.Name).at("extras");
    EXPECT_EQ(extras.at("block"), o.Block);
    EXPECT_EQ(extras.at("objectSection"), o.ObjectSection);
    EXPECT_EQ(extras.at("record"), o.Record);
  }
}

// The scene names the track's files and game, and holds the hash of every
// byte of each file as it lies on disk.
TEST(GlbOutput, SceneExtrasIdentifyTheTrackAndHashItsFiles) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    const Converted c = ConvertTrack(composer::SampleTrack(isNfs3), composer::SampleCol(isNfs3));
    const auto hexOf = [](const composer::Bytes& bytes) {
      Fnv1a64 hash;
      hash.Add(bytes);
      char digits[17];
      std::snprintf(digits, sizeof digits, "%016llx",
                    static_cast<unsigned long long>(hash.Value()));
      return std::string(digits);
    };
    EXPECT_EQ(c.File.Json.at("scenes").at(0).at("extras"),
              (json{{"morvaneIdentity", 1},
                    {"trackFile", isNfs3 ? "ZZZTR00.TRK" : "TR00.TRK"},
                    {"colFile", isNfs3 ? "ZTR00.COL" : "TR00.COL"},
                    {"game", isNfs3 ? "nfs3ps" : "nfs2"},
                    {"trkFnv1a64", hexOf(composer::ComposeTrk(composer::SampleTrack(isNfs3)))},
                    {"colFnv1a64", hexOf(composer::ComposeCol(composer::SampleCol(isNfs3)))},
                    {"frameSeconds", kDefaultFrameSeconds},
                    {"levelsOfDetail", "all"}}));
  }
}

// The way back from every vertex of the sample tracks' meshes: its
// (polygon, corner) names a corner of its mesh's superblock whose texture
// coordinates the vertex has and, in a superblock's own mesh, whose point
// is the vertex's position; every corner of every polygon is named once.
TEST(GlbOutput, EveryCornerOfTheTrackIsNamedByExactlyOneVertex) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    const Converted c =
        ConvertTrack(composer::SampleTrackWithSharedShapes(isNfs3), composer::SampleCol(isNfs3));
    std::map<int, std::map<std::pair<int, int>, int>> named;  // by superblock
    for (const json& mesh : c.File.Json.at("meshes")) {
      SCOPED_TRACE(mesh.at("name").get<std::string>());
      const int sb = mesh.at("extras").at("superblock");
      const SuperblockMesh& from =
          c.Recording.Superblocks.at(static_cast<std::size_t>(sb - 1)).Mesh;
      const json& attributes = mesh.at("primitives").at(0).at("attributes");
      const std::vector<double> identities = c.File.AccessorValues(attributes.at("TEXCOORD_1"));
      const std::vector<double> uv = c.File.AccessorValues(attributes.at("TEXCOORD_0"));
      const std::vector<double> positions = c.File.AccessorValues(attributes.at("POSITION"));
      for (std::size_t v = 0; v * 2 < identities.size(); ++v) {
        const auto polygon = static_cast<int>(identities[v * 2]);
        const auto corner = static_cast<int>(identities[v * 2 + 1]);
        ++named[sb][{polygon, corner}];
        const MeshPolygon& record = from.Polygons.at(static_cast<std::size_t>(polygon));
        ASSERT_LT(corner, record.CornerCount);
        const MeshCorner& at = record.Corners[static_cast<std::size_t>(corner)];
        EXPECT_EQ(uv[v * 2], at.UV.U);
        EXPECT_EQ(uv[v * 2 + 1], 1.0 - at.UV.V);
        if (mesh.at("extras").contains("shape")) continue;
        const Point3& point = from.Points.at(static_cast<std::size_t>(at.Point));
        EXPECT_EQ(positions[v * 3], static_cast<float>(point.X));
        EXPECT_EQ(positions[v * 3 + 1], static_cast<float>(point.Y));
        EXPECT_EQ(positions[v * 3 + 2], static_cast<float>(0.0 - point.Z) + 0.0f);
      }
    }
    for (const SuperblockResult& r : c.Recording.Superblocks) {
      std::map<std::pair<int, int>, int> every;
      for (std::size_t q = 0; q < r.Mesh.Polygons.size(); ++q) {
        for (int k = 0; k < r.Mesh.Polygons[q].CornerCount; ++k)
          every[{static_cast<int>(q), k}] = 1;
      }
      EXPECT_EQ(named[r.Mesh.Superblock], every) << "superblock " << r.Mesh.Superblock;
    }
  }
}

// The sign panel's shape (2 x 2 units in the X-Y plane) placed by two
// objects: the .lwo file holds one copy moved by the sum of both positions,
// the .glb the shape at its origin, instanced by both objects' nodes.
TEST(GlbOutput, ShapeNamedBySeveralObjectsIsInstancedOncePerObject) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    const Converted c =
        ConvertTrack(composer::SampleTrackWithSharedShapes(isNfs3), composer::SampleCol(isNfs3));
    const json& gltf = c.File.Json;
    for (const std::string sb : {"0002", "0003"}) {
      const json right = NodeNamed(gltf, sb + " object 1");
      const json left = NodeNamed(gltf, sb + " object 2");
      EXPECT_EQ(right.at("mesh"), left.at("mesh"));
      EXPECT_EQ(right.at("translation").get<std::vector<double>>(),
                (std::vector<double>{8, 0, -4}));
      EXPECT_EQ(left.at("translation").get<std::vector<double>>(),
                (std::vector<double>{-10, 0, -12}));
      EXPECT_EQ(left.at("extras").at("kind"), 4);
      // The quad's corners, then those of the triangle in its own primitive,
      // the same points with other texture coordinates.
      EXPECT_EQ(
          MeshPositions(c.File, right.at("mesh")),
          (std::vector<double>{0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 2, 2, 0}));
    }
    // The .lwo's copy: the shape's points moved by (8 - 10, 0, 4 + 12).
    const SuperblockMesh& lwo = c.Recording.Superblocks.at(1).Mesh;
    EXPECT_EQ(lwo.Points.at(4).X, -2.0);
    EXPECT_EQ(lwo.Points.at(4).Z, 16.0);
  }
}

// A block whose shape section holds two shapes of which an object names
// only the second: the first stays in the superblock's geometry.
TEST(GlbOutput, ShapesThatNoObjectNamesStayInTheSuperblockGeometry) {
  composer::ShapeRecord kept;
  kept.Vertices = {{0, 0, 0}, {256, 0, 0}, {256, 256, 0}};
  kept.Polygons = {{0, {0, 1, 2, 2}}};
  composer::ShapeRecord placed = kept;
  placed.Polygons = {{1, {0, 1, 2, 2}}};
  composer::Block block;
  block.OwnRefVertices = {{0, 0, 0}, {256, 0, 0}, {256, 0, 256}, {0, 0, 256}};
  block.PolyGroup3 = {{0, {0, 1, 2, 3}}};
  block.ExtraSections = {
      composer::ShapeSection({kept, placed}, false),
      composer::ObjectSection({composer::ObjectRecord{1, 1, {0, 5 * 65536, 0}, {}, {}, {}}})};
  const composer::ColFile col{{composer::TextureSection({{7, 0, 1, 2, 3}, {8, 0, 4, 5, 6}})}};
  const Converted c = ConvertTrack(composer::OneSuperblockTrack(false, {block}), col);

  const SuperblockScene scene = BuildSuperblockScene(c.Recording.Superblocks.at(0));
  ASSERT_EQ(scene.Track(MeshLayer::Ground).Primitives.size(), 1u)
      << "the road and the kept shape, both of texture 7";
  EXPECT_EQ(scene.Track(MeshLayer::Ground).Primitives[0].Indices.size(), 3u * 3u)
      << "the road quad's 2 triangles and the shape's";
  ASSERT_EQ(scene.Shapes.size(), 1u);
  EXPECT_EQ(scene.Shapes[0].Shape.ShapeIndex, 1);
  EXPECT_EQ(scene.Shapes[0].Mesh.Positions, (std::vector<float>{0, 0, 0, 1, 0, 0, 1, 1, 0}));
  ASSERT_EQ(scene.Objects.size(), 1u);
  EXPECT_EQ(scene.Objects[0].Translation, (std::array<double, 3>{0, 5, 0}));

  const json node = NodeNamed(c.File.Json, "0001");
  EXPECT_EQ(c.File.Json.at("meshes").at(node.at("mesh").get<int>()).at("primitives").size(), 1u);
  EXPECT_EQ(node.at("children").size(), 1u);
}

// A unit square (points 0-3, texture coordinates (0, 0), (1, 0), (1, 1),
// (0, 1)) as a quad of texture 7 (polygon 0), its back side (polygon 1: the
// same corners the other way round), the quad again in texture 8 (polygon
// 2), and a triangle of texture 7 whose first two corners are one point
// (polygon 3). Every corner has a vertex of its own, which names its
// polygon and corner.
TEST(GlbOutput, EveryCornerOfEveryPolygonIsAVertexThatNamesItsPolygonAndCorner) {
  const std::vector<MeshCorner> square = {{0, {0, 0}}, {1, {1, 0}}, {2, {1, 1}}, {3, {0, 1}}};
  const std::vector<MeshCorner> back = {square[0], square[3], square[2], square[1]};
  const SuperblockResult result =
      MadeSuperblock({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
                     {{7, square}, {7, back}, {8, square}, {7, {square[0], square[0], square[1]}}});
  const SuperblockScene scene = BuildSuperblockScene(result);
  const MeshGeometry& mesh = scene.Track(MeshLayer::Ground);
  ASSERT_EQ(mesh.Primitives.size(), 2u);
  EXPECT_EQ(mesh.Primitives[0].Indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3,  // the quad
                                                               4, 5, 6, 4, 6, 7,  // its back side
                                                               8, 9, 10}))        // the triangle
      << "no triangle repeats another's set of vertices";
  EXPECT_EQ(mesh.Primitives[1].Indices, (std::vector<uint32_t>{11, 12, 13, 11, 13, 14}))
      << "the quad of texture 8 on vertices of its own";
  // (polygon, corner) of each vertex, in primitive order.
  EXPECT_EQ(mesh.Identities, (std::vector<float>{0, 0, 0, 1, 0, 2, 0, 3,  //
                                                 1, 0, 1, 1, 1, 2, 1, 3,  //
                                                 3, 0, 3, 1, 3, 2,        //
                                                 2, 0, 2, 1, 2, 2, 2, 3}));
  // (X, Y, -Z) and (u, 1 - v) of points 0, 1, 2, 3; 0, 3, 2, 1; 0, 0, 1;
  // 0, 1, 2, 3.
  EXPECT_EQ(mesh.Positions, (std::vector<float>{0, 0, 0, 1, 0, 0,  1, 0, -1, 0, 0, -1,  //
                                                0, 0, 0, 0, 0, -1, 1, 0, -1, 1, 0, 0,   //
                                                0, 0, 0, 0, 0, 0,  1, 0, 0,             //
                                                0, 0, 0, 1, 0, 0,  1, 0, -1, 0, 0, -1}));
  EXPECT_EQ(mesh.TexCoords, (std::vector<float>{0, 1, 1, 1, 1, 0, 0, 0,  //
                                                0, 1, 0, 0, 1, 0, 1, 1,  //
                                                0, 1, 0, 1, 1, 1,        //
                                                0, 1, 1, 1, 1, 0, 0, 0}));

  const testing::GlbFile file = WriteSuperblockAlone(result, TestName());
  EXPECT_EQ(file.Json.at("accessors").size(), 3u + 2u)
      << "positions, texture coordinates, identities, and each primitive's indices";
  EXPECT_EQ(MeshPositions(file, 0).size(), 15u * 3u);
  const json& primitives = file.Json.at("meshes").at(0).at("primitives");
  EXPECT_EQ(file.AccessorValues(primitives.at(1).at("indices")),
            (std::vector<double>{11, 12, 13, 11, 13, 14}));
  const std::vector<double> identities =
      file.AccessorValues(primitives.at(0).at("attributes").at("TEXCOORD_1"));
  EXPECT_EQ(identities, std::vector<double>(mesh.Identities.begin(), mesh.Identities.end()));
}

// Indices are unsigned shorts up to 65535 vertices in a mesh, unsigned ints
// above: 16383 quads and a triangle, or 16384 quads, each on points of its
// own.
TEST(GlbOutput, MeshesOfMoreThan65535VerticesHaveUnsignedIntIndices) {
  const struct {
    int32_t Quads;
    int32_t Triangles;
    int32_t ComponentType;
  } cases[] = {{16383, 1, 5123}, {16384, 0, 5125}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Quads);
    std::vector<Point3> points;
    std::vector<std::pair<int32_t, std::vector<MeshCorner>>> polygons;
    for (int32_t q = 0; q < c.Quads + c.Triangles; ++q) {
      const int32_t corners = q < c.Quads ? 4 : 3;
      std::vector<MeshCorner> polygon;
      for (int32_t k = 0; k < corners; ++k) {
        polygon.push_back({static_cast<int32_t>(points.size()), {}});
        points.push_back({static_cast<double>(q), static_cast<double>(k), 0});
      }
      polygons.push_back({7, polygon});
    }
    const testing::GlbFile file = WriteSuperblockAlone(MadeSuperblock(std::move(points), polygons),
                                                       TestName() + "-" + std::to_string(c.Quads));
    const json& primitive = file.Json.at("meshes").at(0).at("primitives").at(0);
    const json& indices = file.Json.at("accessors").at(primitive.at("indices").get<int>());
    EXPECT_EQ(indices.at("componentType"), c.ComponentType);
    const std::vector<double> values = file.AccessorValues(primitive.at("indices"));
    ASSERT_EQ(values.size(), 6u * c.Quads + 3u * c.Triangles);
    EXPECT_EQ(values.back(), 4.0 * c.Quads + 3 * c.Triangles - 1);
  }
}

// Texture records 1 and 3 share texture number 7 with different colours;
// superblock 1 uses records 3 and 2, superblock 2 records 1 and 2.
TEST(GlbOutput, MaterialsAreOnePerTextureNumberOverTheWholeTrack) {
  composer::Track track;
  track.RefPoints.resize(2);
  for (uint32_t serial = 0; serial < 2; ++serial) {
    composer::Block block;
    block.Serial = serial;
    block.OwnRefVertices = {{0, 0, 0}, {256, 0, 0}, {256, 0, 256}, {0, 0, 256}};
    const uint16_t first = serial == 0 ? 2 : 0;
    block.PolyGroup3 = {{first, {0, 1, 2, 3}}, {1, {0, 1, 2, 2}}};
    track.Superblocks.push_back({{block}});
  }
  const composer::ColFile col{
      {composer::TextureSection({{7, 0, 255, 0, 51}, {8, 0, 0, 255, 0}, {7, 0, 1, 2, 3}})}};
  const Converted c = ConvertTrack(track, col);
  const json& materials = c.File.Json.at("materials");
  EXPECT_EQ(Names(materials), (std::vector<std::string>{"Surf__007", "Surf__008"}));
  const json& pbr = materials.at(0).at("pbrMetallicRoughness");
  EXPECT_EQ(pbr.at("baseColorFactor").get<std::vector<double>>(),
            (std::vector<double>{1 / 255.0, 2 / 255.0, 3 / 255.0, 1.0}))
      << "the colour of the first record that a polygon used";
  EXPECT_EQ(pbr.at("metallicFactor"), 0.0);
  EXPECT_EQ(pbr.at("roughnessFactor"), 1.0);
  EXPECT_FALSE(pbr.contains("baseColorTexture"));
  EXPECT_FALSE(materials.at(0).contains("doubleSided")) << "single-sided, glTF's default";
  EXPECT_FALSE(materials.at(0).contains("alphaMode"));
  EXPECT_EQ(materials.at(0).at("extras"),
            (json{{"textureNumber", 7}, {"recordColour", "#010203"}}));
  for (const json& mesh : c.File.Json.at("meshes")) {
    std::vector<int> used;
    for (const json& primitive : mesh.at("primitives")) used.push_back(primitive.at("material"));
    EXPECT_EQ(used, (std::vector<int>{0, 1})) << mesh.at("name");
  }
}

// The sample track's balloon (.COL, 2 frames) and each superblock's moving
// panel (3 frames) are the channels of the track's one animation.
TEST(GlbOutput, AnimatedObjectsAreChannelsOfTheTracksAnimationKeyedAtTheFrameTime) {
  for (const double seconds : {kDefaultFrameSeconds, 0.5}) {
    SCOPED_TRACE(seconds);
    const Converted c =
        ConvertTrack(composer::SampleTrack(true), composer::SampleCol(true), {seconds, nullptr});
    const json& gltf = c.File.Json;
    EXPECT_EQ(gltf.at("asset").at("extras").at("frameSeconds"), seconds);
    ASSERT_EQ(gltf.at("animations").size(), 1u);
    const json& animation = gltf.at("animations").at(0);
    EXPECT_EQ(animation.at("name"), "ZZZTR00");
    const json& channels = animation.at("channels");
    std::vector<std::string> targets;
    for (const json& channel : channels) {
      EXPECT_EQ(channel.at("target").at("path"), "translation");
      targets.push_back(gltf.at("nodes").at(channel.at("target").at("node").get<int>()).at("name"));
    }
    EXPECT_EQ(targets, (std::vector<std::string>{"0001 object 2", "0001 object 4", "0002 object 2",
                                                 "0003 object 2"}));

    const json& panel = animation.at("samplers").at(channels.at(1).at("sampler").get<int>());
    EXPECT_EQ(panel.at("interpolation"), "LINEAR");
    const std::vector<double> times = c.File.AccessorValues(panel.at("input"));
    ASSERT_EQ(times.size(), 3u);
    for (std::size_t k = 0; k < times.size(); ++k)
      EXPECT_EQ(times[k], static_cast<float>(k * seconds));
    // Frames (-8, 1, 0), (-8, 2, 1.5), (-8, 3, -1.5) as (X, Y, -Z).
    EXPECT_EQ(c.File.AccessorValues(panel.at("output")),
              (std::vector<double>{-8, 1, 0, -8, 2, -1.5, -8, 3, 1.5}));
    const json node = NodeNamed(gltf, "0001 object 4");
    EXPECT_EQ(node.at("translation").get<std::vector<double>>(), (std::vector<double>{-8, 1, 0}))
        << "the first frame";
    EXPECT_EQ(json::parse(node.at("extras").at("frames").get<std::string>()),
              (json{{"A", {0, 0, 0}}, {"B", {0, 0, 0}}, {"C", {0, 0, 0}}, {"V", {1, 2, 3}}}))
        << "the frames' values as JSON text";
    EXPECT_FALSE(NodeNamed(gltf, "0001 object 1").at("extras").contains("frames"));
  }
}

TEST(GlbOutput, FrameTimeOutsideItsRangeIsRejected) {
  const auto log = [](const std::string&) {};
  for (const double seconds : {0.0, -1.0, 1e-7, 3601.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(seconds);
    EXPECT_NE(testing::MessageOf<Error>([&] {
                GlbOutput(log, {seconds, nullptr});
              }).find("frame time"),
              std::string::npos);
  }
  EXPECT_NO_THROW(GlbOutput(log, {kMinFrameSeconds, nullptr}));
  EXPECT_NO_THROW(GlbOutput(log, {kMaxFrameSeconds, nullptr}));
}

// A material with a picture shows it as it is, whatever the colour of its
// texture record, in both looks: glTF multiplies the picture by the base
// colour factor, which is white. Only a material without a picture takes
// the record's colour. The record's colour is in the material's extras
// either way.
TEST(GlbOutput, APictureShowsAsItIsAndTheRecordsColourOnlyWhereThereIsNone) {
  const std::vector<uint8_t> picture =
      testing::CheckerPng({224, 120, 30, 255}, {224, 120, 30, 255}, false);
  const struct {
    const char* name;
    composer::TextureRecord record;
    bool hasPicture;
    std::vector<double> factor;
    const char* recordColour;
  } cases[] = {
      {"black record, picture", {0, 0, 0, 0, 0}, true, {1, 1, 1, 1}, "#000000"},
      {"grey record, picture", {0, 0, 90, 90, 95}, true, {1, 1, 1, 1}, "#5a5a5f"},
      {"black record, no picture", {0, 0, 0, 0, 0}, false, {0, 0, 0, 1}, "#000000"},
      {"red record, no picture", {0, 0, 255, 0, 0}, false, {1, 0, 0, 1}, "#ff0000"},
  };
  composer::Block block;
  block.OwnRefVertices = {{0, 0, 0}, {256, 0, 0}, {256, 0, 256}, {0, 0, 256}};
  block.PolyGroup3 = {{0, {0, 1, 2, 3}}};
  for (const auto& c : cases) {
    for (const MaterialLook look : {MaterialLook::Game, MaterialLook::Lit}) {
      SCOPED_TRACE(std::string(c.name) + (look == MaterialLook::Game ? ", game" : ", lit"));
      const ImageSource images = [&](int32_t) -> std::optional<EmbeddedImage> {
        if (!c.hasPicture) return std::nullopt;
        return EmbeddedImage{picture, false};
      };
      const Converted converted = ConvertTrack(composer::OneSuperblockTrack(false, {block}),
                                               {{composer::TextureSection({c.record})}},
                                               {kDefaultFrameSeconds, images, look});
      const json& material = converted.File.Json.at("materials").at(0);
      const json& pbr = material.at("pbrMetallicRoughness");
      EXPECT_EQ(pbr.at("baseColorFactor").get<std::vector<double>>(), c.factor);
      EXPECT_EQ(pbr.contains("baseColorTexture"), c.hasPicture);
      EXPECT_EQ(material.at("extras").at("recordColour"), c.recordColour);
    }
  }
}

// An image source that has images for texture numbers 0 (opaque) and 10
// (with a transparent pixel) and none for the others, called once per
// texture number that the sample track uses.
TEST(GlbOutput, ImagesOfTheImageSourceAreEmbeddedAsBaseColourTextures) {
  const std::vector<uint8_t> opaque =
      testing::CheckerPng({200, 200, 200, 255}, {50, 50, 50, 255}, false);
  const std::vector<uint8_t> masked = testing::CheckerPng({255, 0, 0, 255}, {0, 0, 255, 255}, true);
  std::vector<int32_t> asked;
  const ImageSource images = [&](int32_t number) -> std::optional<EmbeddedImage> {
    asked.push_back(number);
    if (number == 0) return EmbeddedImage{opaque, false};
    if (number == 10) return EmbeddedImage{masked, true};
    return std::nullopt;
  };
  const Converted c = ConvertTrack(composer::SampleTrack(false), composer::SampleCol(false),
                                   {kDefaultFrameSeconds, images});
  const json& gltf = c.File.Json;
  std::vector<int32_t> numbers;
  for (const json& material : gltf.at("materials"))
    numbers.push_back(material.at("extras").at("textureNumber"));
  EXPECT_EQ(asked, numbers);

  ASSERT_EQ(gltf.at("images").size(), 2u);
  ASSERT_EQ(gltf.at("textures").size(), 2u);
  EXPECT_EQ(gltf.at("samplers").size(), 1u);
  std::map<int32_t, std::vector<uint8_t>> embedded;
  for (const json& material : gltf.at("materials")) {
    const int32_t number = material.at("extras").at("textureNumber");
    SCOPED_TRACE(number);
    const json& pbr = material.at("pbrMetallicRoughness");
    if (number != 0 && number != 10) {
      EXPECT_FALSE(pbr.contains("baseColorTexture"));
      continue;
    }
    const json& texture = gltf.at("textures").at(pbr.at("baseColorTexture").at("index").get<int>());
    EXPECT_EQ(texture.at("sampler"), 0);
    const json& image = gltf.at("images").at(texture.at("source").get<int>());
    EXPECT_EQ(image.at("mimeType"), "image/png");
    EXPECT_EQ(image.at("name"), number == 0 ? "0000" : "0010");
    const json& view = gltf.at("bufferViews").at(image.at("bufferView").get<int>());
    const auto start = c.File.Bin.begin() + view.value("byteOffset", 0);
    EXPECT_EQ(std::vector<uint8_t>(start, start + view.at("byteLength").get<int>()),
              number == 0 ? opaque : masked);
    EXPECT_EQ(material.value("alphaMode", "OPAQUE"), number == 0 ? "OPAQUE" : "MASK");
  }
}

// Every look with every filter, on the sample track with an image for every
// texture number: the game's look adds the unlit extension to every
// material and keeps the metallic-roughness values for readers without it;
// the filter sets the one sampler, which always repeats.
TEST(GlbOutput, LookAndFilterSetTheMaterialsAndTheTextureSampler) {
  const std::vector<uint8_t> png =
      testing::CheckerPng({200, 200, 200, 255}, {50, 50, 50, 255}, false);
  const ImageSource images = [&](int32_t) { return EmbeddedImage{png, false}; };
  for (const MaterialLook look : {MaterialLook::Game, MaterialLook::Lit}) {
    for (const TextureFilter filter : {TextureFilter::Linear, TextureFilter::Nearest}) {
      const bool game = look == MaterialLook::Game;
      const bool linear = filter == TextureFilter::Linear;
      SCOPED_TRACE(std::string(game ? "game" : "lit") + (linear ? " linear" : " nearest"));
      const Converted c = ConvertTrack(composer::SampleTrack(false), composer::SampleCol(false),
                                       {kDefaultFrameSeconds, images, look, filter});
      const json& gltf = c.File.Json;
      EXPECT_EQ(gltf.value("extensionsUsed", json::array()),
                game ? json::array({"KHR_materials_unlit"}) : json::array());
      EXPECT_FALSE(gltf.contains("extensionsRequired"));
      for (const json& material : gltf.at("materials")) {
        SCOPED_TRACE(material.at("name"));
        EXPECT_EQ(material.value("extensions", json::object()),
                  (game ? json{{"KHR_materials_unlit", json::object()}} : json::object()));
        const json& pbr = material.at("pbrMetallicRoughness");
        EXPECT_TRUE(pbr.contains("baseColorTexture"));
        EXPECT_EQ(pbr.at("metallicFactor"), 0.0);
        EXPECT_EQ(pbr.at("roughnessFactor"), 1.0);
      }
      EXPECT_EQ(gltf.at("samplers"), (json::array({{{"magFilter", linear ? 9729 : 9728},
                                                    {"minFilter", linear ? 9987 : 9984},
                                                    {"wrapS", 10497},
                                                    {"wrapT", 10497}}})));
    }
  }
}

// JSON is UTF-8: a file name in another encoding keeps its other characters.
TEST(GlbOutput, TrackFileNameThatIsNotUtf8GetsReplacementCharactersInTheJson) {
  testing::TempDir dir;
  const std::string name = "TR\xE9";  // "TRé" in ISO 8859-1
  composer::WriteFile(dir / (name + ".TRK"), composer::ComposeTrk(composer::SampleTrack(false)));
  composer::WriteFile(dir / (name + ".COL"), composer::ComposeCol(composer::SampleCol(false)));
  const auto log = [](const std::string&) {};
  GlbOutput glb(log);
  OutputSink* const outputs[] = {&glb};
  ConvertTrack(ResolveTrackJob(dir / (name + ".TRK")), log, outputs);
  const std::filesystem::path path = dir / (name + "0") / (name + ".glb");
  const testing::GlbFile file = testing::CheckGlbFile(path);
  testing::KeepForValidation(path, "GlbOutput-" + TestName());
  EXPECT_EQ(file.Json.at("scenes").at(0).at("name"), "TR\xEF\xBF\xBD");
  EXPECT_EQ(file.Json.at("asset").at("extras").at("trackFile"), "TR\xEF\xBF\xBD.TRK");
}

TEST(GlbOutput, TrackWithoutSuperblocksGivesAnEmptySceneAndNoBuffer) {
  testing::TempDir dir;
  composer::WriteFile(dir / "TR00.TRK", composer::ComposeTrk({}));
  composer::WriteFile(dir / "TR00.COL", composer::ComposeCol({}));
  const Converted c = Convert(dir, false);
  ASSERT_EQ(c.File.Json.at("scenes").size(), 1u);
  const json& scene = c.File.Json.at("scenes").at(0);
  EXPECT_EQ(scene.at("name"), "TR00");
  EXPECT_FALSE(scene.contains("nodes"));
  EXPECT_EQ(scene.at("extras").at("trackFile"), "TR00.TRK") << "the track's identity all the same";
  EXPECT_FALSE(c.File.Json.contains("nodes"));
  EXPECT_FALSE(c.File.Json.contains("buffers"));
  EXPECT_TRUE(c.File.Bin.empty());
}

// A .TRK file cut short in its last superblock: the conversion fails after
// the glTF output has seen the first superblocks. Neither a .glb nor a
// temporary file appears, and a .glb of an earlier run stays as it was.
TEST(GlbOutput, FailedConversionLeavesNoFileBehindAndKeepsAnEarlierGlb) {
  testing::TempDir dir;
  WriteTrack(dir, composer::SampleTrack(false), composer::SampleCol(false));
  const composer::Bytes whole = composer::ComposeTrk(composer::SampleTrack(false));
  const composer::Bytes cut(whole.begin(), whole.end() - 100);
  const auto convertCut = [&] {
    composer::WriteFile(dir / "TR00.TRK", cut);
    const auto log = [](const std::string&) {};
    GlbOutput glb(log);
    OutputSink* const outputs[] = {&glb};
    ConvertTrack(ResolveTrackJob(dir / "TR00.TRK"), log, outputs);
  };
  EXPECT_THROW(convertCut(), InputOutputError);
  EXPECT_TRUE(std::filesystem::is_empty(dir / "TR000"));

  composer::WriteFile(dir / "TR00.TRK", whole);
  const Converted earlier = Convert(dir, false);
  const std::vector<uint8_t> before = testing::ReadGlbBytes(earlier.Glb);
  EXPECT_THROW(convertCut(), InputOutputError);
  EXPECT_EQ(testing::ReadGlbBytes(earlier.Glb), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "TR000"), {}), 4)
      << "3 .lwo files and the .glb";
}

}  // namespace
}  // namespace morvane
