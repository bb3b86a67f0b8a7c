#include "gltf/ScenePart.h"

#include <utility>

#include "gltf/GlbVocabulary.h"

namespace morvane {
namespace {

// The 1-based shape section and shape that glTF's names and extras show.
gltf::ShapeOrigin ShapeOriginOf(const ShapeReference& shape) {
  return {shape.Section + 1, shape.ShapeIndex + 1};
}

// Adds the mesh of `geometry`, with the material of each primitive's
// surface; -1 for a mesh without primitives, which glTF does not allow.
int32_t AddMesh(ScenePart& part, std::string name, int32_t sb,
                std::optional<gltf::ShapeOrigin> shape, MeshGeometry geometry,
                const SuperblockMesh& mesh) {
  if (geometry.Primitives.empty()) return -1;
  SceneMesh& added = part.Meshes.emplace_back();
  added.Name = std::move(name);
  added.Superblock = sb;
  added.Shape = shape;
  for (const PrimitiveGeometry& primitive : geometry.Primitives) {
    const MeshSurface& surface = mesh.Surfaces[static_cast<std::size_t>(primitive.Surface)];
    added.Materials.push_back(
        {surface.TextureNumber, std::string(surface.Name.View()), surface.Rgb, -1, false});
  }
  added.Geometry = std::move(geometry);
  return static_cast<int32_t>(part.Meshes.size() - 1);
}

}  // namespace

ScenePart BuildScenePart(const SuperblockResult& result) {
  SuperblockScene scene = BuildSuperblockScene(result);
  const int32_t sb = result.Mesh.Superblock;
  const std::string name = gltf::SuperblockNodeName(sb);
  ScenePart part;

  const int32_t trackMesh =
      AddMesh(part, name, sb, std::nullopt, std::move(scene.Track(MeshLayer::Ground)), result.Mesh);
  std::vector<int32_t> shapeMeshes;
  for (PlacedShape& shape : scene.Shapes) {
    const gltf::ShapeOrigin origin = ShapeOriginOf(shape.Shape);
    shapeMeshes.push_back(AddMesh(part, gltf::ShapeMeshName(sb, origin.ShapeSection, origin.Shape),
                                  sb, origin, std::move(shape.Mesh), result.Mesh));
  }

  part.Nodes.push_back({name, trackMesh, std::nullopt, {}, sb});
  part.Roots.push_back(0);
  for (const ObjectInstance& instance : scene.Objects) {
    const ObjectRecord& object = result.Scenery.Objects[static_cast<std::size_t>(instance.Object)];
    const auto node = static_cast<int32_t>(part.Nodes.size());
    const bool animated = object.Kind == kAnimatedObject && !object.Frames.empty();
    part.Nodes.push_back(
        {gltf::ObjectNodeName(sb, instance.Object + 1),
         shapeMeshes[static_cast<std::size_t>(instance.Shape)],
         instance.Translation,
         {},
         sb,
         gltf::ObjectExtras{object.Kind, object.Block, object.Section, object.Record,
                            ShapeOriginOf(*object.Placed),
                            animated ? object.Frames : std::vector<AnimationFrame>{}}});
    part.Nodes.front().Children.push_back(node);
    if (!animated) continue;
    AnimatedNode& moved = part.Animated.emplace_back();
    moved.Node = node;
    for (const AnimationFrame& frame : object.Frames) {
      for (double value :
           GltfAxes(FixedToUnits(frame.At.X), FixedToUnits(frame.At.Y), FixedToUnits(frame.At.Z))) {
        moved.Keys.push_back(static_cast<float>(value) + 0.0f);
      }
    }
  }

  part.FirstLevelMesh = part.Meshes.size();
  for (const MeshLayer layer : {MeshLayer::Upright, MeshLayer::Medium, MeshLayer::Low}) {
    const std::string layerName = gltf::LayerNodeName(sb, layer);
    const int32_t mesh =
        AddMesh(part, layerName, sb, std::nullopt, std::move(scene.Track(layer)), result.Mesh);
    if (mesh < 0) continue;
    // The upright things are shown with their superblock; the lower levels
    // wait in the second scene.
    auto& parent = layer == MeshLayer::Upright ? part.Nodes.front().Children : part.LevelRoots;
    parent.push_back(static_cast<int32_t>(part.Nodes.size()));
    part.Nodes.push_back({layerName,
                          mesh,
                          std::nullopt,
                          {},
                          sb,
                          std::nullopt,
                          std::string(gltf::LevelOfDetailName(layer))});
  }
  return part;
}

}  // namespace morvane
