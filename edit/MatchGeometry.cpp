#include "edit/MatchGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "gltf/GlbVocabulary.h"

namespace morvane::edit {
namespace {

// A vertex offset is an s16 in 1/256 of the model unit: from -128 to just
// under 128 units of its reference point (a shape's: of its origin).
constexpr int64_t kMostVertexOffset = std::numeric_limits<int16_t>::max();
constexpr int64_t kLeastVertexOffset = std::numeric_limits<int16_t>::min();
// Blender's Merge by Distance merges vertices this close (its default,
// 0.0001 m, in the track's units), which leaves a triangle with two such
// corners without area, and removes it.
constexpr double kMergeDistance = 1e-4;
// Corners that moved by vectors this close moved together.
constexpr float kSameShift = 1e-4f;

constexpr const char* kCopiesAdvice =
    "move every copy of a point together: in Edit Mode box-select all of them (they lie on one "
    "spot), or snap them to one vertex (Snap To: Vertex), then move";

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

// Whether two of a triangle's corners lie within the merge distance.
bool WithoutArea(const std::array<const SceneVertex*, 3>& corners) {
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& a = corners[i]->Position;
    const auto& b = corners[(i + 1) % 3]->Position;
    const double dx = static_cast<double>(a[0]) - b[0];
    const double dy = static_cast<double>(a[1]) - b[1];
    const double dz = static_cast<double>(a[2]) - b[2];
    if (dx * dx + dy * dy + dz * dz <= kMergeDistance * kMergeDistance) return true;
  }
  return false;
}

// A triangle's three corners' places, in order: two triangles on the same
// places are one face to Blender, which Merge by Distance keeps once.
using TrianglePlaces = std::array<std::array<float, 3>, 3>;

TrianglePlaces PlacesOf(const OriginalPolygons::Faces& polygon,
                        const std::array<int32_t, 3>& corners) {
  TrianglePlaces places{};
  for (std::size_t i = 0; i < 3; ++i) {
    places[i] = polygon.Corners[static_cast<std::size_t>(corners[i])]->Position;
  }
  std::sort(places.begin(), places.end());
  return places;
}

// Whether `b` lists the corners of `a` in the same turn, from any corner.
bool SameTurn(const std::array<int32_t, 3>& a, const std::array<int32_t, 3>& b) {
  for (std::size_t r = 0; r < 3; ++r) {
    if (a[0] == b[r] && a[1] == b[(r + 1) % 3] && a[2] == b[(r + 2) % 3]) return true;
  }
  return false;
}

// The record offset `units` model units away from `value` on one axis,
// rounded to the record's 1/256 steps.
double MovedOffset(int16_t value, double units) {
  return value + std::round(units * kVertexOffsetStep);
}

bool FitsRecord(double offset) {
  return offset >= kLeastVertexOffset && offset <= kMostVertexOffset;
}

}  // namespace

namespace {

class GeometryMatcher {
 public:
  GeometryMatcher(const OriginalTrack& original, const OriginalPolygons& polygons,
                  const NodeCheck& nodes, Refusals& refuse)
      : original_(original),
        polygons_(polygons),
        nodes_(nodes),
        refuse_(refuse),
        seen_(original.Superblocks.size()),
        unmatched_(original.Superblocks.size()) {
    match_.Edits.resize(original.Superblocks.size());
    for (std::size_t sb = 0; sb < seen_.size(); ++sb) {
      for (std::size_t q = 0; q < polygons.PolygonCount(sb); ++q) {
        seen_[sb].emplace_back(polygons.Polygon(sb, static_cast<int32_t>(q)).Triangles.size(), 0);
      }
    }
  }

  void Mesh(const SceneMesh& mesh) {
    const std::size_t* sb = polygons_.SuperblockOf(mesh.Name);
    if (sb == nullptr) return;  // the node checks refused it
    for (const ScenePrimitive& primitive : mesh.Primitives) {
      if (!primitive.HasIdentity) {
        refuse_("mesh " + Quoted(mesh.Name) +
                " lost its second UV map (UVMap.001, TEXCOORD_1), which tells each corner's "
                "polygon");
        refusedMeshes_.insert(mesh.Name);
        return;
      }
    }
    shift_ = std::nullopt;
    uniform_ = true;
    for (const ScenePrimitive& primitive : mesh.Primitives) {
      for (std::size_t t = 0; t + 3 <= primitive.Corners.size(); t += 3) {
        Triangle(mesh.Name, *sb, primitive, t);
      }
    }
    const bool moved =
        shift_ && std::any_of(shift_->begin(), shift_->end(), [](float d) { return d != 0.0f; });
    if (uniform_ && moved) match_.ShiftedMeshes[mesh.Name] = *shift_;
  }

  // Every original triangle must have come back once, but for one without
  // area that Merge by Distance removed; materials that the polygons had
  // already are no edit.
  GeometryMatch Finish() {
    for (std::size_t sb = 0; sb < seen_.size(); ++sb) {
      for (std::size_t q = 0; q < seen_[sb].size(); ++q) FinishPolygon(sb, static_cast<int32_t>(q));
      std::erase_if(match_.Edits[sb].Materials, [&](const auto& material) {
        return material.second == polygons_.Polygon(sb, material.first).Material;
      });
    }
    for (const auto& [mesh, changed] : texCoordsChanged_) {
      const std::size_t sb = *polygons_.SuperblockOf(mesh);
      refuse_("the texture coordinates of " +
              (changed.size() == 1
                   ? polygons_.Name(sb, changed.front())
                   : std::to_string(changed.size()) + " polygons of mesh " + Quoted(mesh) +
                         " (the first " + polygons_.Name(sb, changed.front()) + ")") +
              " changed; the track's files cannot hold them (give a face another material "
              "instead)");
    }
    for (const auto& [mesh, added] : addedFaces_) {
      refuse_(std::to_string(added.size()) + (added.size() == 1 ? " face was" : " faces were") +
              " added to mesh " + Quoted(mesh) + " (" + added.front() +
              (added.size() == 1 ? "" : ", the first") +
              "); the track's files hold only the faces they have: delete " +
              (added.size() == 1 ? "it" : "them"));
    }
    return std::move(match_);
  }

 private:
  void FinishPolygon(std::size_t sb, int32_t q) {
    const OriginalPolygons::Faces& polygon = polygons_.Polygon(sb, q);
    if (refusedPolygons_.contains({sb, q}) || refusedMeshes_.contains(polygon.Mesh) ||
        nodes_.UnmatchedMeshes.contains(polygon.Mesh)) {
      return;
    }
    const std::vector<int32_t>& seen = seen_[sb][static_cast<std::size_t>(q)];
    bool lost = false;
    for (std::size_t k = 0; k < seen.size(); ++k) {
      if (seen[k] > 1) {
        refuse_(polygons_.Name(sb, q) + " has a triangle twice (faces added or duplicated)");
        return;
      }
      // Merge by Distance removes a triangle without area, and one of two
      // triangles on the same places: the polygon is as it was.
      const std::array<int32_t, 3>& corners = polygon.Triangles[k];
      if (seen[k] != 0) continue;
      if (WithoutArea({polygon.Corners[static_cast<std::size_t>(corners[0])],
                       polygon.Corners[static_cast<std::size_t>(corners[1])],
                       polygon.Corners[static_cast<std::size_t>(corners[2])]}) ||
          keptTriangles_[polygon.Mesh].contains(PlacesOf(polygon, corners))) {
        ++match_.KeptTriangles;
      } else {
        lost = true;
      }
    }
    const auto unmatched = unmatched_[sb].find(q);
    if (lost && unmatched != unmatched_[sb].end()) {
      refuse_(polygons_.Name(sb, q) +
              " was remade (its faces changed, as Triangulate, Tris to "
              "Quads or Subdivide change them, or its UVMap.001 edited); undo it");
    } else if (lost) {
      refuse_(polygons_.Name(sb, q) + " lost a triangle (faces deleted, or a mesh separated)");
    } else if (unmatched != unmatched_[sb].end()) {
      for (const std::string& place : unmatched->second) addedFaces_[polygon.Mesh].push_back(place);
    }
  }

  // A triangle that is none of its polygon's: an added face, unless its
  // polygon lost one (remade).
  void Unmatched(const std::string& mesh, std::size_t sb, int32_t q,
                 const ScenePrimitive& primitive, std::size_t t) {
    const std::string place = polygons_.Place(
        mesh,
        Centre({&primitive.Corners[t], &primitive.Corners[t + 1], &primitive.Corners[t + 2]}));
    if (q < 0) {
      addedFaces_[mesh].push_back(place);
    } else {
      unmatched_[sb][q].push_back(place);
    }
  }

  void Triangle(const std::string& mesh, std::size_t sb, const ScenePrimitive& primitive,
                std::size_t t) {
    std::array<int32_t, 3> corners{};
    int32_t q = -1;
    bool ofOnePolygon = true;
    for (std::size_t i = 0; i < 3; ++i) {
      const std::optional<CornerIdentity> identity = IdentityOf(primitive.Corners[t + i]);
      const bool known = identity &&
                         static_cast<std::size_t>(identity->Polygon) < polygons_.PolygonCount(sb) &&
                         identity->Corner < 4 &&
                         polygons_.Polygon(sb, identity->Polygon)
                                 .Corners[static_cast<std::size_t>(identity->Corner)] != nullptr;
      // A corner of no polygon, or of another than the triangle's first:
      // a face added between points or of new vertices, or one remade.
      if (!known || (q >= 0 && identity->Polygon != q)) {
        ofOnePolygon = false;
        continue;
      }
      if (q < 0) q = identity->Polygon;
      corners[i] = identity->Corner;
    }
    if (!ofOnePolygon) return Unmatched(mesh, sb, q, primitive, t);
    const OriginalPolygons::Faces& polygon = polygons_.Polygon(sb, q);
    if (polygon.Mesh != mesh) {
      refuse_(polygons_.Name(sb, q) + " moved from mesh " + Quoted(polygon.Mesh) + " to " +
              Quoted(mesh) + " (meshes split or joined)");
      refusedPolygons_.insert({sb, q});
      return;
    }
    if (!MatchTriangle(sb, q, polygon, corners)) return Unmatched(mesh, sb, q, primitive, t);
    NoteMaterial(sb, q, primitive.Material);
    for (std::size_t i = 0; i < 3; ++i) Corner(sb, q, corners[i], primitive.Corners[t + i]);
  }

  // Whether the triangle is one of the polygon's; a flipped one is refused.
  bool MatchTriangle(std::size_t sb, int32_t q, const OriginalPolygons::Faces& polygon,
                     const std::array<int32_t, 3>& corners) {
    for (std::size_t k = 0; k < polygon.Triangles.size(); ++k) {
      if (SameTurn(polygon.Triangles[k], corners)) {
        ++seen_[sb][static_cast<std::size_t>(q)][k];
        keptTriangles_[polygon.Mesh].insert(PlacesOf(polygon, polygon.Triangles[k]));
        return true;
      }
      const std::array<int32_t, 3> flipped = {corners[0], corners[2], corners[1]};
      if (SameTurn(polygon.Triangles[k], flipped)) {
        refuse_(polygons_.Name(sb, q) + " was flipped (its corners turn the other way)");
        refusedPolygons_.insert({sb, q});
        return true;
      }
    }
    return false;
  }

  void NoteMaterial(std::size_t sb, int32_t q, const std::string& material) {
    std::map<int32_t, std::string>& materials = match_.Edits[sb].Materials;
    const auto [at, isNew] = materials.try_emplace(q, material);
    if (!isNew && at->second != material) {
      refuse_("the two triangles of " + polygons_.Name(sb, q) + " have different materials (" +
              Quoted(at->second) + ", " + Quoted(material) + "); give both the same");
    }
  }

  void NoteShift(const SceneVertex& vertex, const SceneVertex& was) {
    std::array<float, 3> shift{};
    for (std::size_t i = 0; i < 3; ++i) shift[i] = vertex.Position[i] - was.Position[i];
    if (!shift_) {
      shift_ = shift;
      return;
    }
    for (std::size_t i = 0; i < 3; ++i) {
      uniform_ = uniform_ && std::fabs(shift[i] - (*shift_)[i]) <= kSameShift;
    }
  }

  void Corner(std::size_t sb, int32_t q, int32_t c, const SceneVertex& vertex) {
    const SceneVertex& was = *polygons_.Polygon(sb, q).Corners[static_cast<std::size_t>(c)];
    if (vertex.TexCoord != was.TexCoord) {
      std::vector<int32_t>& polygons = texCoordsChanged_[polygons_.Polygon(sb, q).Mesh];
      if (polygons.empty() || polygons.back() != q) polygons.push_back(q);
    }
    NoteShift(vertex, was);
    const SuperblockResult& result = original_.Superblocks[sb];
    const int32_t point = result.Mesh.Polygons[static_cast<std::size_t>(q)]
                              .Corners[static_cast<std::size_t>(c)]
                              .Point;
    const RecordOrigin& origin = result.Origins.Points[static_cast<std::size_t>(point)];
    const std::string where = "superblock " + std::to_string(sb + 1) + ", " + RecordText(origin) +
                              " (" + polygons_.Place(polygons_.Polygon(sb, q).Mesh, was.Position) +
                              ")";
    VertexRecord value = VertexAt(original_.Documents, static_cast<int32_t>(sb + 1), origin);
    if (vertex.Position != was.Position) {
      std::array<double, 3> units{};
      for (std::size_t i = 0; i < 3; ++i) {
        if (!std::isfinite(vertex.Position[i])) {
          return refuse_(where + " was given a position that is not a number");
        }
        units[i] = static_cast<double>(vertex.Position[i]) - was.Position[i];
      }
      // glTF's (X, Y, -Z) back to the records' axes.
      const std::array<double, 3> moved = {MovedOffset(value.X, units[0]),
                                           MovedOffset(value.Y, units[1]),
                                           MovedOffset(value.Z, -units[2])};
      for (const double offset : moved) {
        if (FitsRecord(offset)) continue;
        return refuse_(where + " would lie " + std::to_string(offset / kVertexOffsetStep) +
                       " units from its reference point; a vertex record holds -128 to 127.996 "
                       "units (-32768 to 32767 steps of 1/256) from it");
      }
      value.X = static_cast<int16_t>(moved[0]);
      value.Y = static_cast<int16_t>(moved[1]);
      value.Z = static_cast<int16_t>(moved[2]);
    }
    const CornerIdentity here{q, c};
    const MeshLayer layer = result.Mesh.Polygons[static_cast<std::size_t>(q)].Layer;
    const bool firm =
        (layer != MeshLayer::Medium && layer != MeshLayer::Low) || vertex.Position != was.Position;
    const auto [at, isNew] =
        match_.Edits[sb].Points.try_emplace(point, PointTarget{value, here, firm});
    if (isNew || !firm) return;
    if (!at->second.Firm) {
      at->second = {value, here, true};
      return;
    }
    if (at->second.Value != value && match_.RefusedPoints.insert({sb, point}).second) {
      refuse_(where + ": its copies were moved to different places (" +
              polygons_.Name(sb, at->second.From.Polygon) + ", corner " +
              std::to_string(at->second.From.Corner + 1) + " and " + polygons_.Name(sb, q) +
              ", corner " + std::to_string(c + 1) + "); " + kCopiesAdvice);
    }
  }

  const OriginalTrack& original_;
  const OriginalPolygons& polygons_;
  const NodeCheck& nodes_;
  Refusals& refuse_;
  GeometryMatch match_;
  std::vector<std::vector<std::vector<int32_t>>> seen_;  // by superblock, polygon, triangle
  // By superblock and polygon: where each triangle that matched none of its
  // polygon's lies.
  std::vector<std::map<int32_t, std::vector<std::string>>> unmatched_;
  std::map<std::string, std::vector<std::string>> addedFaces_;     // by mesh: where they lie
  std::map<std::string, std::vector<int32_t>> texCoordsChanged_;   // by mesh: polygons
  std::map<std::string, std::set<TrianglePlaces>> keptTriangles_;  // by mesh: what came back
  std::set<std::pair<std::size_t, int32_t>> refusedPolygons_;
  std::set<std::string> refusedMeshes_;
  // The current mesh's corners' first shift, and whether all shifted alike.
  std::optional<std::array<float, 3>> shift_;
  bool uniform_ = true;
};

}  // namespace

GeometryMatch MatchGeometry(const OriginalTrack& original, const OriginalPolygons& polygons,
                            const GlbScene& edited, const NodeCheck& nodes, Refusals& refuse) {
  GeometryMatcher matcher(original, polygons, nodes, refuse);
  // Each mesh once, however many nodes show it.
  std::set<int32_t> meshes;
  for (const SceneNode& node : edited.Nodes) {
    if (node.Mesh >= 0 && !nodes.IsLeftOut(node.Name)) meshes.insert(node.Mesh);
  }
  for (const int32_t mesh : meshes) matcher.Mesh(edited.Meshes[static_cast<std::size_t>(mesh)]);
  return matcher.Finish();
}

}  // namespace morvane::edit
