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
    // Makes room before storing, so used_ is a valid index below. A text of 65,537 characters
    // reaches the sink as one piece of 65,536 and one of 1.
    if (used_ == buffer_.size()) Flush();
    buffer_[used_++] = c;
  }
  void Flush() {
    // Flushing twice in a row is harmless: the sink gets no empty piece.
    if (used_ == 0) return;
    // The view points into buffer_, which the next Put overwrites, so the sink must be done with
    // the characters when its Put returns.
    sink_.Put(std::string_view(buffer_.data(), used_));
    used_ = 0;
  }

 private:
  JsonSink& sink_;
  // Left uninitialized: a part's arrays each make a stream.
  std::array<char, 64 * 1024> buffer_;
  std::size_t used_ = 0;
};

// Writes the JSON text as it goes, keys in the order they are written,
// which reads better than sorted.
class JsonWriter : public rapidjson::Writer<SinkStream> {
 public:
  using Writer::Writer;

  // Takes the length from the view, so the key needs no terminating zero. This declaration hides
  // the base class's Key overloads, so plain literals come through here too.
  void Key(std::string_view key) {
    Writer::Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
  }

  // A name or file name. Text that is not plain printable ASCII is
  // serialized by nlohmann-json: a file name in another encoding has its
  // faulty bytes replaced, as JSON must be UTF-8, and control characters
  // are escaped as they always were.
  void Text(std::string_view text) {
    // Holds whether char is signed or not: a byte of 0x80 or more is either negative and fails the
    // first test, or too large and fails the second. Quotes and backslashes pass, because String
    // escapes them itself.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) {
      String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
      return;
    }
    // Compact output with ensure_ascii off: valid UTF-8 stays as it is, and each invalid sequence
    // becomes U+FFFD instead of throwing.
    const std::string json = nlohmann::json(std::string(text))
                                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The dumped text already has its quotes and escapes, so String would escape it a second time.
    // RawValue copies it unchanged and still adds the comma or colon due before it.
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
  // The value must be finite: with its default flags RapidJSON writes no number for NaN or
  // infinity, which would leave the key without a value.
  void Member(std::string_view key, double value) {
    Key(key);
    Double(value);
  }

  // Number is int32_t, double or float, matched by the private Put overloads. A count of 0 gives
  // an empty array here, unlike Array, so callers with lists that may be empty test them first.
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
    // The callback must write exactly one value per item, as the writer places the commas by
    // counting values.
    for (const T& item : items) write(item);
    EndArray();
  }

 private:
  void Put(int32_t value) { Int(value); }
  // A float goes out as the double it widens to, every digit of it.
  void Put(double value) { Double(value); }
};

// Indexed by the number of components, so 3 gives VEC3. Index 0 is a filler, and Components must
// be from 1 to 3.
constexpr const char* kTypeNames[] = {"", "SCALAR", "VEC2", "VEC3"};

void WriteAccessor(JsonWriter& out, const Document& d, const Accessor& a) {
  out.StartObject();
  out.Member("bufferView", a.BufferView);
  if (a.ByteOffset != 0) out.Member("byteOffset", a.ByteOffset);
  out.Member("componentType", a.ComponentType);
  if (a.Normalized) {
    out.Key("normalized");
    out.Bool(true);
  }
  out.Member("count", a.Count);
  out.Member("type", kTypeNames[a.Components]);
  if (a.Bounds >= 0) {
    const MinMax& b = d.Bounds[static_cast<std::size_t>(a.Bounds)];
    const auto components = static_cast<std::size_t>(a.Components);
    if (a.ComponentType == kFloat) {
      out.Numbers("min", b.Min.data(), components);
      out.Numbers("max", b.Max.data(), components);
    } else {
      // The bounds of integers are the integers they are.
      std::array<int32_t, 3> min{};
      std::array<int32_t, 3> max{};
      for (std::size_t k = 0; k < components; ++k) {
        min[k] = static_cast<int32_t>(b.Min[k]);
        max[k] = static_cast<int32_t>(b.Max[k]);
      }
      out.Numbers("min", min.data(), components);
      out.Numbers("max", max.data(), components);
    }
  }
  out.EndObject();
}

constexpr const char* kMeshopt = "EXT_meshopt_compression";
constexpr const char* kQuantisation = "KHR_mesh_quantization";

void WriteBufferView(JsonWriter& out, const BufferView& v) {
  out.StartObject();
  out.Member("buffer", v.Buffer);
  out.Member("byteLength", v.ByteLength);
  if (v.ByteOffset != 0) out.Member("byteOffset", v.ByteOffset);
  if (v.ByteStride != 0) out.Member("byteStride", v.ByteStride);
  if (v.Target != 0) out.Member("target", v.Target);
  if (v.Compressed) {
    const MeshoptView& c = *v.Compressed;
    out.Key("extensions");
    out.StartObject();
    out.Key(kMeshopt);
    out.StartObject();
    out.Member("buffer", 0);
    if (c.ByteOffset != 0) out.Member("byteOffset", c.ByteOffset);
    out.Member("byteLength", c.ByteLength);
    out.Member("byteStride", c.ByteStride);
    out.Member("mode", c.Triangles ? "TRIANGLES" : "ATTRIBUTES");
    out.Member("count", c.Count);
    out.EndObject();
    out.EndObject();
  }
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
    if (p.Identity >= 0) out.Member(kIdentityAttribute, p.Identity);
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
  if (!n.Name.empty()) out.Member("name", n.Name);
  if (n.Mesh >= 0) out.Member("mesh", n.Mesh);
  if (n.Translation) out.Numbers("translation", n.Translation->data(), n.Translation->size());
  if (n.Scale) out.Numbers("scale", n.Scale->data(), n.Scale->size());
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
  // Fills from the last digit backwards, four bits at a time, so leading zeros remain: 0x1A gives
  // 000000000000001a.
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
  // Texture i shows image i, so a material's texture index is the image's index as well.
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
    // glTF requires the type for an image that lies in a buffer view, as there is no file name to
    // tell it from.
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

void WriteChannel(JsonWriter& out, const Channel& c, int32_t sampler) {
  out.StartObject();
  out.Member("sampler", sampler);
  out.Key("target");
  out.StartObject();
  out.Member("node", c.Node);
  out.Member("path", "translation");
  out.EndObject();
  out.EndObject();
}

void WriteSampler(JsonWriter& out, const Channel& c) {
  out.StartObject();
  out.Member("input", c.Input);
  out.Member("output", c.Output);
  out.Member("interpolation", "LINEAR");
  out.EndObject();
}

// Appends the text it is given to a string.
class StringSink final : public JsonSink {
 public:
  explicit StringSink(std::string& into) : into_(into) {}
  void Put(std::string_view text) override { into_.append(text); }

 private:
  std::string& into_;
};

// The elements of `items` as `write` writes each, separated by commas.
template <typename T, typename WriteElement>
std::string Elements(const std::vector<T>& items, const WriteElement& write) {
  std::string text;
  if (items.empty()) return text;
  StringSink sink(text);
  SinkStream stream(sink);
  JsonWriter out(stream);
  out.StartArray();
  for (std::size_t i = 0; i < items.size(); ++i) write(out, items[i], i);
  out.EndArray();
  stream.Flush();
  // Without the brackets.
  return text.substr(1, text.size() - 2);
}

// The parts' elements of the array `key` and, after them, `tail`'s; left
// out when there is none.
template <typename T, typename WriteElement>
void PartsArray(JsonWriter& out, SinkStream& stream, PartedJsonSink& sink, std::string_view key,
                std::string PartJson::*array, int64_t count, const std::vector<T>& tail,
                const WriteElement& write) {
  if (count == 0 && tail.empty()) return;
  out.Key(key);
  out.StartArray();
  if (count > 0) {
    stream.Flush();
    sink.PutParts(array);
    // The writer has seen no element: the first of the tail's needs its comma.
    if (!tail.empty()) stream.Put(',');
  }
  for (const T& item : tail) write(item);
  out.EndArray();
}

// The one animation: channel k uses sampler k.
void WriteAnimation(JsonWriter& out, SinkStream& stream, PartedJsonSink& sink, const Document& d,
                    const PartCounts& parts) {
  if (parts.Channels == 0) return;
  const std::vector<Channel> none;
  const auto nothing = [](const Channel&) {};
  out.Key("animations");
  out.StartArray();
  out.StartObject();
  out.Member("name", d.AnimationName);
  PartsArray(out, stream, sink, "channels", &PartJson::Channels, parts.Channels, none, nothing);
  PartsArray(out, stream, sink, "samplers", &PartJson::Samplers, parts.Channels, none, nothing);
  out.EndObject();
  out.EndArray();
}

void WriteExtensions(JsonWriter& out, const Document& d) {
  const bool unlit = d.Unlit && !d.Materials.empty();
  if (!unlit && !d.Compressed && !d.Quantised) return;
  out.Key("extensionsUsed");
  out.StartArray();
  if (unlit) out.String(kUnlit);
  if (d.Compressed) out.String(kMeshopt);
  if (d.Quantised) out.String(kQuantisation);
  out.EndArray();
  // A reader without them cannot read the compressed or quantised data.
  if (!d.Compressed && !d.Quantised) return;
  out.Key("extensionsRequired");
  out.StartArray();
  if (d.Compressed) out.String(kMeshopt);
  if (d.Quantised) out.String(kQuantisation);
  out.EndArray();
}

void WriteBuffers(JsonWriter& out, const Document& d) {
  if (d.BufferLength == 0 && !d.Compressed) return;
  out.Key("buffers");
  out.StartArray();
  out.StartObject();
  out.Member("byteLength", d.BufferLength);
  out.EndObject();
  if (d.Compressed) {
    // The views as they are once decompressed, which no reader needs stored.
    out.StartObject();
    out.Member("byteLength", d.FallbackLength);
    out.Key("extensions");
    out.StartObject();
    out.Key(kMeshopt);
    out.StartObject();
    out.Key("fallback");
    out.Bool(true);
    out.EndObject();
    out.EndObject();
    out.EndObject();
  }
  out.EndArray();
}

}  // namespace

PartJson WritePartJson(const Document& d, int32_t firstChannel) {
  PartJson text;
  text.Nodes =
      Elements(d.Nodes, [](JsonWriter& out, const Node& n, std::size_t) { WriteNode(out, n); });
  text.Meshes =
      Elements(d.Meshes, [](JsonWriter& out, const Mesh& m, std::size_t) { WriteMesh(out, m); });
  text.Accessors = Elements(d.Accessors, [&d](JsonWriter& out, const Accessor& a, std::size_t) {
    WriteAccessor(out, d, a);
  });
  text.BufferViews = Elements(d.BufferViews, [](JsonWriter& out, const BufferView& v, std::size_t) {
    WriteBufferView(out, v);
  });
  text.Channels =
      Elements(d.Channels, [firstChannel](JsonWriter& out, const Channel& c, std::size_t k) {
        WriteChannel(out, c, firstChannel + static_cast<int32_t>(k));
      });
  text.Samplers = Elements(
      d.Channels, [](JsonWriter& out, const Channel& c, std::size_t) { WriteSampler(out, c); });
  return text;
}

namespace {

// The document `d` with the parts' elements, then `tailViews` after the
// parts' buffer views.
void WriteDocument(const Document& d, const PartCounts& parts,
                   const std::vector<BufferView>& tailViews, PartedJsonSink& sink) {
  SinkStream stream(sink);
  JsonWriter out(stream);
  out.StartObject();
  WriteAsset(out, d);
  WriteExtensions(out, d);
  WriteScene(out, d);
  const std::vector<Node> noNodes;
  const std::vector<Mesh> noMeshes;
  const std::vector<Accessor> noAccessors;
  PartsArray(out, stream, sink, "nodes", &PartJson::Nodes, parts.Nodes, noNodes,
             [](const Node&) {});
  PartsArray(out, stream, sink, "meshes", &PartJson::Meshes, parts.Meshes, noMeshes,
             [](const Mesh&) {});
  out.Array("materials", d.Materials,
            [&out, &d](const Material& m) { WriteMaterial(out, m, d.Unlit); });
  WriteTextures(out, d);
  PartsArray(out, stream, sink, "accessors", &PartJson::Accessors, parts.Accessors, noAccessors,
             [](const Accessor&) {});
  PartsArray(out, stream, sink, "bufferViews", &PartJson::BufferViews, parts.BufferViews, tailViews,
             [&out](const BufferView& v) { WriteBufferView(out, v); });
  WriteBuffers(out, d);
  WriteAnimation(out, stream, sink, d, parts);
  out.EndObject();
  stream.Flush();
}

}  // namespace

void WriteGltfJson(const Document& tail, const PartCounts& parts, PartedJsonSink& sink) {
  WriteDocument(tail, parts, tail.BufferViews, sink);
}

void WriteGltfJson(const Document& d, JsonSink& sink) {
  // Every record is the one part's.
  class OnePart final : public PartedJsonSink {
   public:
    OnePart(const Document& d, JsonSink& out) : text_(WritePartJson(d, 0)), out_(out) {}
    void Put(std::string_view text) override { out_.Put(text); }
    void PutParts(std::string PartJson::*array) override { out_.Put(text_.*array); }

   private:
    PartJson text_;
    JsonSink& out_;
  } parts(d, sink);
  const PartCounts counts{
      static_cast<int64_t>(d.Nodes.size()), static_cast<int64_t>(d.Meshes.size()),
      static_cast<int64_t>(d.Accessors.size()), static_cast<int64_t>(d.BufferViews.size()),
      static_cast<int64_t>(d.Channels.size())};
  WriteDocument(d, counts, {}, parts);
}

}  // namespace morvane::gltf
