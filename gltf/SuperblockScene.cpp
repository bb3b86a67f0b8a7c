#include "gltf/SuperblockScene.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "model/Errors.h"
#include "model/PlacedShapes.h"

namespace morvane {
namespace {

constexpr int32_t kTrackGeometry = -1;

// Corners of the triangles of a polygon of three or four corners.
constexpr std::array<std::array<int, 3>, 2> kTriangleCorners = {{{0, 1, 2}, {0, 2, 3}}};

std::string Where(const SuperblockMesh& mesh) {
  return "superblock " + std::to_string(mesh.Superblock);
}

// The vertices of a triangle in ascending order: the same for both windings.
using TriangleVertices = std::array<uint32_t, 3>;

struct TriangleVerticesHash {
  std::size_t operator()(const TriangleVertices& t) const {
    return std::hash<uint64_t>()((static_cast<uint64_t>(t[0]) << 42) ^
                                 (static_cast<uint64_t>(t[1]) << 21) ^ t[2]);
  }
};

// Builds the meshes of a superblock from lists of its polygons: one
// primitive per texture number over the mesh's shared vertices.
class MeshBuilder {
 public:
  MeshBuilder(const SuperblockMesh& mesh, const std::vector<int32_t>& primitiveKeyOfSurface)
      : mesh_(mesh),
        keyOfSurface_(primitiveKeyOfSurface),
        vertexOfCorner_(mesh.Points.size() * 4, -1) {}

  // `polygons` are 0-based polygon numbers; `shift` is taken off every point.
  MeshGeometry Build(const std::vector<int32_t>& polygons, const std::array<double, 3>& shift) {
    MeshGeometry out;
    // vertexOfCorner_ holds, by point and texture coordinates, the last
    // vertex made for them, numbered across every mesh this builder made:
    // entries of earlier meshes lie below this one's first vertex, so the
    // table is filled once per superblock.
    firstOfMesh_ = vertexCount_;
    shift_ = shift;
    const std::vector<std::vector<int32_t>> byPrimitive = GroupByPrimitive(polygons, out);
    for (std::size_t p = 0; p < out.Primitives.size(); ++p) {
      FillPrimitive(out, out.Primitives[p], byPrimitive[p]);
    }
    return out;
  }

 private:
  std::vector<std::vector<int32_t>> GroupByPrimitive(const std::vector<int32_t>& polygons,
                                                     MeshGeometry& out) {
    std::unordered_map<int32_t, std::size_t> primitiveOfKey;
    std::vector<std::vector<int32_t>> byPrimitive;
    for (int32_t q : polygons) {
      const int32_t surface = mesh_.Polygons[static_cast<std::size_t>(q)].Surface;
      const auto [at, isNew] = primitiveOfKey.try_emplace(
          keyOfSurface_[static_cast<std::size_t>(surface)], byPrimitive.size());
      if (isNew) {
        byPrimitive.emplace_back();
        out.Primitives.emplace_back().Surface = surface;
      }
      byPrimitive[at->second].push_back(q);
    }
    return byPrimitive;
  }

  void FillPrimitive(MeshGeometry& out, PrimitiveGeometry& primitive,
                     const std::vector<int32_t>& polygons) {
    std::unordered_set<TriangleVertices, TriangleVerticesHash> seen;
    seen.reserve(polygons.size() * 2);
    for (int32_t q : polygons) {
      const MeshPolygon& polygon = mesh_.Polygons[static_cast<std::size_t>(q)];
      const int triangles = polygon.CornerCount == 4 ? 2 : 1;
      for (int t = 0; t < triangles; ++t) {
        std::array<const MeshCorner*, 3> corners{};
        std::array<std::size_t, 3> slots{};
        for (std::size_t i = 0; i < 3; ++i) {
          corners[i] = &polygon.Corners[static_cast<std::size_t>(
              kTriangleCorners[static_cast<std::size_t>(t)][i])];
          slots[i] = SlotOf(*corners[i]);
        }
        const bool distinct = slots[0] != slots[1] && slots[1] != slots[2] && slots[0] != slots[2];
        TriangleVertices vertices{};
        if (distinct) {
          for (std::size_t i = 0; i < 3; ++i)
            vertices[i] = SharedVertex(out, *corners[i], slots[i]);
          TriangleVertices sorted = vertices;
          std::sort(sorted.begin(), sorted.end());
          if (seen.insert(sorted).second) {
            primitive.Indices.insert(primitive.Indices.end(), vertices.begin(), vertices.end());
            continue;
          }
        }
        for (const MeshCorner* corner : corners)
          primitive.Indices.push_back(NewVertex(out, *corner));
      }
    }
  }

  // The place of the corner's point and texture coordinates in vertexOfCorner_.
  std::size_t SlotOf(const MeshCorner& corner) const {
    // The readers set every coordinate to 0 or 1 (model/SuperblockMesh.h).
    if (corner.UV.U > 1 || corner.UV.V > 1) {
      throw Error(Where(mesh_) + ": a corner's texture coordinates (" +
                  std::to_string(corner.UV.U) + ", " + std::to_string(corner.UV.V) +
                  ") are not 0 or 1");
    }
    return static_cast<std::size_t>(corner.Point) * 4 + corner.UV.U * 2u + corner.UV.V;
  }

  // The mesh's vertex of the corner's point and texture coordinates, made
  // at their first use.
  uint32_t SharedVertex(MeshGeometry& out, const MeshCorner& corner, std::size_t slot) {
    int32_t& vertex = vertexOfCorner_[slot];
    if (vertex < static_cast<int32_t>(firstOfMesh_)) {
      vertex = static_cast<int32_t>(firstOfMesh_ + NewVertex(out, corner));
    }
    return static_cast<uint32_t>(vertex - static_cast<int32_t>(firstOfMesh_));
  }

  // A vertex of the corner's own, at the end of the mesh's vertices.
  uint32_t NewVertex(MeshGeometry& out, const MeshCorner& corner) {
    const Point3& point = mesh_.Points[static_cast<std::size_t>(corner.Point)];
    const std::array<double, 3> at =
        GltfAxes(point.X - shift_[0], point.Y - shift_[1], point.Z - shift_[2]);
    // Adding 0 turns the -0 of a negated zero into 0.
    for (double value : at) out.Positions.push_back(static_cast<float>(value) + 0.0f);
    out.TexCoords.push_back(static_cast<float>(corner.UV.U));
    out.TexCoords.push_back(1.0f - static_cast<float>(corner.UV.V));
    ++vertexCount_;
    return static_cast<uint32_t>(out.VertexCount() - 1);
  }

  const SuperblockMesh& mesh_;
  const std::vector<int32_t>& keyOfSurface_;
  std::vector<int32_t> vertexOfCorner_;
  std::size_t vertexCount_ = 0;  // vertices made so far, over every mesh
  std::size_t firstOfMesh_ = 0;  // the number of the current mesh's first vertex
  std::array<double, 3> shift_{};
};

// By mesh surface: the first surface of the same texture number, so that
// surfaces that share a texture number share a primitive.
std::vector<int32_t> PrimitiveKeys(const SuperblockMesh& mesh) {
  std::unordered_map<int32_t, int32_t> firstOfNumber;
  std::vector<int32_t> keys;
  keys.reserve(mesh.Surfaces.size());
  for (std::size_t s = 0; s < mesh.Surfaces.size(); ++s) {
    keys.push_back(
        firstOfNumber.try_emplace(mesh.Surfaces[s].TextureNumber, static_cast<int32_t>(s))
            .first->second);
  }
  return keys;
}

}  // namespace

SuperblockScene BuildSuperblockScene(const SuperblockResult& result) {
  const SuperblockMesh& mesh = result.Mesh;
  SuperblockScene scene;

  // Each placed shape once, with the sum of the positions that moved it.
  std::vector<std::array<double, 3>> moved;
  std::map<std::pair<int32_t, int32_t>, std::size_t> shapeOf;
  std::vector<int32_t> ownerOfPolygon(mesh.Polygons.size(), kTrackGeometry);
  const auto& objects = result.Scenery.Objects;
  for (std::size_t o = 0; o < objects.size(); ++o) {
    const ObjectRecord& object = objects[o];
    if (!object.Placed) continue;
    const ShapeExtent& extent = PlacedShapeExtent(result, *object.Placed);
    const auto [found, isNew] = shapeOf.try_emplace(
        std::pair(object.Placed->Section, object.Placed->ShapeIndex), scene.Shapes.size());
    const std::size_t shape = found->second;
    if (isNew) {
      scene.Shapes.push_back({*object.Placed, {}});
      moved.push_back({});
      for (int32_t q = extent.FirstPolygon - 1; q < extent.FirstPolygon - 1 + extent.PolygonCount;
           ++q) {
        ownerOfPolygon[static_cast<std::size_t>(q)] = static_cast<int32_t>(shape);
      }
    }
    const FixedPosition& at = object.Position;
    moved[shape][0] += FixedToUnits(at.X);
    moved[shape][1] += FixedToUnits(at.Y);
    moved[shape][2] += FixedToUnits(at.Z);
    scene.Objects.push_back({static_cast<int32_t>(o), static_cast<int32_t>(shape),
                             GltfAxes(FixedToUnits(at.X), FixedToUnits(at.Y), FixedToUnits(at.Z))});
  }

  std::vector<std::vector<int32_t>> polygonsOf(scene.Shapes.size() + 1);
  for (std::size_t q = 0; q < mesh.Polygons.size(); ++q) {
    polygonsOf[static_cast<std::size_t>(ownerOfPolygon[q] + 1)].push_back(static_cast<int32_t>(q));
  }
  const std::vector<int32_t> keys = PrimitiveKeys(mesh);
  MeshBuilder builder(mesh, keys);
  scene.Track = builder.Build(polygonsOf[0], {0, 0, 0});
  for (std::size_t shape = 0; shape < scene.Shapes.size(); ++shape) {
    scene.Shapes[shape].Mesh = builder.Build(polygonsOf[shape + 1], moved[shape]);
  }
  return scene;
}

}  // namespace morvane
