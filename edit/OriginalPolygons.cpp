#include "edit/OriginalPolygons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "edit/SceneChecks.h"
#include "gltf/GlbVocabulary.h"

namespace morvane::edit {
namespace {

// Identities are whole numbers carried in floats: exact below 2^24.
constexpr float kMostIdentity = 16777216.0f;

// A coordinate for a message: to the hundredth, without trailing zeros.
std::string CoordinateText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100 + 0.0);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

}  // namespace

std::optional<CornerIdentity> IdentityOf(const SceneVertex& vertex) {
  for (const float value : vertex.Identity) {
    if (!(value >= 0 && value < kMostIdentity) || std::floor(value) != value) return std::nullopt;
  }
  return CornerIdentity{static_cast<int32_t>(vertex.Identity[0]),
                        static_cast<int32_t>(vertex.Identity[1])};
}

std::array<float, 3> Centre(const std::vector<const SceneVertex*>& corners) {
  std::array<double, 3> sum{};
  for (const SceneVertex* corner : corners) {
    for (std::size_t i = 0; i < 3; ++i) sum[i] += corner->Position[i];
  }
  const auto n = static_cast<double>(std::max<std::size_t>(corners.size(), 1));
  return {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n),
          static_cast<float>(sum[2] / n)};
}

OriginalPolygons::OriginalPolygons(const OriginalTrack& original) {
  const GlbScene& scene = original.Scene;
  Refusals own("the converter's own .glb");
  const NodesOfNames nodes = NodesByName(scene, own);
  for (std::size_t sb = 0; sb < original.Superblocks.size(); ++sb) {
    polygons_.emplace_back(original.Superblocks[sb].Mesh.Polygons.size());
    const auto number = static_cast<int32_t>(sb + 1);
    const auto top = nodes.find(gltf::SuperblockNodeName(number));
    if (top == nodes.end()) continue;
    // The superblock's node, its children and its lower levels of detail.
    std::vector<const SceneNode*> shown = {top->second};
    for (const std::string& child : top->second->Children) shown.push_back(nodes.at(child));
    for (const MeshLayer level : {MeshLayer::Medium, MeshLayer::Low}) {
      const auto lower = nodes.find(gltf::LayerNodeName(number, level));
      if (lower != nodes.end()) shown.push_back(lower->second);
    }
    for (const SceneNode* node : shown) {
      const std::string mesh = MeshName(scene, *node);
      if (mesh.empty()) continue;
      superblockOfMesh_[mesh] = sb;
      shownBy_.try_emplace(mesh,
                           Shown{node->Name, node->Translation.value_or(std::array<double, 3>{})});
    }
  }
  for (const SceneMesh& mesh : scene.Meshes) {
    const auto sb = superblockOfMesh_.find(mesh.Name);
    if (sb == superblockOfMesh_.end()) continue;
    std::vector<Faces>& polygons = polygons_[sb->second];
    for (const ScenePrimitive& primitive : mesh.Primitives) {
      for (std::size_t t = 0; t + 3 <= primitive.Corners.size(); t += 3) {
        std::array<int32_t, 3> corners{};
        std::optional<CornerIdentity> identity;
        for (std::size_t i = 0; i < 3; ++i) {
          identity = IdentityOf(primitive.Corners[t + i]);
          if (!identity || static_cast<std::size_t>(identity->Polygon) >= polygons.size() ||
              identity->Corner > 3) {
            throw Error(
                "the converter's .glb of the track has a corner without its polygon identity");
          }
          corners[i] = identity->Corner;
          polygons[static_cast<std::size_t>(identity->Polygon)]
              .Corners[static_cast<std::size_t>(identity->Corner)] = &primitive.Corners[t + i];
        }
        Faces& polygon = polygons[static_cast<std::size_t>(identity->Polygon)];
        polygon.Mesh = mesh.Name;
        polygon.Material = primitive.Material;
        polygon.Triangles.push_back(corners);
      }
    }
  }
}

const std::size_t* OriginalPolygons::SuperblockOf(const std::string& mesh) const {
  const auto found = superblockOfMesh_.find(mesh);
  return found == superblockOfMesh_.end() ? nullptr : &found->second;
}

std::string OriginalPolygons::Place(const std::string& mesh,
                                    const std::array<float, 3>& position) const {
  const auto shown = shownBy_.find(mesh);
  const Shown none{mesh, {}};
  const Shown& by = shown == shownBy_.end() ? none : shown->second;
  std::array<double, 3> at{};
  for (std::size_t i = 0; i < 3; ++i) at[i] = by.At[i] + position[i];
  return "object " + Quoted(by.Object) + ", at " + CoordinateText(at[0]) + ", " +
         CoordinateText(-at[2]) + ", " + CoordinateText(at[1]);
}

std::string OriginalPolygons::Name(std::size_t sb, int32_t q) const {
  const std::string text =
      "polygon " + std::to_string(q) + " of superblock " + std::to_string(sb + 1);
  const Faces& polygon = polygons_[sb][static_cast<std::size_t>(q)];
  std::vector<const SceneVertex*> corners;
  for (const SceneVertex* corner : polygon.Corners) {
    if (corner != nullptr) corners.push_back(corner);
  }
  if (corners.empty()) return text;
  return text + " (" + Place(polygon.Mesh, Centre(corners)) + ")";
}

}  // namespace morvane::edit
