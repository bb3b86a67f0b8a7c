// Every .lwo file of a converted track, imported by Assimp, an LWO2 reader
// that shares no code with the converter: it must load without a warning or
// an error and show the superblock's geometry, texture coordinates and
// surfaces of the superblock mesh that the conversion handed to its outputs.

#include <assimp/material.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <assimp/Importer.hpp>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/ArchiveComposer.h"
#include "composer/DemoTrack.h"
#include "composer/TrackComposer.h"
#include "lwo/LwoOutput.h"
#include "lwo/WriteSuperblockFile.h"
#include "support/AssimpFixture.h"
#include "support/Lwo2Checker.h"
#include "support/RecordingOutput.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

struct ExpectedSurface {
  std::string Image;
  std::array<float, 3> Colour;
};

// One .lwo file as the track model describes it.
struct ExpectedFile {
  std::filesystem::path Path;
  int32_t Points = 0;
  int32_t Polygons = 0;
  std::map<std::string, ExpectedSurface> Surfaces;  // by surface name
  std::vector<std::string> Faces;                   // FaceText of every polygon, sorted
};

std::string Number(float value) {
  char text[32];
  // Adding 0 turns -0 into 0: the writer stores no negative zero, Assimp's
  // negation of Z makes one from every zero.
  const auto end = std::to_chars(text, text + sizeof text, value + 0.0f).ptr;
  return std::string(text, end);
}

// A face as text: its surface, then each corner's position and texture
// coordinates in the order the reader lists them. Faces are compared as
// these texts, so a difference shows the whole polygon.
//
// A triangle whose corners are equal in two pairs (1 = 2 and 3 = 4) or
// three at a time keeps one point twice. The
// VMAD entries of its two corners on that point share the key (point,
// polygon), so no LWO2 reader can tell which coordinates belong to which of
// them (Assimp gives one of them coordinates of neither); corners whose
// position occurs twice in a face show their coordinates as "shared".
struct Corner {
  float X, Y, Z, U, V;
};

std::string FaceText(const std::string& surface, const std::vector<Corner>& corners) {
  std::vector<std::string> positions;
  for (const Corner& c : corners) positions.push_back(Number(c.X) + " " + Number(c.Y) + " " + Number(c.Z));
  std::string text = surface + ":";
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const bool shared = std::count(positions.begin(), positions.end(), positions[i]) > 1;
    text += " (" + positions[i] + " | " +
            (shared ? "shared" : Number(corners[i].U) + " " + Number(corners[i].V)) + ")";
  }
  return text;
}

// Superblock sb's file as its mesh describes it. Assimp turns LightWave's
// left-handed axes into right-handed ones by negating Z, and reverses each
// polygon's corners to keep its facing: the file lists a polygon's corners
// last to first, so Assimp lists them first to last.
ExpectedFile ExpectFile(const SuperblockMesh& mesh, const std::filesystem::path& dir) {
  ExpectedFile file;
  file.Path = dir / LwoFileName(mesh.Superblock);
  file.Points = static_cast<int32_t>(mesh.Points.size());
  file.Polygons = static_cast<int32_t>(mesh.Polygons.size());
  for (const MeshSurface& surface : mesh.Surfaces) {
    file.Surfaces[std::string(surface.Name.View())] = {std::string(surface.ImageFileName.View()),
                                   {static_cast<float>(surface.Rgb.Red),
                                    static_cast<float>(surface.Rgb.Green),
                                    static_cast<float>(surface.Rgb.Blue)}};
  }
  for (const MeshPolygon& polygon : mesh.Polygons) {
    std::vector<Corner> corners;
    for (int32_t k = 0; k < polygon.CornerCount; ++k) {
      const MeshCorner& corner = polygon.Corners[static_cast<std::size_t>(k)];
      const Point3& point = mesh.Points.at(static_cast<std::size_t>(corner.Point));
      corners.push_back({static_cast<float>(point.X), static_cast<float>(point.Y),
                         -static_cast<float>(point.Z), static_cast<float>(corner.UV.U),
                         static_cast<float>(corner.UV.V)});
    }
    file.Faces.push_back(
        FaceText(std::string(mesh.Surfaces.at(static_cast<std::size_t>(polygon.Surface)).Name.View()),
                 corners));
  }
  std::sort(file.Faces.begin(), file.Faces.end());
  return file;
}

// Converts a composed track with the LWO2 output and notes every
// superblock's expected file from the mesh the conversion handed out.
std::vector<ExpectedFile> Convert(const composer::Track& track, const composer::ColFile& col,
                                  const std::filesystem::path& dir) {
  const std::string trk = track.IsNfs3 ? "ZZZTR00.TRK" : "TR00.TRK";
  composer::WriteFile(dir / trk, composer::ComposeTrk(track));
  composer::WriteFile(dir / (track.IsNfs3 ? "ZTR00.COL" : "TR00.COL"), composer::ComposeCol(col));
  const auto log = [](const std::string&) {};
  LwoOutput lwo(log);
  testing::RecordingOutput recording;
  OutputSink* const outputs[] = {&lwo, &recording};
  ConvertTrack(ResolveTrackJob(dir / trk), log, outputs);
  std::vector<ExpectedFile> files;
  for (const SuperblockResult& result : recording.Superblocks) {
    files.push_back(ExpectFile(result.Mesh, recording.Track.Names.Folder));
  }
  return files;
}

class AssimpImport : public testing::AssimpFixture {
 protected:
  void ExpectImportMatches(const ExpectedFile& expected);
  void ExpectTrackImports(const composer::Track& track, const composer::ColFile& col);
};

void ExpectSurfaces(const aiScene& scene, const std::map<std::string, ExpectedSurface>& expected) {
  ASSERT_EQ(scene.mNumMaterials, expected.size()) << "one material per surface, none by default";
  for (unsigned m = 0; m < scene.mNumMaterials; ++m) {
    const aiMaterial& material = *scene.mMaterials[m];
    aiString name;
    ASSERT_EQ(material.Get(AI_MATKEY_NAME, name), aiReturn_SUCCESS);
    SCOPED_TRACE(name.C_Str());
    const auto surface = expected.find(name.C_Str());
    ASSERT_NE(surface, expected.end()) << "a material that no surface names";

    aiColor3D colour;
    ASSERT_EQ(material.Get(AI_MATKEY_COLOR_DIFFUSE, colour), aiReturn_SUCCESS);
    const std::array<float, 3> shown =
        testing::ShowsLwoTexturedColour() ? surface->second.Colour : std::array<float, 3>{1, 1, 1};
    EXPECT_EQ((std::array<float, 3>{colour.r, colour.g, colour.b}), shown);

    ASSERT_EQ(material.GetTextureCount(aiTextureType_DIFFUSE), 1u);
    aiString image;
    aiTextureMapping mapping{};
    unsigned uvChannel = 99;
    ASSERT_EQ(material.GetTexture(aiTextureType_DIFFUSE, 0, &image, &mapping, &uvChannel), aiReturn_SUCCESS);
    EXPECT_EQ(image.C_Str(), surface->second.Image);
    EXPECT_EQ(mapping, aiTextureMapping_UV);
    EXPECT_EQ(uvChannel, 0u) << "the texture reads the one TXUV map";
  }
}

// The faces of one imported mesh, unsorted.
void AddMeshFaces(const aiScene& scene, const aiMesh& mesh, std::vector<std::string>& faces) {
  EXPECT_TRUE(mesh.HasTextureCoords(0));
  if (!mesh.HasTextureCoords(0)) return;
  aiString surface;
  scene.mMaterials[mesh.mMaterialIndex]->Get(AI_MATKEY_NAME, surface);
  for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
    std::vector<Corner> corners;
    const aiFace& face = mesh.mFaces[f];
    for (unsigned i = 0; i < face.mNumIndices; ++i) {
      const aiVector3D& p = mesh.mVertices[face.mIndices[i]];
      const aiVector3D& uv = mesh.mTextureCoords[0][face.mIndices[i]];
      corners.push_back({p.x, p.y, p.z, uv.x, uv.y});
    }
    faces.push_back(FaceText(surface.C_Str(), corners));
  }
}

std::vector<std::string> ImportedFaces(const aiScene& scene) {
  std::vector<std::string> faces;
  for (unsigned m = 0; m < scene.mNumMeshes; ++m) AddMeshFaces(scene, *scene.mMeshes[m], faces);
  std::sort(faces.begin(), faces.end());
  return faces;
}

// Lists the faces of `a` missing from `b`, at most a few.
std::string Missing(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::string> missing;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(missing));
  std::string text;
  for (std::size_t i = 0; i < std::min<std::size_t>(missing.size(), 5); ++i) text += "\n  " + missing[i];
  if (missing.size() > 5) text += "\n  ... " + std::to_string(missing.size() - 5) + " more";
  return text;
}

void AssimpImport::ExpectImportMatches(const ExpectedFile& expected) {
  SCOPED_TRACE(expected.Path.filename().string());
  // The project's own checker holds the file to the exact structure; Assimp
  // alone would pass wrong lengths and indices
  // (StrictCheckerRejectsFilesThatAssimpAccepts).
  const testing::Lwo2File parsed = testing::CheckLwo2File(expected.Path);
  EXPECT_EQ(parsed.Points.size(), static_cast<std::size_t>(expected.Points));

  Assimp::Importer importer;
  const aiScene* scene = Import(importer, expected.Path);
  if (!scene) return;
  ExpectSurfaces(*scene, expected.Surfaces);
  const std::vector<std::string> faces = ImportedFaces(*scene);
  EXPECT_EQ(faces.size(), static_cast<std::size_t>(expected.Polygons));
  EXPECT_TRUE(faces == expected.Faces) << "polygons of the model that Assimp lacks:"
                                       << Missing(expected.Faces, faces)
                                       << "\npolygons Assimp adds:" << Missing(faces, expected.Faces);
}

void AssimpImport::ExpectTrackImports(const composer::Track& track, const composer::ColFile& col) {
  testing::TempDir dir;
  const std::vector<ExpectedFile> files = Convert(track, col, dir.Path());
  ASSERT_EQ(files.size(), track.Superblocks.size());
  std::set<std::filesystem::path> written(
      std::filesystem::directory_iterator(dir / (track.IsNfs3 ? "ZZZTR00" : "TR000")), {});
  EXPECT_EQ(written.size(), files.size()) << "every file written is imported";
  for (const ExpectedFile& file : files) {
    EXPECT_EQ(written.count(file.Path), 1u) << file.Path;
    ExpectImportMatches(file);
  }
}

TEST_F(AssimpImport, SampleTrack) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3 ? "Need for Speed 3 PlayStation" : "Need for Speed II");
    ExpectTrackImports(composer::SampleTrack(isNfs3), composer::SampleCol(isNfs3));
  }
}

// With its archive beside it, a track's output folder holds exactly one
// image for each image name in its .lwo files' CLIP chunks, and Assimp finds
// each material's image there.
TEST_F(AssimpImport, SampleTrackWithItsArchiveHasEveryImageItsSurfacesName) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3 ? "Need for Speed 3 PlayStation" : "Need for Speed II");
    testing::TempDir dir;
    const std::string trk = isNfs3 ? "ZZZTR00.TRK" : "TR00.TRK";
    composer::WriteFile(dir / trk, composer::ComposeTrk(composer::SampleTrack(isNfs3)));
    composer::WriteFile(dir / (isNfs3 ? "ZTR00.COL" : "TR00.COL"),
                        composer::ComposeCol(composer::SampleCol(isNfs3)));
    composer::WriteFile(dir / (isNfs3 ? "ZTR000.PSH" : "TR000.QFS"), composer::SampleArchiveFile(isNfs3));
    ConvertTrack(ResolveTrackJob(dir / trk), [](const std::string&) {});

    const std::filesystem::path output = dir / (isNfs3 ? "ZZZTR00" : "TR000");
    std::set<std::string> named;
    std::set<std::string> images;
    for (const auto& entry : std::filesystem::directory_iterator(output)) {
      const std::filesystem::path& path = entry.path();
      if (path.extension() != ".lwo") {
        images.insert(path.filename().string());
        continue;
      }
      for (const testing::Lwo2Clip& clip : testing::CheckLwo2File(path).Clips) named.insert(clip.Image);
      Assimp::Importer importer;
      const aiScene* scene = Import(importer, path);
      ASSERT_NE(scene, nullptr);
      for (unsigned m = 0; m < scene->mNumMaterials; ++m) {
        aiString image;
        ASSERT_EQ(scene->mMaterials[m]->GetTexture(aiTextureType_DIFFUSE, 0, &image), aiReturn_SUCCESS);
        EXPECT_TRUE(std::filesystem::is_regular_file(output / image.C_Str())) << image.C_Str();
      }
    }
    EXPECT_EQ(images, named);
    EXPECT_EQ(images.size(), 6u);
  }
}

// A generated track (shapes, placed and animated objects in every block, and
// the .COL shapes in superblock 1) whose group 3 holds, in every block, a
// quad for each Flags row of the texture table and a triangle for each way
// of having equal corners; Need for Speed II blocks add trailing records of
// every row. The generated texture table gives record t (0-based) the
// texture number t and the Flags row t mod 12: 0, 9, 5, 3, 16, 68, 20, 64,
// 72, 18, 24, 66.
composer::Track EveryFlagsRow(bool isNfs3) {
  composer::TrackSize size;
  size.Superblocks = 3;
  size.BlocksPerSuperblock = 2;
  size.VerticesPerBlock = 12;
  size.PolygonsPerBlock = 6;
  size.ShapesAndObjects = true;
  composer::Track track = composer::GeneratedTrack(isNfs3, size);
  // Every rule of dropping a corner, and two equal pairs.
  constexpr std::array<std::array<uint8_t, 4>, 7> kTriangles = {
      {{4, 4, 5, 6}, {4, 5, 4, 6}, {4, 5, 6, 4}, {4, 5, 5, 6}, {4, 5, 6, 5}, {4, 5, 6, 6}, {7, 7, 8, 8}}};
  constexpr int kRows = 12;
  constexpr int kTextures = 3 * kRows;  // three records of each row, so that each row has several surfaces
  int k = 0;
  auto record = [](int r) { return static_cast<uint16_t>(r % kTextures); };
  for (composer::Superblock& superblock : track.Superblocks) {
    for (composer::Block& block : superblock.Blocks) {
      for (int row = 0; row < kRows; ++row) {
        const auto corner = [row](int step) { return static_cast<uint8_t>((row + step) % kRows); };
        block.PolyGroup3.push_back({record(row + kRows * k), {corner(0), corner(1), corner(3), corner(7)}});
        if (!isNfs3) block.Trailing.push_back({record(row + kRows * (k + 1)), {3, 2, 1, 0}});
      }
      for (std::size_t t = 0; t < kTriangles.size(); ++t) {
        block.PolyGroup3.push_back({record(static_cast<int>(t) + 5 * k), kTriangles[t]});
      }
      ++k;
    }
  }
  return track;
}

TEST_F(AssimpImport, EveryFlagsRowWithShapesAndObjects) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3 ? "Need for Speed 3 PlayStation" : "Need for Speed II");
    ExpectTrackImports(EveryFlagsRow(isNfs3), composer::GeneratedCol(isNfs3));
  }
}

// The faces of the meshes that `node` and the nodes below it show.
void CollectNodeFaces(const aiScene& scene, const aiNode& node, std::vector<std::string>& faces) {
  for (unsigned m = 0; m < node.mNumMeshes; ++m) {
    AddMeshFaces(scene, *scene.mMeshes[node.mMeshes[m]], faces);
  }
  for (unsigned c = 0; c < node.mNumChildren; ++c)
    CollectNodeFaces(scene, *node.mChildren[c], faces);
}

// The demo circuit with every level of detail as stored: each .lwo file has
// a layer per level, which Assimp reads as a node named by its level
// holding that level's polygons: the high level's road, ground and upright
// things with every shape, the medium level and the low level.
TEST_F(AssimpImport, DemoCircuitWithEveryLevelHasALayerPerLevel) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3 ? "Need for Speed 3 PlayStation" : "Need for Speed II");
    testing::TempDir dir;
    const composer::DemoFileNames names = composer::DemoFiles(isNfs3);
    composer::WriteFile(dir / names.Trk, composer::ComposeTrk(composer::DemoTrack(isNfs3)));
    composer::WriteFile(dir / names.Col, composer::ComposeCol(composer::DemoCol(isNfs3)));
    const auto log = [](const std::string&) {};
    LwoOutput lwo(log, LevelChoice::All);
    testing::RecordingOutput recording;
    OutputSink* const outputs[] = {&lwo, &recording};
    ConvertTrack(ResolveTrackJob(dir / names.Trk), log, outputs);
    ASSERT_EQ(recording.Superblocks.size(), static_cast<std::size_t>(composer::kDemoSuperblocks));
    for (const SuperblockResult& result : recording.Superblocks) {
      SCOPED_TRACE(result.Mesh.Superblock);
      // Each level's polygons as the mesh of the level alone.
      std::map<std::string, std::vector<std::string>> expected;
      for (const auto& [level, layers] :
           {std::pair{"high", std::set{MeshLayer::Ground, MeshLayer::Upright}},
            std::pair{"medium", std::set{MeshLayer::Medium}},
            std::pair{"low", std::set{MeshLayer::Low}}}) {
        SuperblockMesh mesh = result.Mesh;
        std::erase_if(mesh.Polygons,
                      [&](const MeshPolygon& polygon) { return !layers.contains(polygon.Layer); });
        expected[level] = ExpectFile(mesh, recording.Track.Names.Folder).Faces;
        ASSERT_FALSE(expected[level].empty());
      }
      const std::filesystem::path path = recording.Track.Names.Lwo(result.Mesh.Superblock);
      const testing::Lwo2File parsed = testing::CheckLwo2File(path);
      ASSERT_EQ(parsed.Layers.size(), 3u);
      EXPECT_EQ(parsed.Layers[0].Flags, 0u) << "the high level shown";
      EXPECT_EQ(parsed.Layers[1].Flags & 1, 1u) << "the medium level hidden";
      EXPECT_EQ(parsed.Layers[2].Flags & 1, 1u) << "the low level hidden";

      Assimp::Importer importer;
      const aiScene* scene = Import(importer, path);
      ASSERT_NE(scene, nullptr);
      for (const auto& [level, faces] : expected) {
        SCOPED_TRACE(level);
        const aiNode* node = scene->mRootNode->FindNode(level.c_str());
        ASSERT_NE(node, nullptr);
        std::vector<std::string> imported;
        CollectNodeFaces(*scene, *node, imported);
        std::sort(imported.begin(), imported.end());
        EXPECT_TRUE(imported == faces)
            << "polygons of the level that Assimp lacks:" << Missing(faces, imported)
            << "\npolygons Assimp adds:" << Missing(imported, faces);
      }
    }
  }
}

// Faults that Assimp reads past without a word and the project's own checker
// rejects: Assimp does not compare the FORM length with the file's size, nor
// notice an IMAP length too short for the subchunks in it, and it passes over
// a VMAD entry whose polygon does not exist or lacks the entry's point.
// This is why every test that writes a file also runs CheckLwo2.
TEST_F(AssimpImport, StrictCheckerRejectsFilesThatAssimpAccepts) {
  testing::TempDir dir;
  const std::vector<ExpectedFile> files = Convert(composer::SampleTrack(false), composer::SampleCol(false), dir.Path());
  const std::vector<uint8_t> good = testing::ReadFileBytes(files.at(0).Path);

  // Sets the big-endian U2 `at` bytes after the first occurrence of `id`.
  const auto patch = [&good](const std::string& id, std::size_t at, uint16_t value) {
    std::vector<uint8_t> bytes = good;
    const std::size_t pos = std::search(bytes.begin(), bytes.end(), id.begin(), id.end()) - bytes.begin() + at;
    bytes.at(pos) = static_cast<uint8_t>(value >> 8);
    bytes.at(pos + 1) = static_cast<uint8_t>(value);
    return bytes;
  };
  const uint16_t formLow = static_cast<uint16_t>(good.size() - 8);
  constexpr std::size_t kFirstVmadEntry = 8 + 4 + 2 + 10;  // ID, length, "TXUV", dimension, map name
  const struct {
    const char* fault;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"FORM length 2 too long", patch("FORM", 6, formLow + 2)},
      {"FORM length 2 too short", patch("FORM", 6, formLow - 2)},
      {"IMAP length 2 too short", patch("IMAP", 4, 40)},
      {"VMAD polygon index beyond the polygons", patch("VMAD", kFirstVmadEntry + 2, 500)},
      {"VMAD point that is no corner of its polygon", patch("VMAD", kFirstVmadEntry, 5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    Assimp::Importer importer;
    Import(importer, c.bytes, "lwo");
    EXPECT_THROW(testing::CheckLwo2(c.bytes), std::runtime_error);
  }

  // A fault Assimp does report, to show that its warnings reach the tests.
  const std::vector<uint8_t> unknownTag = patch("PTAG", 8 + 4 + 2, 9);
  EXPECT_THROW(testing::CheckLwo2(unknownTag), std::runtime_error);
  complaints_.clear();
  Assimp::Importer importer;
  importer.ReadFileFromMemory(unknownTag.data(), unknownTag.size(), 0, "lwo");
  EXPECT_EQ(complaints_.size(), 1u);
}

}  // namespace
}  // namespace morvane
