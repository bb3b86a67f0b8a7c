#include "edit/GlbScene.h"

#include <bit>
#include <limits>
#include <map>

#include "gltf/GltfDocument.h"
#include "model/Errors.h"
#include "model/FieldDecoders.h"
#include "model/ForwardReader.h"

namespace morvane::edit {
namespace {

using nlohmann::json;

using gltf::kBinChunkType;
using gltf::kChunkHeaderSize;
using gltf::kFloat;
using gltf::kGlbHeaderSize;
using gltf::kGlbMagic;
using gltf::kGlbVersion;
using gltf::kJsonChunkType;
using gltf::kTriangles;
using gltf::kUnsignedByte;
using gltf::kUnsignedInt;
using gltf::kUnsignedShort;

const std::map<std::string, int32_t, std::less<>> kComponentsOfType = {
    {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};

// Reads the JSON and the binary chunk of one file; every failure names it.
class GlbParser {
 public:
  GlbParser(std::string fileName, const json& root, std::span<const uint8_t> bin,
            const GlbLimits& limits)
      : fileName_(std::move(fileName)), root_(root), bin_(bin), limits_(limits) {}

  GlbScene Scene() {
    GlbScene scene;
    ReadMaterialNames();
    for (const json& node : Array(root_, "nodes", "the file")) scene.Nodes.push_back(Node(node));
    for (const json& mesh : Array(root_, "meshes", "the file")) scene.Meshes.push_back(Mesh(mesh));
    LinkChildren(scene);
    ReadScene(scene);
    for (const json& animation : Array(root_, "animations", "the file")) {
      ReadChannels(animation, scene);
    }
    return scene;
  }

 private:
  [[noreturn]] void Fail(const std::string& where, const std::string& expected) const {
    throw CorruptFileError(fileName_ + ": " + where + ": expected " + expected,
                           ErrorPlace(fileName_, where));
  }

  // The array `key` of `object`; none when absent.
  const json& Array(const json& object, const char* key, const std::string& where) const {
    static const json kEmpty = json::array();
    if (!object.is_object()) Fail(where, "a JSON object");
    const auto found = object.find(key);
    if (found == object.end()) return kEmpty;
    if (!found->is_array()) Fail(where + "." + key, "an array");
    return *found;
  }

  // A whole number from 0 to the largest int32_t.
  int32_t Index(const json& object, const char* key, const std::string& where,
                std::optional<int32_t> absent = std::nullopt) const {
    const auto found = object.find(key);
    if (found == object.end()) {
      if (absent) return *absent;
      Fail(where + "." + key, "a member");
    }
    if (!found->is_number_integer() || found->get<int64_t>() < 0 ||
        found->get<int64_t>() > std::numeric_limits<int32_t>::max()) {
      Fail(where + "." + key, "a whole number from 0 to 2147483647");
    }
    return static_cast<int32_t>(found->get<int64_t>());
  }

  std::string Text(const json& object, const char* key, const std::string& where) const {
    const auto found = object.find(key);
    if (found == object.end()) return {};
    if (!found->is_string()) Fail(where + "." + key, "a string");
    return found->get<std::string>();
  }

  // Element `index` of the top-level array `key`.
  const json& Element(const char* key, int32_t index, const std::string& where) const {
    const json& all = Array(root_, key, "the file");
    if (static_cast<std::size_t>(index) >= all.size()) {
      Fail(where, std::string("an index into ") + key + " (0 to " +
                      std::to_string(static_cast<int64_t>(all.size()) - 1) + "), not " +
                      std::to_string(index));
    }
    const json& element = all[static_cast<std::size_t>(index)];
    if (!element.is_object()) Fail(std::string(key) + "[" + std::to_string(index) + "]", "an object");
    return element;
  }

  void ReadMaterialNames() {
    int32_t m = 0;
    for (const json& material : Array(root_, "materials", "the file")) {
      materialNames_.push_back(Text(material, "name", "materials[" + std::to_string(m++) + "]"));
    }
  }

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
      if ((*found)[i].get<double>() != identity[i]) return true;
    }
    return false;
  }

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
      if (!child.is_number_integer() || child.get<int64_t>() < 0 ||
          child.get<int64_t>() >= static_cast<int64_t>(Array(root_, "nodes", "the file").size())) {
        Fail(where + ".children", "indices into nodes");
      }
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

  void ReadScene(GlbScene& scene) const {
    const json& scenes = Array(root_, "scenes", "the file");
    if (scenes.empty()) return;
    const json& first = scenes[0];
    if (!first.is_object()) Fail("scenes[0]", "an object");
    if (first.contains("extras")) scene.SceneExtras = first["extras"];
    for (const json& node : Array(first, "nodes", "scenes[0]")) {
      if (!node.is_number_integer() || node.get<int64_t>() < 0 ||
          node.get<int64_t>() >= static_cast<int64_t>(scene.Nodes.size())) {
        Fail("scenes[0].nodes", "indices into nodes");
      }
      scene.SceneNodes.push_back(scene.Nodes[static_cast<std::size_t>(node.get<int64_t>())].Name);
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
    const FloatsRead positions = Floats(Index(*attributes, "POSITION", at), 3);
    const FloatsRead texCoords = Floats(Index(*attributes, "TEXCOORD_0", at), 2);
    out.HasIdentity = attributes->contains("TEXCOORD_1");
    const FloatsRead identities =
        out.HasIdentity ? Floats(Index(*attributes, "TEXCOORD_1", at), 2) : nullptr;
    const std::size_t vertices = positions->size() / 3;
    if (texCoords->size() / 2 != vertices || (identities && identities->size() / 2 != vertices)) {
      Fail(at, "as many texture coordinates of both sets as positions");
    }
    std::vector<uint32_t> indices;
    if (primitive.contains("indices")) {
      const int32_t accessor = Index(primitive, "indices", where);
      const Layout layout = IndexLayout(accessor);
      CountCorners(layout.Count, where + ".indices");
      indices = Indices(accessor, layout);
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
    if (corners_ > static_cast<int64_t>(bin_.size())) {
      Fail(where,
           "no more triangle corners in the file than bytes in its binary chunk (index "
           "accessors shared by primitives)");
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
      out.Times = Floats(Index(s, "input", at + ".sampler"), 1);
      out.Values = Floats(Index(s, "output", at + ".sampler"), components);
      scene.Channels.push_back(std::move(out));
    }
  }

  // An accessor's layout, checked against its buffer view and the binary
  // chunk: the bytes of element i start at First + i * Stride. Sizes are
  // reckoned in 64 bits, where no product of two 32-bit fields overflows.
  struct Layout {
    int32_t First = 0;
    int32_t Stride = 0;
    int32_t Count = 0;
    int32_t ComponentSize = 0;
    int32_t Components = 0;
    int64_t ComponentType = 0;
  };

  Layout AccessorLayout(int32_t accessor, const std::string& where) const {
    const json& a = Element("accessors", accessor, where);
    if (a.contains("sparse")) Fail(where, "an accessor without sparse values");
    Layout layout;
    layout.Count = Index(a, "count", where);
    const std::string type = Text(a, "type", where);
    const auto components = kComponentsOfType.find(type);
    if (components == kComponentsOfType.end()) {
      Fail(where + ".type", "SCALAR, VEC2, VEC3, VEC4 or MAT4");
    }
    layout.Components = components->second;
    const auto componentType = a.find("componentType");
    if (componentType == a.end() || !componentType->is_number_integer()) {
      Fail(where + ".componentType", "a glTF component type");
    }
    layout.ComponentType = componentType->get<int64_t>();
    layout.ComponentSize = layout.ComponentType == kFloat || layout.ComponentType == kUnsignedInt ? 4
                           : layout.ComponentType == kUnsignedShort                              ? 2
                                                                                                 : 1;
    const int32_t elementSize = layout.ComponentSize * layout.Components;  // at most 64
    const int32_t viewIndex = Index(a, "bufferView", where);
    const std::string viewWhere = "bufferViews[" + std::to_string(viewIndex) + "]";
    const json& view = Element("bufferViews", viewIndex, where + ".bufferView");
    if (Index(view, "buffer", viewWhere) != 0) {
      Fail(viewWhere + ".buffer", "buffer 0, the binary chunk");
    }
    const int64_t viewOffset = Index(view, "byteOffset", viewWhere, 0);
    const int64_t viewLength = Index(view, "byteLength", viewWhere);
    layout.Stride = Index(view, "byteStride", viewWhere, elementSize);
    if (layout.Stride < elementSize) Fail(viewWhere + ".byteStride", "at least the element size");
    const int64_t accessorOffset = Index(a, "byteOffset", where, 0);
    if (static_cast<int64_t>(bin_.size()) < viewOffset ||
        static_cast<int64_t>(bin_.size()) - viewOffset < viewLength) {
      Fail(viewWhere, "bytes inside the binary chunk of " + std::to_string(bin_.size()) + " bytes");
    }
    const int64_t end =
        layout.Count == 0
            ? accessorOffset
            : accessorOffset + int64_t{layout.Count - 1} * layout.Stride + elementSize;
    if (end > viewLength) {
      Fail(where, "elements inside its buffer view (" + std::to_string(end) + " bytes of " +
                      std::to_string(viewLength) + ")");
    }
    // Inside the view, which lies inside the chunk of at most 2 GiB.
    layout.First = static_cast<int32_t>(viewOffset + accessorOffset);
    return layout;
  }

  // The elements of an accessor, read forward through the binary chunk.
  // Each accessor is read once; together they read no more bytes than the
  // chunk holds, as accessors that do not overlap do.
  template <typename Decode>
  void ReadElements(const Layout& layout, const std::string& where, Decode decode) {
    read_ += static_cast<uint64_t>(layout.Count) * static_cast<uint64_t>(layout.ComponentSize) *
             static_cast<uint64_t>(layout.Components);
    if (read_ > bin_.size()) {
      Fail(where, "accessors that do not overlap (together they read more than the binary "
                  "chunk's " + std::to_string(bin_.size()) + " bytes)");
    }
    ForwardReader in(fileName_ + " (binary chunk)", bin_);
    in.SetContext(where);
    const int32_t elementSize = layout.ComponentSize * layout.Components;
    for (int32_t i = 0; i < layout.Count; ++i) {
      in.SkipTo(layout.First + i * layout.Stride, "the next element");
      decode(in.Read(elementSize, "accessor element"));
    }
  }

  // The values of a float accessor, read once however often it is used.
  using FloatsRead = std::shared_ptr<const std::vector<float>>;
  FloatsRead Floats(int32_t accessor, int32_t components) {
    const std::string where = "accessors[" + std::to_string(accessor) + "]";
    const auto cached = floats_.find(accessor);
    if (cached != floats_.end()) {
      if (cached->second.Components != components) {
        Fail(where, std::to_string(components) + " float component(s) per element");
      }
      return cached->second.Values;
    }
    const Layout layout = AccessorLayout(accessor, where);
    if (layout.ComponentType != kFloat || layout.Components != components) {
      Fail(where, std::to_string(components) + " float component(s) per element");
    }
    auto values = std::make_shared<std::vector<float>>();
    values->reserve(static_cast<std::size_t>(layout.Count) * static_cast<std::size_t>(components));
    ReadElements(layout, where, [&](std::span<const uint8_t> element) {
      for (int32_t c = 0; c < components; ++c) {
        values->push_back(
            std::bit_cast<float>(DecodeU32At(element, static_cast<std::size_t>(c) * 4)));
      }
    });
    floats_[accessor] = {components, values};
    return values;
  }

  Layout IndexLayout(int32_t accessor) const {
    const std::string where = "accessors[" + std::to_string(accessor) + "]";
    const Layout layout = AccessorLayout(accessor, where);
    const bool known = layout.ComponentType == kUnsignedByte ||
                       layout.ComponentType == kUnsignedShort ||
                       layout.ComponentType == kUnsignedInt;
    if (!known || layout.Components != 1) Fail(where, "unsigned byte, short or int scalars");
    return layout;
  }

  std::vector<uint32_t> Indices(int32_t accessor, const Layout& layout) {
    std::vector<uint32_t> indices;
    indices.reserve(static_cast<std::size_t>(layout.Count));
    ReadElements(layout, "accessors[" + std::to_string(accessor) + "]",
                 [&](std::span<const uint8_t> element) {
                   indices.push_back(layout.ComponentSize == 4 ? DecodeU32At(element, 0)
                                     : layout.ComponentSize == 2
                                         ? static_cast<uint32_t>(DecodeU16At(element, 0))
                                         : element[0]);
                 });
    return indices;
  }

  std::string fileName_;
  const json& root_;
  std::span<const uint8_t> bin_;
  std::vector<std::string> materialNames_;
  std::vector<std::pair<int32_t, int32_t>> childIndices_;
  const GlbLimits& limits_;
  struct FloatValues {
    int32_t Components = 0;
    FloatsRead Values;
  };
  std::map<int32_t, FloatValues> floats_;  // accessors read so far
  uint64_t read_ = 0;                      // bytes of accessor elements read
  int64_t corners_ = 0;                    // triangle corners so far
  int32_t nodeCount_ = 0;
  int32_t meshCount_ = 0;
  int32_t animationCount_ = 0;
};

// A chunk's header and body; the body's bytes stay valid as long as `bytes`.
std::span<const uint8_t> ReadChunk(ForwardReader& in, uint32_t type, const char* what) {
  const auto header = in.Read(kChunkHeaderSize, what);
  const uint32_t length = DecodeU32At(header, 0);
  if (DecodeU32At(header, 4) != type || length > static_cast<uint64_t>(in.BytesLeft())) {
    throw CorruptFileError(in.Where() + ": expected the " + what + " (its type and a length of at most " +
                               std::to_string(in.BytesLeft()) + " bytes)",
                           in.Place(what));
  }
  return in.Read(static_cast<int32_t>(length), what);
}

}  // namespace

GlbScene ReadGlbScene(std::span<const uint8_t> bytes, const std::string& fileName,
                      const GlbLimits& limits) {
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    throw CorruptFileError(fileName + ": larger than 2 GiB, more than a track's .glb holds",
                           ErrorPlace(fileName));
  }
  ForwardReader in(fileName, bytes);
  in.SetContext("GLB header");
  const auto header = in.Read(kGlbHeaderSize, "GLB header");
  if (DecodeU32At(header, 0) != kGlbMagic || DecodeU32At(header, 4) != kGlbVersion ||
      DecodeU32At(header, 8) != bytes.size()) {
    throw CorruptFileError(fileName + ": expected a binary glTF 2.0 file (\"glTF\", version 2, "
                                      "its length) at byte 0",
                           ErrorPlace(fileName, "GLB header", {}, 0));
  }
  // The chunks are views into `bytes`: ForwardReader over memory hands out
  // spans of the bytes it was given.
  in.SetContext("JSON chunk");
  const auto text = ReadChunk(in, kJsonChunkType, "JSON chunk");
  if (static_cast<int64_t>(text.size()) > limits.JsonBytes) {
    throw CorruptFileError(fileName + ": the JSON chunk holds " + std::to_string(text.size()) +
                               " bytes; an edit of the track needs at most " +
                               std::to_string(limits.JsonBytes),
                           ErrorPlace(fileName, "JSON chunk"));
  }
  std::span<const uint8_t> bin;
  if (in.BytesLeft() > 0) {
    in.SetContext("binary chunk");
    bin = ReadChunk(in, kBinChunkType, "binary chunk");
  }
  // Deeper nesting is refused as it is met, before the values that nothing
  // reads would take the stack of whatever walks them.
  const json::parser_callback_t depthCheck = [&](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= kMostJsonDepth) {
      throw CorruptFileError(fileName + ": the JSON chunk nests objects and arrays more than " +
                                 std::to_string(kMostJsonDepth) + " deep",
                             ErrorPlace(fileName, "JSON chunk"));
    }
    return true;
  };
  json root;
  try {
    root = json::parse(text.begin(), text.end(), depthCheck);
  } catch (const json::exception& error) {
    throw CorruptFileError(
        fileName + ": the JSON chunk is not JSON: " + UntrustedText(error.what(), kMostPathBytes),
        ErrorPlace(fileName, "JSON chunk"));
  }
  if (!root.is_object()) {
    throw CorruptFileError(fileName + ": the JSON chunk is not a JSON object",
                           ErrorPlace(fileName, "JSON chunk"));
  }
  try {
    return GlbParser(fileName, root, bin, limits).Scene();
  } catch (const json::exception& error) {
    throw CorruptFileError(
        fileName + ": unexpected JSON: " + UntrustedText(error.what(), kMostPathBytes),
        ErrorPlace(fileName, "JSON chunk"));
  }
}

}  // namespace morvane::edit
