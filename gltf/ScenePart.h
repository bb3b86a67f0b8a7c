#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gltf/GltfDocument.h"
#include "gltf/SuperblockScene.h"
#include "model/OutputSink.h"

namespace morvane {

// A mesh of a superblock's part of the scene: its name and origin as the
// document's mesh keeps them, its geometry, and the material of each of its
// primitives.
struct SceneMesh {
  std::string Name;
  int32_t Superblock = 0;
  std::optional<gltf::ShapeOrigin> Shape;
  MeshGeometry Geometry;
  std::vector<gltf::Material> Materials;  // by primitive: texture number, name and colour
};

// An object node moved along its frames: its translation at each, in glTF's
// axes, three floats a frame.
struct AnimatedNode {
  int32_t Node = 0;
  std::vector<float> Keys;
};

// A superblock's part of the track's scene, as both of the glTF output's
// documents show it (the .glb and the viewer page's copy): its nodes, with
// the superblock's node first and its objects' after it, meshes and
// animated nodes. Every index is the part's own: a node's Mesh into Meshes
// (-1 for none), its Children into Nodes. Roots are the nodes that the
// scene holds, LevelRoots those of the second scene, the lower levels of
// detail.
struct ScenePart {
  std::vector<gltf::Node> Nodes;
  std::vector<int32_t> Roots;
  std::vector<int32_t> LevelRoots;
  std::vector<SceneMesh> Meshes;  // each with at least one primitive, as glTF requires
  // Meshes from here on are the levels' (LayerNodeName), after the
  // superblock's and its shapes'.
  std::size_t FirstLevelMesh = 0;
  std::vector<AnimatedNode> Animated;
};

// The superblock's node named like its .lwo file, with the mesh of its
// road and ground (see BuildSuperblockScene), and a child node per object
// that placed a shape, which instances the shape's mesh at the object's
// position; an animated object's node is also moved along its frames. Then
// a node per level of the superblock's other polygons that has any
// (LayerNodeName): the high level's upright things a child of the
// superblock's node, the medium and the low level roots of the second scene.
ScenePart BuildScenePart(const SuperblockResult& result);

}  // namespace morvane
