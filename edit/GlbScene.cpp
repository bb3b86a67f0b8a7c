#include "edit/GlbScene.h"

#include <limits>
#include <optional>
#include <utility>

#include "edit/SceneAccessors.h"
#include "edit/SceneJson.h"
#include "gltf/GlbVocabulary.h"
#include "gltf/GltfDocument.h"
#include "model/Errors.h"

namespace morvane::edit {
namespace {

using nlohmann::json;

using gltf::kIdentityAttribute;
using gltf::kPositionAttribute;
using gltf::kTexCoordAttribute;
using gltf::kTriangles;

// Reads the scene of one file's JSON, with the values of its accessors;
// every failure names the file.
class SceneParser {
 public:
  SceneParser(const SceneJson& fields, std::span<const uint8_t> buffer, const GlbLimits& limits,
              const UriBytes& uriBytes)
      : json_(fields),
        root_(fields.Root()),
        accessors_(fields, buffer),
        limits_(limits),
        uriBytes_(uriBytes) {}

  GlbScene Scene() {
    GlbScene scene;
    ReadMaterials(scene);
    for (const json& node : Array(root_, "nodes", "the file")) scene.Nodes.push_back(Node(node));
    for (const json& mesh : Array(root_, "meshes", "the file")) scene.Meshes.push_back(Mesh(mesh));
    LinkChildren(scene);
    ReadScene(scene);
    for (const json& animation : Array(root_, "animations", "the file")) {
      ReadChannels(animation, scene);
    }
    ReadImages(scene);
    return scene;
  }

 private:
  [[noreturn]] void Fail(const std::string& where, const std::string& expected) const {
    json_.Fail(where, expected);
  }
  const json& Array(const json& object, const char* key, const std::string& where) const {
    return json_.Array(object, key, where);
  }
  int32_t Index(const json& object, const char* key, const std::string& where,
                std::optional<int32_t> absent = std::nullopt) const {
    return json_.Index(object, key, where, absent);
  }
  std::string Text(const json& object, const char* key, const std::string& where) const {
    return json_.Text(object, key, where);
  }

  // The materials' names, and the picture each base colour shows: the
  // source of the texture that pbrMetallicRoughness.baseColorTexture names.
  void ReadMaterials(GlbScene& scene) {
    int32_t m = 0;
    for (const json& material : Array(root_, "materials", "the file")) {
      const std::string where = "materials[" + std::to_string(m++) + "]";
      SceneMaterial out{Text(material, "name", where), -1};
      const json* texture = Member(material, "pbrMetallicRoughness");
      if (texture != nullptr) texture = Member(*texture, "baseColorTexture");
      if (texture != nullptr) {
        const std::string at = where + ".pbrMetallicRoughness.baseColorTexture";
        out.Image = Index(json_.Element("textures", Index(*texture, "index", at), at), "source",
                          at + ": its texture", -1);
      }
      materialNames_.push_back(out.Name);
      scene.Materials.push_back(std::move(out));
    }
  }

  // The object member `key` of `object`; null when absent.
  const json* Member(const json& object, const char* key) const {
    const auto found = object.find(key);
    return found != object.end() && found->is_object() ? &*found : nullptr;
  }

  // No value means the key is absent, which callers can tell apart from a vector of three zeros.
  std::optional<std::array<double, 3>> Vector3(const json& node, const char* key,
                                               const std::string& where) const {
    const auto found = node.find(key);
    if (found == node.end()) return std::nullopt;
    if (!found->is_array() || found->size() != 3) Fail(where + "." + key, "3 numbers");
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
      if (!(*found)[i].is_number()) Fail(where + "." + key, "3 numbers");
      out[i] = (*found)[i].get<double>();
    }
    return out;
  }

  // Whether `key` holds anything but `identity`.
  bool Differs(const json& node, const char* key, const std::vector<double>& identity,
               const std::string& where) const {
    const auto found = node.find(key);
    if (found == node.end()) return false;
    if (!found->is_array() || found->size() != identity.size()) {
      Fail(where + "." + key, std::to_string(identity.size()) + " numbers");
    }
    for (std::size_t i = 0; i < identity.size(); ++i) {
      if (!(*found)[i].is_number()) Fail(where + "." + key, "numbers");
      // The comparison is exact, without a tolerance, and stops at the first number that differs;
      // the numbers after it are not checked for their type.
      if ((*found)[i].get<double>() != identity[i]) return true;
    }
    return false;
  }

  // Reads one node except for the names of its children, which may belong to nodes further on in
  // the array. Those are kept as index pairs in childIndices_ until LinkChildren runs.
  SceneNode Node(const json& node) {
    const std::string where = "nodes[" + std::to_string(nodeCount_++) + "]";
    if (!node.is_object()) Fail(where, "an object");
    SceneNode out;
    out.Name = Text(node, "name", where);
    if (node.contains("mesh")) out.Mesh = Index(node, "mesh", where);
    out.Translation = Vector3(node, "translation", where);
    out.Transformed = Differs(node, "rotation", {0, 0, 0, 1}, where) ||
                      Differs(node, "scale", {1, 1, 1}, where) ||
                      Differs(node, "matrix", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, where);
    for (const json& child : Array(node, "children", where)) {
      // The bound is the size of the JSON array, since scene.Nodes is still being filled at this
      // point. LinkChildren indexes without a further check and relies on this one.
      if (!child.is_number_integer() || child.get<int64_t>() < 0 ||
          child.get<int64_t>() >= static_cast<int64_t>(Array(root_, "nodes", "the file").size())) {
        Fail(where + ".children", "indices into nodes");
      }
      // nodeCount_ was already advanced for the error path, so this node's own index is one less.
      childIndices_.emplace_back(nodeCount_ - 1, static_cast<int32_t>(child.get<int64_t>()));
    }
    if (node.contains("extras")) out.Extras = node["extras"];
    return out;
  }

  void LinkChildren(GlbScene& scene) const {
    for (const auto& [parent, child] : childIndices_) {
      scene.Nodes[static_cast<std::size_t>(parent)].Children.push_back(
          scene.Nodes[static_cast<std::size_t>(child)].Name);
    }
    for (const SceneNode& node : scene.Nodes) {
      if (node.Mesh >= static_cast<int32_t>(scene.Meshes.size())) {
        Fail("node \"" + UntrustedText(node.Name) + "\"",
             "a mesh index below " + std::to_string(scene.Meshes.size()));
      }
    }
  }

  // The top nodes of every scene, each once: a converted track keeps its
  // lower levels of detail in a scene of their own, which Blender imports
  // into the one scene it exports.
  void ReadScene(GlbScene& scene) const {
    const json& scenes = Array(root_, "scenes", "the file");
    if (scenes.empty()) return;
    if (!scenes[0].is_object()) Fail("scenes[0]", "an object");
    if (scenes[0].contains("extras")) scene.SceneExtras = scenes[0]["extras"];
    std::vector<bool> listed(scene.Nodes.size(), false);
    for (std::size_t s = 0; s < scenes.size(); ++s) {
      const std::string where = "scenes[" + std::to_string(s) + "]";
      if (!scenes[s].is_object()) Fail(where, "an object");
      for (const json& node : Array(scenes[s], "nodes", where)) {
        if (!node.is_number_integer() || node.get<int64_t>() < 0 ||
            node.get<int64_t>() >= static_cast<int64_t>(scene.Nodes.size())) {
          Fail(where + ".nodes", "indices into nodes");
        }
        const auto index = static_cast<std::size_t>(node.get<int64_t>());
        if (listed[index]) continue;
        listed[index] = true;
        scene.SceneNodes.push_back(scene.Nodes[index].Name);
      }
    }
  }

  SceneMesh Mesh(const json& mesh) {
    const std::string where = "meshes[" + std::to_string(meshCount_++) + "]";
    SceneMesh out;
    out.Name = Text(mesh, "name", where);
    int32_t p = 0;
    for (const json& primitive : Array(mesh, "primitives", where)) {
      out.Primitives.push_back(Primitive(primitive, where + ".primitives[" + std::to_string(p++) + "]"));
    }
    return out;
  }

  ScenePrimitive Primitive(const json& primitive, const std::string& where) {
    if (!primitive.is_object()) Fail(where, "an object");
    if (Index(primitive, "mode", where, static_cast<int32_t>(kTriangles)) != kTriangles) {
      Fail(where + ".mode", "triangles (4)");
    }
    ScenePrimitive out;
    if (primitive.contains("material")) {
      const int32_t material = Index(primitive, "material", where);
      if (static_cast<std::size_t>(material) >= materialNames_.size()) {
        Fail(where + ".material", "an index into materials");
      }
      out.Material = materialNames_[static_cast<std::size_t>(material)];
    }
    const auto attributes = primitive.find("attributes");
    if (attributes == primitive.end() || !attributes->is_object()) {
      Fail(where + ".attributes", "an object");
    }
    const std::string at = where + ".attributes";
    const FloatsRead positions = accessors_.Floats(Index(*attributes, kPositionAttribute, at), 3);
    const FloatsRead texCoords = accessors_.Floats(Index(*attributes, kTexCoordAttribute, at), 2);
    out.HasIdentity = attributes->contains(kIdentityAttribute);
    const FloatsRead identities =
        out.HasIdentity ? accessors_.Floats(Index(*attributes, kIdentityAttribute, at), 2)
                        : nullptr;
    const std::size_t vertices = positions->size() / 3;
    if (texCoords->size() / 2 != vertices || (identities && identities->size() / 2 != vertices)) {
      Fail(at, "as many texture coordinates of both sets as positions");
    }
    std::vector<uint32_t> indices;
    if (primitive.contains("indices")) {
      const int32_t accessor = Index(primitive, "indices", where);
      CountCorners(accessors_.IndexCount(accessor), where + ".indices");
      indices = accessors_.Indices(accessor);
    } else {
      CountCorners(static_cast<int64_t>(vertices), where);
      for (std::size_t v = 0; v < vertices; ++v) indices.push_back(static_cast<uint32_t>(v));
    }
    if (indices.size() % 3 != 0) Fail(where + ".indices", "three indices per triangle");
    out.Corners.reserve(indices.size());
    for (const uint32_t index : indices) {
      if (index >= vertices) {
        Fail(where + ".indices", "indices below the vertex count " + std::to_string(vertices) +
                                     ", not " + std::to_string(index));
      }
      SceneVertex& vertex = out.Corners.emplace_back();
      for (std::size_t c = 0; c < 3; ++c) vertex.Position[c] = (*positions)[index * 3 + c];
      for (std::size_t c = 0; c < 2; ++c) {
        vertex.TexCoord[c] = (*texCoords)[index * 2 + c];
        vertex.Identity[c] = identities ? (*identities)[index * 2 + c] : -1.0f;
      }
    }
    return out;
  }

  // Counts a primitive's corners before any is built: together no more than
  // an edit can have, nor than the binary chunk has bytes (primitives that
  // share an index accessor).
  void CountCorners(int64_t count, const std::string& where) {
    corners_ += count;
    if (corners_ > limits_.Corners) {
      Fail(where, "no more triangle corners than the track's polygons have (" +
                      std::to_string(limits_.Corners) + "); faces added or meshes copied");
    }
    if (corners_ > accessors_.BufferBytes()) {
      Fail(where,
           "no more triangle corners in the file than bytes in its buffer (index accessors "
           "shared by primitives)");
    }
  }

  void ReadChannels(const json& animation, GlbScene& scene) {
    const std::string where = "animations[" + std::to_string(animationCount_++) + "]";
    const json& samplers = Array(animation, "samplers", where);
    int32_t c = 0;
    for (const json& channel : Array(animation, "channels", where)) {
      const std::string at = where + ".channels[" + std::to_string(c++) + "]";
      if (!channel.is_object()) Fail(at, "an object");
      const int32_t sampler = Index(channel, "sampler", at);
      if (static_cast<std::size_t>(sampler) >= samplers.size() ||
          !samplers[static_cast<std::size_t>(sampler)].is_object()) {
        Fail(at + ".sampler", "an index into the animation's samplers");
      }
      const auto target = channel.find("target");
      if (target == channel.end() || !target->is_object()) Fail(at + ".target", "an object");
      const json& s = samplers[static_cast<std::size_t>(sampler)];
      SceneChannel out;
      const int32_t node = Index(*target, "node", at + ".target");
      if (static_cast<std::size_t>(node) >= scene.Nodes.size()) {
        Fail(at + ".target.node", "an index into nodes");
      }
      out.Node = scene.Nodes[static_cast<std::size_t>(node)].Name;
      out.Path = Text(*target, "path", at + ".target");
      const int32_t components = out.Path == "rotation" ? 4 : out.Path == "weights" ? 1 : 3;
      out.Times = accessors_.Floats(Index(s, "input", at + ".sampler"), 1);
      out.Values = accessors_.Floats(Index(s, "output", at + ".sampler"), components);
      scene.Channels.push_back(std::move(out));
    }
  }

  // The pictures, from their buffer views or the URIs they name.
  void ReadImages(GlbScene& scene) {
    int32_t i = 0;
    for (const json& image : Array(root_, "images", "the file")) {
      const std::string where = "images[" + std::to_string(i++) + "]";
      if (!image.is_object()) Fail(where, "an object");
      SceneImage out;
      out.Name = Text(image, "name", where);
      if (image.contains("bufferView")) {
        const std::span<const uint8_t> bytes =
            accessors_.ViewBytes(Index(image, "bufferView", where), where);
        out.Bytes.assign(bytes.begin(), bytes.end());
      } else {
        const std::string uri = Text(image, "uri", where);
        if (uri.empty()) Fail(where, "a buffer view or a URI");
        if (!uriBytes_)
          Fail(where + ".uri", "the picture in the file (a .glb names no other file)");
        out.Bytes = uriBytes_(uri, where + ".uri");
      }
      scene.Images.push_back(std::move(out));
    }
    for (std::size_t m = 0; m < scene.Materials.size(); ++m) {
      const int32_t image = scene.Materials[m].Image;
      if (image >= 0) json_.Element("images", image, "materials[" + std::to_string(m) + "]");
    }
  }

  using FloatsRead = SceneAccessors::FloatsRead;

  const SceneJson& json_;
  const json& root_;
  SceneAccessors accessors_;
  const GlbLimits& limits_;
  const UriBytes& uriBytes_;
  std::vector<std::string> materialNames_;
  std::vector<std::pair<int32_t, int32_t>> childIndices_;
  int64_t corners_ = 0;  // triangle corners so far
  // The three counters give the index used in error paths; nodeCount_ also identifies the parent
  // in childIndices_.
  int32_t nodeCount_ = 0;
  int32_t meshCount_ = 0;
  int32_t animationCount_ = 0;
};

}  // namespace

GlbScene ReadScene(const nlohmann::json& root, std::span<const uint8_t> buffer,
                   const std::string& fileName, const GlbLimits& limits, const UriBytes& uriBytes) {
  const SceneJson fields(fileName, root);
  try {
    return SceneParser(fields, buffer, limits, uriBytes).Scene();
  } catch (const nlohmann::json::exception& error) {
    throw CorruptFileError(
        fileName + ": unexpected JSON: " + UntrustedText(error.what(), kMostPathBytes),
        ErrorPlace(fileName, "JSON chunk"));
  }
}

}  // namespace morvane::edit
