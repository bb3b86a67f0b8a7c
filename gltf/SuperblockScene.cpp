#include "gltf/SuperblockScene.h"

#include <map>
#include <unordered_map>
#include <utility>

#include "model/Capacities.h"
#include "model/Errors.h"
#include "model/PlacedShapes.h"

namespace morvane {
namespace {

constexpr int32_t kTrackGeometry = -1;

// A vertex's polygon number goes out as a float, exact below 2^24.
static_assert(kMaxSbPolygons < (1 << 24));

// Corners of the triangles of a polygon of three or four corners.
constexpr std::array<std::array<int, 3>, 2> kTriangleCorners = {{{0, 1, 2}, {0, 2, 3}}};

// Builds the meshes of a superblock from lists of its polygons: one
// primitive per texture number, every corner of every polygon a vertex of
// its own (see MeshGeometry). Every list is sized once and filled in place:
// a realistic track has hundreds of thousands of corners.
class MeshBuilder {
 public:
  MeshBuilder(const SuperblockMesh& mesh, const std::vector<int32_t>& primitiveKeyOfSurface)
      : mesh_(mesh),
        keyOfSurface_(primitiveKeyOfSurface),
        primitiveOfKey_(primitiveKeyOfSurface.size(), kNoPrimitive) {}

  // `polygons` are 0-based polygon numbers; `shift` is taken off every point.
  MeshGeometry Build(const std::vector<int32_t>& polygons, const std::array<double, 3>& shift) {
    MeshGeometry out;
    shift_ = shift;
    const Grouped grouped = GroupByPrimitive(polygons, out);
    std::size_t corners = 0;
    for (int32_t q : polygons) corners += static_cast<std::size_t>(PolygonAt(q).CornerCount);
    out.Positions.resize(corners * 3);
    out.TexCoords.resize(corners * 2);
    out.Identities.resize(corners * 2);
    std::size_t vertex = 0;
    auto next = grouped.Polygons.begin();
    for (std::size_t p = 0; p < out.Primitives.size(); ++p) {
      const auto end = next + static_cast<std::ptrdiff_t>(grouped.PolygonCount[p]);
      for (; next != end; ++next) vertex = AddPolygon(out, out.Primitives[p], *next, vertex);
    }
    return out;
  }

 private:
  static constexpr int32_t kNoPrimitive = -1;

  const MeshPolygon& PolygonAt(int32_t q) const {
    return mesh_.Polygons[static_cast<std::size_t>(q)];
  }

  // The primitive of the current Build that holds a surface's texture number.
  int32_t& PrimitiveOfSurface(int32_t surface) {
    return primitiveOfKey_[static_cast<std::size_t>(
        keyOfSurface_[static_cast<std::size_t>(surface)])];
  }

  // A mesh's polygons in primitive order, each primitive's in list order,
  // and how many each primitive has.
  struct Grouped {
    std::vector<int32_t> Polygons;
    std::vector<std::size_t> PolygonCount;
  };

  // Makes the primitives in first-use order of their texture numbers, each
  // with room for its indices, and groups the polygons by primitive (a
  // counting sort).
  Grouped GroupByPrimitive(const std::vector<int32_t>& polygons, MeshGeometry& out) {
    std::vector<int32_t> primitiveOfPolygon(polygons.size());
    Grouped grouped;
    std::vector<std::size_t>& polygonCount = grouped.PolygonCount;
    std::vector<std::size_t> triangleCount;
    for (std::size_t i = 0; i < polygons.size(); ++i) {
      const MeshPolygon& polygon = PolygonAt(polygons[i]);
      int32_t& primitive = PrimitiveOfSurface(polygon.Surface);
      if (primitive == kNoPrimitive) {
        primitive = static_cast<int32_t>(out.Primitives.size());
        out.Primitives.emplace_back().Surface = polygon.Surface;
        polygonCount.push_back(0);
        triangleCount.push_back(0);
      }
      primitiveOfPolygon[i] = primitive;
      ++polygonCount[static_cast<std::size_t>(primitive)];
      triangleCount[static_cast<std::size_t>(primitive)] += polygon.CornerCount == 4 ? 2 : 1;
    }
    std::vector<std::size_t> at(out.Primitives.size());
    for (std::size_t p = 1; p < at.size(); ++p) at[p] = at[p - 1] + polygonCount[p - 1];
    grouped.Polygons.resize(polygons.size());
    for (std::size_t i = 0; i < polygons.size(); ++i) {
      grouped.Polygons[at[static_cast<std::size_t>(primitiveOfPolygon[i])]++] = polygons[i];
    }
    for (std::size_t p = 0; p < out.Primitives.size(); ++p) {
      out.Primitives[p].Indices.reserve(triangleCount[p] * 3);
      PrimitiveOfSurface(out.Primitives[p].Surface) = kNoPrimitive;
    }
    return grouped;
  }

  // Polygon q's corners become vertices `first` on, in corner order, and its
  // triangles index them: no two triangles have the same set of vertices.
  // Returns the next free vertex.
  std::size_t AddPolygon(MeshGeometry& out, PrimitiveGeometry& primitive, int32_t q,
                         std::size_t first) {
    const MeshPolygon& polygon = PolygonAt(q);
    for (int32_t c = 0; c < polygon.CornerCount; ++c) {
      AddCorner(out, first + static_cast<std::size_t>(c), q, c);
    }
    const int triangles = polygon.CornerCount == 4 ? 2 : 1;
    for (int t = 0; t < triangles; ++t) {
      for (int corner : kTriangleCorners[static_cast<std::size_t>(t)])
        primitive.Indices.push_back(static_cast<uint32_t>(first) + static_cast<uint32_t>(corner));
    }
    return first + static_cast<std::size_t>(polygon.CornerCount);
  }

  // Vertex v: corner c of polygon q.
  void AddCorner(MeshGeometry& out, std::size_t v, int32_t q, int32_t c) {
    const MeshCorner& corner = PolygonAt(q).Corners[static_cast<std::size_t>(c)];
    const Point3& point = mesh_.Points[static_cast<std::size_t>(corner.Point)];
    const std::array<double, 3> at =
        GltfAxes(point.X - shift_[0], point.Y - shift_[1], point.Z - shift_[2]);
    float* position = &out.Positions[v * 3];
    // Adding 0 turns the -0 of a negated zero into 0.
    for (std::size_t k = 0; k < 3; ++k) position[k] = static_cast<float>(at[k]) + 0.0f;
    out.TexCoords[v * 2] = static_cast<float>(corner.UV.U);
    out.TexCoords[v * 2 + 1] = 1.0f - static_cast<float>(corner.UV.V);
    out.Identities[v * 2] = static_cast<float>(q);
    out.Identities[v * 2 + 1] = static_cast<float>(c);
  }

  const SuperblockMesh& mesh_;
  const std::vector<int32_t>& keyOfSurface_;
  std::vector<int32_t> primitiveOfKey_;  // by primitive key, between Builds all kNoPrimitive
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

  // The track's layers first, then the placed shapes.
  std::vector<std::vector<int32_t>> polygonsOf(kMeshLayers + scene.Shapes.size());
  for (std::size_t q = 0; q < mesh.Polygons.size(); ++q) {
    const int32_t owner = ownerOfPolygon[q];
    const std::size_t list = owner == kTrackGeometry
                                 ? static_cast<std::size_t>(mesh.Polygons[q].Layer)
                                 : kMeshLayers + static_cast<std::size_t>(owner);
    polygonsOf[list].push_back(static_cast<int32_t>(q));
  }
  const std::vector<int32_t> keys = PrimitiveKeys(mesh);
  MeshBuilder builder(mesh, keys);
  for (std::size_t layer = 0; layer < kMeshLayers; ++layer) {
    scene.Layers[layer] = builder.Build(polygonsOf[layer], {0, 0, 0});
  }
  for (std::size_t shape = 0; shape < scene.Shapes.size(); ++shape) {
    scene.Shapes[shape].Mesh = builder.Build(polygonsOf[kMeshLayers + shape], moved[shape]);
  }
  return scene;
}

}  // namespace morvane
