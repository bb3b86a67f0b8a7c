#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/OutputSink.h"

namespace morvane {

// A superblock as glTF shows it, in glTF's axes: right-handed, Y up, +Z
// toward the viewer. The track model's X, Y, Z become (X, Y, -Z), the axes
// that Assimp gives the superblock's .lwo file, and every triangle lists its
// corners in the order that Assimp gives the polygon's (first to last), so
// that its front side is the one Assimp reports for the .lwo. Texture
// coordinates are glTF's: v runs down from the top of the image, so the
// readers' (u, v) becomes (u, 1 - v), which an importer that puts v = 0 at
// the bottom (Assimp, Blender) turns back into the .lwo file's (u, v).

// The triangles of one material (one texture number), as indices into the
// vertices of their mesh.
struct PrimitiveGeometry {
  int32_t Surface = 0;            // a mesh surface of that texture number: the first used
  std::vector<uint32_t> Indices;  // three per triangle, front side counter-clockwise
};

// The vertices of a mesh and its primitives. Every corner of every polygon
// has a vertex of its own, which no other polygon shares: the corners of a
// polygon are consecutive vertices in corner order, and a quad's two
// triangles share its corners 0 and 2. So no triangle has the same set of
// vertices as another (importers such as Blender's drop all but the first
// of such a set, one side of a double-sided pair, a polygon listed twice),
// and each vertex names its corner in Identities (gltf/GltfDocument.h,
// "Identity for the way back").
struct MeshGeometry {
  std::vector<float> Positions;               // x, y, z per vertex
  std::vector<float> TexCoords;               // u, v per vertex
  std::vector<float> Identities;              // polygon, corner per vertex
  std::vector<PrimitiveGeometry> Primitives;  // in first-use order of their texture numbers

  std::size_t VertexCount() const { return Positions.size() / 3; }
};

// A shape that at least one object placed, at its own origin: the points as
// the shape record holds them, before any object moved them.
struct PlacedShape {
  ShapeReference Shape;
  MeshGeometry Mesh;
};

// An object that placed a shape: an instance of that shape's mesh at the
// object's position (its first frame for an animated object).
struct ObjectInstance {
  int32_t Object = 0;  // 0-based in the superblock's Scenery.Objects
  int32_t Shape = 0;   // 0-based in SuperblockScene::Shapes
  std::array<double, 3> Translation{};
};

struct SuperblockScene {
  // Every polygon but those of placed shapes, where the mesh has them, by
  // its layer (MeshLayer): the road and ground, the upright things, the
  // medium and the low level.
  std::array<MeshGeometry, kMeshLayers> Layers;
  std::vector<PlacedShape> Shapes;      // in the order objects first name them
  std::vector<ObjectInstance> Objects;  // in record order

  MeshGeometry& Track(MeshLayer layer) { return Layers[static_cast<std::size_t>(layer)]; }
  const MeshGeometry& Track(MeshLayer layer) const {
    return Layers[static_cast<std::size_t>(layer)];
  }
};

// The glTF view of a point or a position: (X, Y, -Z), with 0 - 0 = +0 so
// that no negative zero goes out.
inline std::array<double, 3> GltfAxes(double x, double y, double z) { return {x, y, 0.0 - z}; }

// Splits a superblock into its track geometry by layer, its placed shapes
// and their instances. Every polygon of a shape that an object placed moves into that
// shape's mesh, which holds the shape's points less the sum of the positions
// of the objects that placed it (the mesh holds them moved by that sum);
// every object that placed a shape becomes one instance of it. Quads become
// two triangles (corners 1-2-3 and 1-3-4), triangles stay one. An object
// whose shape extent lies outside the mesh is an Error: the readers never
// make one.
SuperblockScene BuildSuperblockScene(const SuperblockResult& result);

}  // namespace morvane
