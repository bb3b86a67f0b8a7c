#include "edit/MatchGeometry.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "edit/SceneChecks.h"
#include "gltf/GlbVocabulary.h"

namespace morvane::edit {
namespace {

// A vertex offset is an s16 in 1/256 of the model unit: from -128 to just
// under 128 units of its reference point (a shape's: of its origin).
constexpr int64_t kMostVertexOffset = std::numeric_limits<int16_t>::max();
constexpr int64_t kLeastVertexOffset = std::numeric_limits<int16_t>::min();
// Identities are whole numbers carried in floats: exact below 2^24.
constexpr float kMostIdentity = 16777216.0f;

constexpr const char* kCopiesAdvice =
    "move every copy of a point together: in Edit Mode box-select all of them (they lie on one "
    "spot), or snap them to one vertex (Snap To: Vertex), then move";

std::optional<CornerIdentity> IdentityOf(const SceneVertex& vertex) {
  for (const float value : vertex.Identity) {
    if (!(value >= 0 && value < kMostIdentity) || std::floor(value) != value) return std::nullopt;
  }
  return CornerIdentity{static_cast<int32_t>(vertex.Identity[0]),
                        static_cast<int32_t>(vertex.Identity[1])};
}

// "block 3, vertex 17", "block 2, section 4, shape 1, vertex 3", ".COL
// section 3, shape 2, vertex 4": where a point's vertex record lies.
std::string RecordText(const RecordOrigin& origin) {
  const std::string vertex = "vertex " + std::to_string(origin.Record + 1);
  const std::string shape = "section " + std::to_string(origin.Section + 1) + ", shape " +
                            std::to_string(origin.Shape + 1) + ", " + vertex;
  if (origin.Block == kColFileBlock) return ".COL " + shape;
  const std::string block = "block " + std::to_string(origin.Block + 1) + ", ";
  return block + (origin.List == RecordList::BlockVertices ? vertex : shape);
}

// What the original scene shows of one polygon.
struct PolygonFaces {
  std::string Mesh;
  std::string Material;
  std::vector<std::array<int32_t, 3>> Triangles;  // corner numbers
  std::array<const SceneVertex*, 4> Corners{};
};

// The original scene's polygons by superblock (from 0) and polygon number,
// and the superblock of each of its meshes.
struct OriginalFaces {
  std::vector<std::vector<PolygonFaces>> Polygons;
  std::map<std::string, std::size_t> SuperblockOfMesh;
};

// The superblock of every mesh that a superblock's node or its children show.
void FindSuperblockMeshes(const OriginalTrack& original, OriginalFaces& faces) {
  const GlbScene& scene = original.Scene;
  const NodesOfNames nodes = NodesByName(scene, Refusal("the converter's own .glb"));
  for (std::size_t sb = 0; sb < original.Superblocks.size(); ++sb) {
    faces.Polygons.emplace_back(original.Superblocks[sb].Mesh.Polygons.size());
    const auto top = nodes.find(gltf::SuperblockNodeName(static_cast<int32_t>(sb + 1)));
    if (top == nodes.end()) continue;
    faces.SuperblockOfMesh[MeshName(scene, *top->second)] = sb;
    for (const std::string& child : top->second->Children) {
      faces.SuperblockOfMesh[MeshName(scene, *nodes.at(child))] = sb;
    }
  }
  faces.SuperblockOfMesh.erase(std::string());
}

OriginalFaces CollectOriginalFaces(const OriginalTrack& original) {
  OriginalFaces faces;
  FindSuperblockMeshes(original, faces);
  for (const SceneMesh& mesh : original.Scene.Meshes) {
    const auto sb = faces.SuperblockOfMesh.find(mesh.Name);
    if (sb == faces.SuperblockOfMesh.end()) continue;
    std::vector<PolygonFaces>& polygons = faces.Polygons[sb->second];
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
        PolygonFaces& polygon = polygons[static_cast<std::size_t>(identity->Polygon)];
        polygon.Mesh = mesh.Name;
        polygon.Material = primitive.Material;
        polygon.Triangles.push_back(corners);
      }
    }
  }
  return faces;
}

// Whether `b` lists the corners of `a` in the same turn, from any corner.
bool SameTurn(const std::array<int32_t, 3>& a, const std::array<int32_t, 3>& b) {
  for (std::size_t r = 0; r < 3; ++r) {
    if (a[0] == b[r] && a[1] == b[(r + 1) % 3] && a[2] == b[(r + 2) % 3]) return true;
  }
  return false;
}

// The record offset `units` model units away from `value` on one axis,
// rounded to the record's 1/256 steps; refused beyond an s16.
int16_t MovedOffset(int16_t value, double units, const std::string& where, const Refusal& refuse) {
  const double moved = value + std::round(units * kVertexOffsetStep);
  if (!(moved >= kLeastVertexOffset && moved <= kMostVertexOffset)) {
    refuse(where + " would lie " + std::to_string(moved / kVertexOffsetStep) +
           " units from its reference point; a vertex record holds -128 to 127.996 units "
           "(-32768 to 32767 steps of 1/256) from it");
  }
  return static_cast<int16_t>(moved);
}

class GeometryMatcher {
 public:
  GeometryMatcher(const OriginalTrack& original, const OriginalFaces& faces, const Refusal& refuse)
      : original_(original),
        faces_(faces),
        refuse_(refuse),
        edits_(original.Superblocks.size()),
        seen_(original.Superblocks.size()) {
    for (std::size_t sb = 0; sb < seen_.size(); ++sb) {
      for (const PolygonFaces& polygon : faces.Polygons[sb]) {
        seen_[sb].emplace_back(polygon.Triangles.size(), 0);
      }
    }
  }

  void Mesh(const SceneMesh& mesh) {
    const auto sb = faces_.SuperblockOfMesh.find(mesh.Name);
    if (sb == faces_.SuperblockOfMesh.end()) return;  // the node checks refused it
    for (const ScenePrimitive& primitive : mesh.Primitives) {
      if (!primitive.HasIdentity) {
        refuse_("mesh " + Quoted(mesh.Name) +
                " lost its second UV map (UVMap.001, TEXCOORD_1), which tells each corner's "
                "polygon");
      }
      for (std::size_t t = 0; t + 3 <= primitive.Corners.size(); t += 3) {
        Triangle(mesh.Name, sb->second, primitive, t);
      }
    }
  }

  // Every original triangle must have come back once; materials that the
  // polygons already had are no edit.
  std::vector<SuperblockEdits> Finish() {
    for (std::size_t sb = 0; sb < seen_.size(); ++sb) {
      for (std::size_t q = 0; q < seen_[sb].size(); ++q) {
        for (const int32_t count : seen_[sb][q]) {
          if (count == 0) {
            refuse_(PolygonText(sb, static_cast<int32_t>(q)) +
                    " lost a triangle (faces deleted, "
                    "or a mesh separated)");
          }
          if (count > 1) {
            refuse_(PolygonText(sb, static_cast<int32_t>(q)) +
                    " has a triangle twice (faces "
                    "added or duplicated)");
          }
        }
      }
      std::erase_if(edits_[sb].Materials, [&](const auto& material) {
        return material.second ==
               faces_.Polygons[sb][static_cast<std::size_t>(material.first)].Material;
      });
    }
    return std::move(edits_);
  }

 private:
  void Triangle(const std::string& mesh, std::size_t sb, const ScenePrimitive& primitive,
                std::size_t t) {
    const std::vector<PolygonFaces>& polygons = faces_.Polygons[sb];
    std::array<int32_t, 3> corners{};
    int32_t q = -1;
    for (std::size_t i = 0; i < 3; ++i) {
      const std::optional<CornerIdentity> identity = IdentityOf(primitive.Corners[t + i]);
      const bool known = identity &&
                         static_cast<std::size_t>(identity->Polygon) < polygons.size() &&
                         identity->Corner < 4 &&
                         polygons[static_cast<std::size_t>(identity->Polygon)]
                                 .Corners[static_cast<std::size_t>(identity->Corner)] != nullptr;
      if (!known) {
        refuse_("mesh " + Quoted(mesh) +
                " has a triangle with a vertex that no polygon of superblock " +
                std::to_string(sb + 1) + " has (faces or vertices added, or UVMap.001 edited)");
      }
      if (q >= 0 && identity->Polygon != q) {
        refuse_("mesh " + Quoted(mesh) + " has a triangle joining " + PolygonText(sb, q) + " and " +
                PolygonText(sb, identity->Polygon) + " (faces added or remade)");
      }
      q = identity->Polygon;
      corners[i] = identity->Corner;
    }
    const PolygonFaces& polygon = polygons[static_cast<std::size_t>(q)];
    if (polygon.Mesh != mesh) {
      refuse_(PolygonText(sb, q) + " moved from mesh " + Quoted(polygon.Mesh) + " to " +
              Quoted(mesh) + " (meshes split or joined)");
    }
    MatchTriangle(sb, q, polygon, corners);
    NoteMaterial(sb, q, primitive.Material);
    for (std::size_t i = 0; i < 3; ++i) Corner(sb, q, corners[i], primitive.Corners[t + i]);
  }

  void MatchTriangle(std::size_t sb, int32_t q, const PolygonFaces& polygon,
                     const std::array<int32_t, 3>& corners) {
    for (std::size_t k = 0; k < polygon.Triangles.size(); ++k) {
      if (SameTurn(polygon.Triangles[k], corners)) {
        ++seen_[sb][static_cast<std::size_t>(q)][k];
        return;
      }
      const std::array<int32_t, 3> flipped = {corners[0], corners[2], corners[1]};
      if (SameTurn(polygon.Triangles[k], flipped)) {
        refuse_(PolygonText(sb, q) + " was flipped (its corners turn the other way)");
      }
    }
    refuse_(PolygonText(sb, q) + " has a triangle of corners it never had (faces remade)");
  }

  void NoteMaterial(std::size_t sb, int32_t q, const std::string& material) {
    std::map<int32_t, std::string>& materials = edits_[sb].Materials;
    const auto [at, isNew] = materials.try_emplace(q, material);
    if (!isNew && at->second != material) {
      refuse_("the two triangles of " + PolygonText(sb, q) + " have different materials (" +
              Quoted(at->second) + ", " + Quoted(material) + "); give both the same");
    }
  }

  void Corner(std::size_t sb, int32_t q, int32_t c, const SceneVertex& vertex) {
    const SceneVertex& was =
        *faces_.Polygons[sb][static_cast<std::size_t>(q)].Corners[static_cast<std::size_t>(c)];
    if (vertex.TexCoord != was.TexCoord) {
      refuse_("the texture coordinates of " + PolygonText(sb, q) +
              " changed; the track's "
              "files cannot hold them (give the face another material instead)");
    }
    const SuperblockResult& result = original_.Superblocks[sb];
    const int32_t point = result.Mesh.Polygons[static_cast<std::size_t>(q)]
                              .Corners[static_cast<std::size_t>(c)]
                              .Point;
    const RecordOrigin& origin = result.Origins.Points[static_cast<std::size_t>(point)];
    const std::string where = "superblock " + std::to_string(sb + 1) + ", " + RecordText(origin);
    VertexRecord value = VertexAt(original_.Documents, static_cast<int32_t>(sb + 1), origin);
    if (vertex.Position != was.Position) {
      std::array<double, 3> units{};
      for (std::size_t i = 0; i < 3; ++i) {
        if (!std::isfinite(vertex.Position[i]))
          refuse_(where + " was given a position that is not a number");
        units[i] = static_cast<double>(vertex.Position[i]) - was.Position[i];
      }
      // glTF's (X, Y, -Z) back to the records' axes.
      value.X = MovedOffset(value.X, units[0], where, refuse_);
      value.Y = MovedOffset(value.Y, units[1], where, refuse_);
      value.Z = MovedOffset(value.Z, -units[2], where, refuse_);
    }
    const CornerIdentity here{q, c};
    const auto [at, isNew] = edits_[sb].Points.try_emplace(point, PointTarget{value, here});
    if (!isNew && at->second.Value != value) {
      refuse_(where + ": its copies were moved to different places (" +
              PolygonText(sb, at->second.From.Polygon) + ", corner " +
              std::to_string(at->second.From.Corner + 1) + " and " + PolygonText(sb, q) +
              ", corner " + std::to_string(c + 1) + "); " + kCopiesAdvice);
    }
  }

  const OriginalTrack& original_;
  const OriginalFaces& faces_;
  const Refusal& refuse_;
  std::vector<SuperblockEdits> edits_;
  std::vector<std::vector<std::vector<int32_t>>> seen_;  // by superblock, polygon, triangle
};

}  // namespace

std::string PolygonText(std::size_t sb, int32_t q) {
  return "polygon " + std::to_string(q) + " of superblock " + std::to_string(sb + 1);
}

std::vector<SuperblockEdits> MatchGeometry(const OriginalTrack& original, const GlbScene& edited,
                                           const Refusal& refuse) {
  const OriginalFaces faces = CollectOriginalFaces(original);
  GeometryMatcher matcher(original, faces, refuse);
  // Each mesh once, however many nodes show it.
  std::set<int32_t> meshes;
  for (const SceneNode& node : edited.Nodes) {
    if (node.Mesh >= 0) meshes.insert(node.Mesh);
  }
  for (const int32_t mesh : meshes) matcher.Mesh(edited.Meshes[static_cast<std::size_t>(mesh)]);
  return matcher.Finish();
}

}  // namespace morvane::edit
