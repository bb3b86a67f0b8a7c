#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gltf/GltfDocument.h"

namespace morvane::gltf {
namespace {

// Keys in the order they are written, which reads better than sorted.
using json = nlohmann::ordered_json;

// Streams JSON text: the structure ({ } [ ] , :) goes out here, every key
// and value is serialized by nlohmann-json. Text that is not UTF-8 (a file
// name in another encoding) has its faulty bytes replaced, as JSON must be
// UTF-8.
class JsonStream {
 public:
  explicit JsonStream(JsonSink& out) : out_(out) {}

  void BeginObject() { Open("{"); }
  void EndObject() { Close("}"); }
  void BeginArray() { Open("["); }
  void EndArray() { Close("]"); }

  void Key(const std::string& key) {
    Separate();
    out_.Put(Dump(json(key)));
    out_.Put(":");
    afterKey_ = true;
  }

  void Value(const json& value) {
    Separate();
    out_.Put(Dump(value));
  }

  // `key`: [element(0), element(1), ...], each element's JSON made and
  // written on its own.
  template <typename T, typename ToJson>
  void Array(const std::string& key, const std::vector<T>& items, const ToJson& toJson) {
    if (items.empty()) return;
    Key(key);
    BeginArray();
    for (const T& item : items) Value(toJson(item));
    EndArray();
  }

 private:
  void Open(std::string_view bracket) {
    Separate();
    out_.Put(bracket);
    empty_.push_back(true);
  }
  void Close(std::string_view bracket) {
    empty_.pop_back();
    out_.Put(bracket);
  }
  void Separate() {
    if (afterKey_) {
      afterKey_ = false;
    } else if (!empty_.empty()) {
      if (!empty_.back()) out_.Put(",");
    }
    if (!empty_.empty()) empty_.back() = false;
  }

  static std::string Dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
  }

  JsonSink& out_;
  std::vector<bool> empty_;  // by open bracket: nothing written in it yet
  bool afterKey_ = false;
};

constexpr const char* kTypeNames[] = {"", "SCALAR", "VEC2", "VEC3"};

// Accessors are the most numerous elements: their members are set one by
// one, which costs nlohmann-json far less than an initializer list.
json AccessorJson(const Document& d, const Accessor& a) {
  json out;
  out["bufferView"] = a.BufferView;
  if (a.ByteOffset != 0) out["byteOffset"] = a.ByteOffset;
  out["componentType"] = a.ComponentType;
  out["count"] = a.Count;
  out["type"] = kTypeNames[a.Components];
  if (a.Bounds >= 0) {
    const MinMax& b = d.Bounds[static_cast<std::size_t>(a.Bounds)];
    json& min = out["min"];
    json& max = out["max"];
    for (std::size_t c = 0; c < static_cast<std::size_t>(a.Components); ++c) {
      min.push_back(b.Min[c]);
      max.push_back(b.Max[c]);
    }
  }
  return out;
}

json BufferViewJson(const BufferView& v) {
  json out = {{"buffer", 0}, {"byteLength", v.ByteLength}};
  if (v.ByteOffset != 0) out["byteOffset"] = v.ByteOffset;
  if (v.ByteStride != 0) out["byteStride"] = v.ByteStride;
  if (v.Target != 0) out["target"] = v.Target;
  return out;
}

void AddShapeOrigin(json& extras, const ShapeOrigin& shape) {
  extras["shapeSection"] = shape.ShapeSection;
  extras["shape"] = shape.Shape;
}

// Members set one by one, as for accessors: meshes hold the most
// primitives.
json MeshJson(const Mesh& m) {
  json out;
  out["name"] = m.Name;
  json& primitives = out["primitives"];
  for (const Primitive& p : m.Primitives) {
    json primitive;
    json& attributes = primitive["attributes"];
    attributes["POSITION"] = p.Position;
    attributes["TEXCOORD_0"] = p.TexCoord;
    primitive["indices"] = p.Indices;
    primitive["material"] = p.Material;
    primitives.push_back(std::move(primitive));
  }
  json& extras = out["extras"];
  extras["superblock"] = m.Superblock;
  if (m.Shape) AddShapeOrigin(extras, *m.Shape);
  return out;
}

void AddObjectExtras(json& out, const ObjectExtras& o) {
  out["kind"] = o.Kind;
  out["block"] = o.Block;
  AddShapeOrigin(out, o.Shape);
  if (!o.Frames.empty()) {
    // The meaning of A, B, C and V is not known: kept as read, frame by frame.
    std::vector<int32_t> a, b, c, v;
    for (const AnimationFrame& f : o.Frames) {
      a.push_back(f.A);
      b.push_back(f.B);
      c.push_back(f.C);
      v.push_back(f.V);
    }
    out["frames"] = {{"A", a}, {"B", b}, {"C", c}, {"V", v}};
  }
}

json NodeJson(const Node& n) {
  json out = {{"name", n.Name}};
  if (n.Mesh >= 0) out["mesh"] = n.Mesh;
  if (n.Translation) out["translation"] = *n.Translation;
  if (!n.Children.empty()) out["children"] = n.Children;
  json& extras = out["extras"];
  extras["superblock"] = n.Superblock;
  if (n.Object) AddObjectExtras(extras, *n.Object);
  return out;
}

double Unit(int32_t channel) { return std::clamp(channel, 0, 255) / 255.0; }

constexpr const char* kUnlit = "KHR_materials_unlit";

json MaterialJson(const Material& m, bool unlit) {
  json pbr = {{"baseColorFactor", {Unit(m.Rgb.Red), Unit(m.Rgb.Green), Unit(m.Rgb.Blue), 1.0}},
              {"metallicFactor", 0.0},
              {"roughnessFactor", 1.0}};
  if (m.Texture >= 0) pbr["baseColorTexture"] = {{"index", m.Texture}};
  json out = {{"name", m.Name}, {"pbrMetallicRoughness", std::move(pbr)}};
  if (unlit) out["extensions"] = {{kUnlit, json::object()}};
  out["extras"] = {{"textureNumber", m.TextureNumber}};
  if (m.Mask) out["alphaMode"] = "MASK";
  return out;
}

// The one animation: channel k uses sampler k.
void WriteAnimation(const Document& d, JsonStream& out) {
  if (d.Channels.empty()) return;
  out.Key("animations");
  out.BeginArray();
  out.BeginObject();
  out.Key("name");
  out.Value(d.AnimationName);
  std::size_t k = 0;
  out.Array("channels", d.Channels, [&k](const Channel& c) {
    return json{{"sampler", k++}, {"target", {{"node", c.Node}, {"path", "translation"}}}};
  });
  out.Array("samplers", d.Channels, [](const Channel& c) {
    return json{{"input", c.Input}, {"output", c.Output}, {"interpolation", "LINEAR"}};
  });
  out.EndObject();
  out.EndArray();
}

}  // namespace

void WriteGltfJson(const Document& d, JsonSink& sink) {
  JsonStream out(sink);
  out.BeginObject();
  out.Key("asset");
  out.Value({{"version", "2.0"},
             {"generator", d.Generator},
             {"extras",
              {{"trackFile", d.TrackFile},
               {"colFile", d.ColFile},
               {"game", d.IsNfs3 ? "Need for Speed 3 PlayStation" : "Need for Speed II"},
               {"frameSeconds", d.FrameSeconds}}}});
  if (d.Unlit && !d.Materials.empty()) {
    out.Key("extensionsUsed");
    out.Value(json::array({kUnlit}));
  }
  out.Key("scene");
  out.Value(0);
  json scene = {{"name", d.SceneName}};
  if (!d.SceneNodes.empty()) scene["nodes"] = d.SceneNodes;
  out.Key("scenes");
  out.Value(json::array({std::move(scene)}));
  out.Array("nodes", d.Nodes, NodeJson);
  out.Array("meshes", d.Meshes, MeshJson);
  out.Array("materials", d.Materials, [&d](const Material& m) { return MaterialJson(m, d.Unlit); });
  std::vector<int32_t> textures(d.Images.size());
  for (std::size_t i = 0; i < textures.size(); ++i) textures[i] = static_cast<int32_t>(i);
  out.Array("textures", textures, [](int32_t image) {
    return json{{"sampler", 0}, {"source", image}};
  });
  out.Array("images", d.Images, [](const Image& image) {
    return json{{"name", image.Name}, {"bufferView", image.BufferView}, {"mimeType", "image/png"}};
  });
  if (!d.Images.empty()) {
    out.Key("samplers");
    out.Value(json::array({{{"magFilter", d.TextureSampler.MagFilter},
                            {"minFilter", d.TextureSampler.MinFilter},
                            {"wrapS", kRepeat},
                            {"wrapT", kRepeat}}}));
  }
  out.Array("accessors", d.Accessors, [&d](const Accessor& a) { return AccessorJson(d, a); });
  out.Array("bufferViews", d.BufferViews, BufferViewJson);
  if (d.BufferLength > 0) {
    out.Key("buffers");
    out.Value(json::array({{{"byteLength", d.BufferLength}}}));
  }
  WriteAnimation(d, out);
  out.EndObject();
}

}  // namespace morvane::gltf
