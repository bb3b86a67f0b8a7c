// The .glb file of a converted track, imported by Assimp's glTF 2.0 reader,
// against Assimp's import of the .lwo files of the same conversion: it must
// load without a warning or an error and show, superblock by superblock, the
// same world-space triangles with the same front side, texture coordinates
// and materials, and every placed object's node at the object's position.
// For tracks where each shape is named by at most one object: where several
// name one, the .lwo file holds one copy moved by the sum of their positions
// (GlbOutputTest covers that case).

#include <assimp/material.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <assimp/Importer.hpp>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/TrackComposer.h"
#include "gltf/GlbOutput.h"
#include "lwo/LwoOutput.h"
#include "lwo/WriteSuperblockFile.h"
#include "support/AssimpFixture.h"
#include "support/GlbChecker.h"
#include "support/KeepForValidation.h"
#include "support/RecordingOutput.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

struct Corner {
  float X, Y, Z, U, V;
};

std::string Number(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value + 0.0f).ptr;
  return std::string(text, end);
}

std::string PositionText(const Corner& c) {
  return Number(c.X) + " " + Number(c.Y) + " " + Number(c.Z);
}

// A triangle as text: its material, then its corners from the one whose
// text sorts first, in the triangle's own cyclic order, so that equal
// triangles with the same front side give the same text. A corner whose
// position occurs twice in the polygon it came from shows its texture
// coordinates as "shared": the .lwo file cannot tell them apart
// (AssimpImportTest's FaceText).
std::string TriangleText(const std::string& material, const std::vector<Corner>& polygon,
                         const std::array<std::size_t, 3>& corners) {
  std::vector<std::string> positions;
  for (const Corner& c : polygon) positions.push_back(PositionText(c));
  std::array<std::string, 3> texts;
  for (std::size_t i = 0; i < 3; ++i) {
    const Corner& c = polygon[corners[i]];
    const bool shared = std::count(positions.begin(), positions.end(), positions[corners[i]]) > 1;
    texts[i] = "(" + positions[corners[i]] + " | " +
               (shared ? "shared" : Number(c.U) + " " + Number(c.V)) + ")";
  }
  const auto first =
      static_cast<std::size_t>(std::min_element(texts.begin(), texts.end()) - texts.begin());
  return material + ": " + texts[first] + " " + texts[(first + 1) % 3] + " " +
         texts[(first + 2) % 3];
}

// What a superblock shows: its triangles and its materials (name and colour
// 0..255, rounded).
struct Superblock {
  std::vector<std::string> Triangles;  // sorted
  std::map<std::string, std::array<long, 3>> Materials;
};

std::vector<std::string> MaterialNames(const Superblock& superblock) {
  std::vector<std::string> names;
  for (const auto& [name, colour] : superblock.Materials) names.push_back(name);
  return names;
}

class AssimpGlbImport : public testing::AssimpFixture {
 protected:
  void ExpectTrackMatches(const composer::Track& track, const composer::ColFile& col);
};

std::string MaterialName(const aiScene& scene, const aiMesh& mesh) {
  aiString name;
  scene.mMaterials[mesh.mMaterialIndex]->Get(AI_MATKEY_NAME, name);
  return name.C_Str();
}

std::array<long, 3> Colour(const aiMaterial& material, float scale) {
  aiColor3D colour;
  EXPECT_EQ(material.Get(AI_MATKEY_COLOR_DIFFUSE, colour), aiReturn_SUCCESS);
  return {std::lround(colour.r * scale), std::lround(colour.g * scale),
          std::lround(colour.b * scale)};
}

// Assimp's import of a .lwo file: it lists each polygon's corners first to
// last with Z negated; a quad shows as its two triangles 1-2-3 and 1-3-4.
Superblock LwoSuperblock(const aiScene& scene) {
  Superblock out;
  for (unsigned m = 0; m < scene.mNumMeshes; ++m) {
    const aiMesh& mesh = *scene.mMeshes[m];
    const std::string material = MaterialName(scene, mesh);
    out.Materials[material] = Colour(*scene.mMaterials[mesh.mMaterialIndex], 1.0f);
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
      const aiFace& face = mesh.mFaces[f];
      std::vector<Corner> corners;
      for (unsigned i = 0; i < face.mNumIndices; ++i) {
        const aiVector3D& p = mesh.mVertices[face.mIndices[i]];
        const aiVector3D& uv = mesh.mTextureCoords[0][face.mIndices[i]];
        corners.push_back({p.x, p.y, p.z, uv.x, uv.y});
      }
      out.Triangles.push_back(TriangleText(material, corners, {0, 1, 2}));
      if (corners.size() == 4) out.Triangles.push_back(TriangleText(material, corners, {0, 2, 3}));
    }
  }
  std::sort(out.Triangles.begin(), out.Triangles.end());
  return out;
}

// Assimp's import of a node of the .glb file and of its children, in world
// space.
void CollectGlbNode(const aiScene& scene, const aiNode& node, const aiMatrix4x4& parent,
                    Superblock& out) {
  const aiMatrix4x4 world = parent * node.mTransformation;
  for (unsigned n = 0; n < node.mNumMeshes; ++n) {
    const aiMesh& mesh = *scene.mMeshes[node.mMeshes[n]];
    const std::string material = MaterialName(scene, mesh);
    out.Materials[material] = Colour(*scene.mMaterials[mesh.mMaterialIndex], 255.0f);
    EXPECT_TRUE(mesh.HasTextureCoords(0));
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
      const aiFace& face = mesh.mFaces[f];
      EXPECT_EQ(face.mNumIndices, 3u);
      std::vector<Corner> corners;
      for (unsigned i = 0; i < face.mNumIndices; ++i) {
        const aiVector3D p = world * mesh.mVertices[face.mIndices[i]];
        const aiVector3D& uv = mesh.mTextureCoords[0][face.mIndices[i]];
        corners.push_back({p.x, p.y, p.z, uv.x, uv.y});
      }
      out.Triangles.push_back(TriangleText(material, corners, {0, 1, 2}));
    }
  }
  for (unsigned c = 0; c < node.mNumChildren; ++c)
    CollectGlbNode(scene, *node.mChildren[c], world, out);
}

std::string Missing(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::string> missing;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(missing));
  std::string text;
  for (std::size_t i = 0; i < std::min<std::size_t>(missing.size(), 5); ++i)
    text += "\n  " + missing[i];
  if (missing.size() > 5) text += "\n  ... " + std::to_string(missing.size() - 5) + " more";
  return text;
}

void AssimpGlbImport::ExpectTrackMatches(const composer::Track& track,
                                         const composer::ColFile& col) {
  testing::TempDir dir;
  const std::string trk = track.IsNfs3 ? "ZZZTR00.TRK" : "TR00.TRK";
  composer::WriteFile(dir / trk, composer::ComposeTrk(track));
  composer::WriteFile(dir / (track.IsNfs3 ? "ZTR00.COL" : "TR00.COL"), composer::ComposeCol(col));
  const auto log = [](const std::string&) {};
  LwoOutput lwo(log);
  GlbOutput glb(log);
  testing::RecordingOutput recording;
  OutputSink* const outputs[] = {&lwo, &glb, &recording};
  ConvertTrack(ResolveTrackJob(dir / trk), log, outputs);

  const std::filesystem::path glbPath = recording.Track.Names.Folder / GlbFileName(trk);
  testing::CheckGlbFile(glbPath);
  testing::KeepForValidation(glbPath,
                             std::string("AssimpGlbImport-") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Assimp::Importer glbImporter;
  const aiScene* scene = Import(glbImporter, glbPath);
  ASSERT_NE(scene, nullptr);
  // Assimp hangs a scene's several nodes under a root of its own.
  const aiNode& root = *scene->mRootNode;
  ASSERT_GE(recording.Superblocks.size(), 2u);
  ASSERT_EQ(root.mNumChildren, recording.Superblocks.size()) << "one node per superblock";

  for (std::size_t s = 0; s < recording.Superblocks.size(); ++s) {
    const SuperblockResult& result = recording.Superblocks[s];
    const aiNode& node = *root.mChildren[s];
    const std::string lwoName = LwoFileName(result.Mesh.Superblock);
    SCOPED_TRACE(lwoName);
    EXPECT_EQ(std::string(node.mName.C_Str()) + ".lwo", lwoName);

    Assimp::Importer lwoImporter;
    const aiScene* lwoScene = Import(lwoImporter, recording.Track.Names.Folder / lwoName);
    ASSERT_NE(lwoScene, nullptr);
    const Superblock expected = LwoSuperblock(*lwoScene);
    Superblock actual;
    CollectGlbNode(*scene, node, root.mTransformation, actual);
    std::sort(actual.Triangles.begin(), actual.Triangles.end());
    if (testing::ShowsLwoTexturedColour()) {
      EXPECT_EQ(actual.Materials, expected.Materials);
    } else {
      EXPECT_EQ(MaterialNames(actual), MaterialNames(expected));
    }
    EXPECT_TRUE(actual.Triangles == expected.Triangles)
        << "triangles of the .lwo that the .glb lacks:"
        << Missing(expected.Triangles, actual.Triangles)
        << "\ntriangles the .glb adds:" << Missing(actual.Triangles, expected.Triangles);

    // Each object that placed a shape is a child node at its position.
    std::vector<std::array<float, 3>> placed;
    for (const ObjectRecord& object : result.Scenery.Objects) {
      if (!object.Placed) continue;
      placed.push_back({static_cast<float>(object.Position.X / 65536.0),
                        static_cast<float>(object.Position.Y / 65536.0),
                        -static_cast<float>(object.Position.Z / 65536.0) + 0.0f});
    }
    ASSERT_EQ(node.mNumChildren, placed.size());
    for (unsigned c = 0; c < node.mNumChildren; ++c) {
      const aiMatrix4x4& m = node.mChildren[c]->mTransformation;
      EXPECT_EQ((std::array<float, 3>{m.a4, m.b4, m.c4 + 0.0f}), placed[c])
          << node.mChildren[c]->mName.C_Str();
    }
  }
}

TEST_F(AssimpGlbImport, SampleTrackMatchesTheLwoFiles) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3 ? "Need for Speed 3 PlayStation" : "Need for Speed II");
    ExpectTrackMatches(composer::SampleTrack(isNfs3), composer::SampleCol(isNfs3));
  }
}

// Random polygons, many of them triangles by every rule of dropping a corner,
// shapes, placed and animated objects in every block, and the .COL shapes in
// superblock 1.
TEST_F(AssimpGlbImport, GeneratedTrackWithShapesAndObjectsMatchesTheLwoFiles) {
  composer::TrackSize size;
  size.Superblocks = 3;
  size.BlocksPerSuperblock = 2;
  size.VerticesPerBlock = 12;
  size.PolygonsPerBlock = 24;
  size.ShapesAndObjects = true;
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3 ? "Need for Speed 3 PlayStation" : "Need for Speed II");
    ExpectTrackMatches(composer::GeneratedTrack(isNfs3, size), composer::GeneratedCol(isNfs3));
  }
}

}  // namespace
}  // namespace morvane
