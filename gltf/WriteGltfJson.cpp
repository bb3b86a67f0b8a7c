#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "gltf/GlbVocabulary.h"
#include "gltf/GltfDocument.h"

namespace morvane::gltf {
namespace {

// The character stream RapidJSON's Writer puts its text into: a buffer that
// goes to the sink whenever it is full and when the document ends.
class SinkStream {
 public:
  using Ch = char;

  explicit SinkStream(JsonSink& sink) : sink_(sink) {}

  void Put(char c) {
    if (used_ == buffer_.size()) Flush();
    buffer_[used_++] = c;
  }
  void Flush() {
    if (used_ == 0) return;
    sink_.Put(std::string_view(buffer_.data(), used_));
    used_ = 0;
  }

 private:
  JsonSink& sink_;
  std::array<char, 64 * 1024> buffer_{};
  std::size_t used_ = 0;
};

// Writes the JSON text as it goes, keys in the order they are written,
// which reads better than sorted.
class JsonWriter : public rapidjson::Writer<SinkStream> {
 public:
  using Writer::Writer;

  void Key(std::string_view key) {
    Writer::Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
  }

  // A name or file name. Text that is not plain printable ASCII is
  // serialized by nlohmann-json: a file name in another encoding has its
  // faulty bytes replaced, as JSON must be UTF-8, and control characters
  // are escaped as they always were.
  void Text(std::string_view text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) {
      String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
      return;
    }
    const std::string json = nlohmann::json(std::string(text))
                                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    RawValue(json.data(), json.size(), rapidjson::kStringType);
  }

  void Member(std::string_view key, std::string_view text) {
    Key(key);
    Text(text);
  }
  void Member(std::string_view key, int32_t value) {
    Key(key);
    Int(value);
  }
  void Member(std::string_view key, int64_t value) {
    Key(key);
    Int64(value);
  }
  void Member(std::string_view key, double value) {
    Key(key);
    Double(value);
  }

  template <typename Number>
  void Numbers(std::string_view key, const Number* values, std::size_t count) {
    Key(key);
    StartArray();
    for (std::size_t i = 0; i < count; ++i) Put(values[i]);
    EndArray();
  }

  // `key`: [element(0), element(1), ...], left out when there is none.
  template <typename T, typename WriteElement>
  void Array(std::string_view key, const std::vector<T>& items, const WriteElement& write) {
    if (items.empty()) return;
    Key(key);
    StartArray();
    for (const T& item : items) write(item);
    EndArray();
  }

 private:
  void Put(int32_t value) { Int(value); }
  // A float goes out as the double it widens to, every digit of it.
  void Put(double value) { Double(value); }
};

constexpr const char* kTypeNames[] = {"", "SCALAR", "VEC2", "VEC3"};

void WriteAccessor(JsonWriter& out, const Document& d, const Accessor& a) {
  out.StartObject();
  out.Member("bufferView", a.BufferView);
  if (a.ByteOffset != 0) out.Member("byteOffset", a.ByteOffset);
  out.Member("componentType", a.ComponentType);
  out.Member("count", a.Count);
  out.Member("type", kTypeNames[a.Components]);
  if (a.Bounds >= 0) {
    const MinMax& b = d.Bounds[static_cast<std::size_t>(a.Bounds)];
    const auto components = static_cast<std::size_t>(a.Components);
    out.Numbers("min", b.Min.data(), components);
    out.Numbers("max", b.Max.data(), components);
  }
  out.EndObject();
}

void WriteBufferView(JsonWriter& out, const BufferView& v) {
  out.StartObject();
  out.Member("buffer", 0);
  out.Member("byteLength", v.ByteLength);
  if (v.ByteOffset != 0) out.Member("byteOffset", v.ByteOffset);
  if (v.ByteStride != 0) out.Member("byteStride", v.ByteStride);
  if (v.Target != 0) out.Member("target", v.Target);
  out.EndObject();
}

void WriteShapeOrigin(JsonWriter& out, const ShapeOrigin& shape) {
  out.Member(kShapeSectionKey, shape.ShapeSection);
  out.Member(kShapeKey, shape.Shape);
}

void WriteMesh(JsonWriter& out, const Mesh& m) {
  out.StartObject();
  out.Member("name", m.Name);
  out.Array("primitives", m.Primitives, [&out](const Primitive& p) {
    out.StartObject();
    out.Key("attributes");
    out.StartObject();
    out.Member(kPositionAttribute, p.Position);
    out.Member(kTexCoordAttribute, p.TexCoord);
    out.Member(kIdentityAttribute, p.Identity);
    out.EndObject();
    out.Member("indices", p.Indices);
    out.Member("material", p.Material);
    out.EndObject();
  });
  out.Key("extras");
  out.StartObject();
  out.Member(kSuperblockKey, m.Superblock);
  if (m.Shape) WriteShapeOrigin(out, *m.Shape);
  out.EndObject();
  out.EndObject();
}

// The frames' A, B, C and V as the JSON text of an object of four arrays,
// {"A":[...],"B":[...],"C":[...],"V":[...]}, one element per frame. Extras
// values are kept flat: Assimp's exporters stop at any array or object in
// them (its scene copy takes no nested metadata), a string passes through
// every exporter and Blender's custom properties alike.
std::string FrameValuesText(const std::vector<AnimationFrame>& frames) {
  nlohmann::json values = {{"A", nlohmann::json::array()},
                           {"B", nlohmann::json::array()},
                           {"C", nlohmann::json::array()},
                           {"V", nlohmann::json::array()}};
  for (const AnimationFrame& f : frames) {
    values["A"].push_back(f.A);
    values["B"].push_back(f.B);
    values["C"].push_back(f.C);
    values["V"].push_back(f.V);
  }
  return values.dump();
}

void WriteObjectExtras(JsonWriter& out, const ObjectExtras& o) {
  out.Member(kKindKey, o.Kind);
  out.Member(kBlockKey, o.Block);
  out.Member(kObjectSectionKey, o.ObjectSection);
  out.Member(kRecordKey, o.Record);
  WriteShapeOrigin(out, o.Shape);
  // The meaning of A, B, C and V is not known: kept as read, frame by frame.
  if (!o.Frames.empty()) out.Member("frames", FrameValuesText(o.Frames));
}

void WriteNode(JsonWriter& out, const Node& n) {
  out.StartObject();
  out.Member("name", n.Name);
  if (n.Mesh >= 0) out.Member("mesh", n.Mesh);
  if (n.Translation) out.Numbers("translation", n.Translation->data(), n.Translation->size());
  if (!n.Children.empty()) out.Numbers("children", n.Children.data(), n.Children.size());
  out.Key("extras");
  out.StartObject();
  out.Member(kSuperblockKey, n.Superblock);
  if (n.Object) WriteObjectExtras(out, *n.Object);
  if (!n.LevelOfDetail.empty()) out.Member(kLevelOfDetailKey, n.LevelOfDetail);
  out.EndObject();
  out.EndObject();
}

int32_t Byte(int32_t channel) { return std::clamp(channel, 0, 255); }

double Unit(int32_t channel) { return Byte(channel) / 255.0; }

// 16 lowercase hexadecimal digits (defined with the scene's extras).
std::string HexDigits(uint64_t value);

// "#rrggbb", in lowercase hexadecimal digits.
std::string ColourText(const Colour& rgb) {
  const uint64_t value = static_cast<uint64_t>(Byte(rgb.Red)) << 16 |
                         static_cast<uint64_t>(Byte(rgb.Green)) << 8 |
                         static_cast<uint64_t>(Byte(rgb.Blue));
  return "#" + HexDigits(value).substr(10);
}

constexpr const char* kUnlit = "KHR_materials_unlit";

void WriteMaterial(JsonWriter& out, const Material& m, bool unlit) {
  out.StartObject();
  out.Member("name", m.Name);
  out.Key("pbrMetallicRoughness");
  out.StartObject();
  // glTF multiplies the picture by the factor: a picture shows as it is
  // (white), and the record's colour stands in where there is no picture.
  const std::array<double, 4> baseColour =
      m.Texture >= 0
          ? std::array<double, 4>{1.0, 1.0, 1.0, 1.0}
          : std::array<double, 4>{Unit(m.Rgb.Red), Unit(m.Rgb.Green), Unit(m.Rgb.Blue), 1.0};
  out.Numbers("baseColorFactor", baseColour.data(), baseColour.size());
  out.Member("metallicFactor", 0.0);
  out.Member("roughnessFactor", 1.0);
  if (m.Texture >= 0) {
    out.Key("baseColorTexture");
    out.StartObject();
    out.Member("index", m.Texture);
    out.EndObject();
  }
  out.EndObject();
  if (unlit) {
    out.Key("extensions");
    out.StartObject();
    out.Key(kUnlit);
    out.StartObject();
    out.EndObject();
    out.EndObject();
  }
  out.Key("extras");
  out.StartObject();
  out.Member(kTextureNumberKey, m.TextureNumber);
  out.Member("recordColour", ColourText(m.Rgb));
  out.EndObject();
  if (m.Mask) out.Member("alphaMode", "MASK");
  out.EndObject();
}

// The one animation: channel k uses sampler k.
void WriteAnimation(JsonWriter& out, const Document& d) {
  if (d.Channels.empty()) return;
  out.Key("animations");
  out.StartArray();
  out.StartObject();
  out.Member("name", d.AnimationName);
  int32_t k = 0;
  out.Array("channels", d.Channels, [&out, &k](const Channel& c) {
    out.StartObject();
    out.Member("sampler", k++);
    out.Key("target");
    out.StartObject();
    out.Member("node", c.Node);
    out.Member("path", "translation");
    out.EndObject();
    out.EndObject();
  });
  out.Array("samplers", d.Channels, [&out](const Channel& c) {
    out.StartObject();
    out.Member("input", c.Input);
    out.Member("output", c.Output);
    out.Member("interpolation", "LINEAR");
    out.EndObject();
  });
  out.EndObject();
  out.EndArray();
}

void WriteAsset(JsonWriter& out, const Document& d) {
  out.Key("asset");
  out.StartObject();
  out.Member("version", "2.0");
  out.Member("generator", d.Generator);
  out.Key("extras");
  out.StartObject();
  out.Member(kTrackFileKey, d.TrackFile);
  out.Member(kColFileKey, d.ColFile);
  out.Member(kGameKey, d.Game.Name());
  out.Member(kFrameSecondsKey, d.FrameSeconds);
  out.Member(kLevelsKey, d.Levels);
  out.Member(kStoredLevelBlocksKey, d.StoredLevelBlocks);
  out.Member(kThreeCountBlocksKey, d.ThreeCountBlocks);
  out.EndObject();
  out.EndObject();
}

// 16 lowercase hexadecimal digits.
std::string HexDigits(uint64_t value) {
  std::string digits(16, '0');
  for (auto at = digits.rbegin(); at != digits.rend(); ++at, value >>= 4) {
    *at = "0123456789abcdef"[value & 0xF];
  }
  return digits;
}

// The track's identity for the way back (see GltfDocument.h).
void WriteSceneExtras(JsonWriter& out, const Document& d) {
  out.Key("extras");
  out.StartObject();
  out.Member(kIdentityKey, kIdentityVersion);
  out.Member(kTrackFileKey, d.TrackFile);
  out.Member(kColFileKey, d.ColFile);
  out.Member(kGameKey, d.Game.IdentityName());
  out.Member(kTrkHashKey, HexDigits(d.TrkFnv1a64));
  out.Member(kColHashKey, HexDigits(d.ColFnv1a64));
  out.Member(kFrameSecondsKey, d.FrameSeconds);
  out.Member(kLevelsKey, d.Levels);
  out.EndObject();
}

// The track, the scene that viewers show; then, when the track has them,
// its lower levels of detail in a scene of their own, which a viewer shows
// on request.
void WriteScene(JsonWriter& out, const Document& d) {
  out.Member("scene", 0);
  out.Key("scenes");
  out.StartArray();
  out.StartObject();
  out.Member("name", d.SceneName);
  if (!d.SceneNodes.empty()) out.Numbers("nodes", d.SceneNodes.data(), d.SceneNodes.size());
  WriteSceneExtras(out, d);
  out.EndObject();
  if (!d.LevelSceneNodes.empty()) {
    out.StartObject();
    out.Member("name", d.LevelSceneName);
    out.Numbers("nodes", d.LevelSceneNodes.data(), d.LevelSceneNodes.size());
    out.EndObject();
  }
  out.EndArray();
}

// The images, each shown by its own texture through the one sampler.
void WriteTextures(JsonWriter& out, const Document& d) {
  if (d.Images.empty()) return;
  out.Key("textures");
  out.StartArray();
  for (std::size_t i = 0; i < d.Images.size(); ++i) {
    out.StartObject();
    out.Member("sampler", 0);
    out.Member("source", static_cast<int64_t>(i));
    out.EndObject();
  }
  out.EndArray();
  out.Array("images", d.Images, [&out](const Image& image) {
    out.StartObject();
    out.Member("name", image.Name);
    out.Member("bufferView", image.BufferView);
    out.Member("mimeType", "image/png");
    out.EndObject();
  });
  out.Key("samplers");
  out.StartArray();
  out.StartObject();
  out.Member("magFilter", d.TextureSampler.MagFilter);
  out.Member("minFilter", d.TextureSampler.MinFilter);
  out.Member("wrapS", kRepeat);
  out.Member("wrapT", kRepeat);
  out.EndObject();
  out.EndArray();
}

}  // namespace

void WriteGltfJson(const Document& d, JsonSink& sink) {
  SinkStream stream(sink);
  JsonWriter out(stream);
  out.StartObject();
  WriteAsset(out, d);
  if (d.Unlit && !d.Materials.empty()) {
    out.Key("extensionsUsed");
    out.StartArray();
    out.String(kUnlit);
    out.EndArray();
  }
  WriteScene(out, d);
  out.Array("nodes", d.Nodes, [&out](const Node& n) { WriteNode(out, n); });
  out.Array("meshes", d.Meshes, [&out](const Mesh& m) { WriteMesh(out, m); });
  out.Array("materials", d.Materials,
            [&out, &d](const Material& m) { WriteMaterial(out, m, d.Unlit); });
  WriteTextures(out, d);
  out.Array("accessors", d.Accessors, [&out, &d](const Accessor& a) { WriteAccessor(out, d, a); });
  out.Array("bufferViews", d.BufferViews, [&out](const BufferView& v) { WriteBufferView(out, v); });
  if (d.BufferLength > 0) {
    out.Key("buffers");
    out.StartArray();
    out.StartObject();
    out.Member("byteLength", d.BufferLength);
    out.EndObject();
    out.EndArray();
  }
  WriteAnimation(out, d);
  out.EndObject();
  stream.Flush();
}

}  // namespace morvane::gltf
