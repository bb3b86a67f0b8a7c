#include "gltf/SuperblockScene.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "model/Capacities.h"
#include "model/Errors.h"

namespace morvane {
namespace {

constexpr int32_t kTrackGeometry = -1;

// A vertex's polygon number goes out as a float, exact below 2^24.
static_assert(kMaxSbPolygons < (1 << 24));

// Corners of the triangles of a polygon of three or four corners.
constexpr std::array<std::array<int, 3>, 2> kTriangleCorners = {{{0, 1, 2}, {0, 2, 3}}};

std::string Where(const SuperblockMesh& mesh) {
  return "superblock " + std::to_string(mesh.Superblock);
}

const ShapeExtent& ExtentOf(const SuperblockResult& result, const ShapeReference& shape) {
  const auto& sections = result.Scenery.ShapeSections;
  if (shape.Section < 0 || static_cast<std::size_t>(shape.Section) >= sections.size() ||
      shape.ShapeIndex < 0 ||
      static_cast<std::size_t>(shape.ShapeIndex) >=
          sections[static_cast<std::size_t>(shape.Section)].Shapes.size()) {
    throw Error(Where(result.Mesh) + ": an object names shape " +
                std::to_string(shape.ShapeIndex + 1) + " of shape section " +
                std::to_string(shape.Section + 1) + ", which the superblock lacks");
  }
  const ShapeExtent& extent = sections[static_cast<std::size_t>(shape.Section)]
                                  .Shapes[static_cast<std::size_t>(shape.ShapeIndex)];
  const auto inside = [](int64_t first, int64_t count, std::size_t size) {
    return first >= 1 && count >= 0 && first - 1 + count <= static_cast<int64_t>(size);
  };
  if (!inside(extent.FirstVertex, extent.VertexCount, result.Mesh.Points.size()) ||
      !inside(extent.FirstPolygon, extent.PolygonCount, result.Mesh.Polygons.size())) {
    throw Error(Where(result.Mesh) + ": shape " + std::to_string(shape.ShapeIndex + 1) +
                " of shape section " + std::to_string(shape.Section + 1) +
                " lies outside the superblock's points or polygons");
  }
  return extent;
}

// Builds the meshes of a superblock from lists of its polygons: one
// primitive per texture number, every corner of every polygon a vertex of
// its own (see MeshGeometry).
class MeshBuilder {
 public:
  MeshBuilder(const SuperblockMesh& mesh, const std::vector<int32_t>& primitiveKeyOfSurface)
      : mesh_(mesh), keyOfSurface_(primitiveKeyOfSurface) {}

  // `polygons` are 0-based polygon numbers; `shift` is taken off every point.
  MeshGeometry Build(const std::vector<int32_t>& polygons, const std::array<double, 3>& shift) {
    MeshGeometry out;
    shift_ = shift;
    const std::vector<std::vector<int32_t>> byPrimitive = GroupByPrimitive(polygons, out);
    std::size_t corners = 0;
    for (int32_t q : polygons)
      corners += static_cast<std::size_t>(mesh_.Polygons[static_cast<std::size_t>(q)].CornerCount);
    out.Positions.reserve(corners * 3);
    out.TexCoords.reserve(corners * 2);
    out.Identities.reserve(corners * 2);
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

  // Each polygon's corners become its vertices, in corner order, and its
  // triangles index them: no two triangles have the same set of vertices.
  void FillPrimitive(MeshGeometry& out, PrimitiveGeometry& primitive,
                     const std::vector<int32_t>& polygons) {
    for (int32_t q : polygons) {
      const MeshPolygon& polygon = mesh_.Polygons[static_cast<std::size_t>(q)];
      const auto first = static_cast<uint32_t>(out.VertexCount());
      for (int32_t c = 0; c < polygon.CornerCount; ++c) AddCorner(out, q, c);
      const int triangles = polygon.CornerCount == 4 ? 2 : 1;
      for (int t = 0; t < triangles; ++t) {
        for (int corner : kTriangleCorners[static_cast<std::size_t>(t)])
          primitive.Indices.push_back(first + static_cast<uint32_t>(corner));
      }
    }
  }

  // The vertex of corner c of polygon q, at the end of the mesh's vertices.
  void AddCorner(MeshGeometry& out, int32_t q, int32_t c) {
    const MeshCorner& corner =
        mesh_.Polygons[static_cast<std::size_t>(q)].Corners[static_cast<std::size_t>(c)];
    const Point3& point = mesh_.Points[static_cast<std::size_t>(corner.Point)];
    const std::array<double, 3> at =
        GltfAxes(point.X - shift_[0], point.Y - shift_[1], point.Z - shift_[2]);
    // Adding 0 turns the -0 of a negated zero into 0.
    for (double value : at) out.Positions.push_back(static_cast<float>(value) + 0.0f);
    out.TexCoords.push_back(static_cast<float>(corner.UV.U));
    out.TexCoords.push_back(1.0f - static_cast<float>(corner.UV.V));
    out.Identities.push_back(static_cast<float>(q));
    out.Identities.push_back(static_cast<float>(c));
  }

  const SuperblockMesh& mesh_;
  const std::vector<int32_t>& keyOfSurface_;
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
    const ShapeExtent& extent = ExtentOf(result, *object.Placed);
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
