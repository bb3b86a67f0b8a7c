#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Game.h"
#include "model/Scenery.h"
#include "model/TrackRecords.h"

namespace morvane::gltf {

// A glTF 2.0 document as compact records of the JSON's objects, in the order
// of their indices, while the bytes they describe wait in the binary chunk.
// GlbOutput makes one part of a document per superblock (DocumentPart, on
// worker threads), links the parts in superblock order and writes their
// JSON as each is linked (WriteGltfJson's element writers, through
// PartJson); at the end of the track the document's head and tail
// (WriteGltfJson with the parts' text) join them in the JSON chunk.

// Numbers that glTF defines.
inline constexpr int32_t kFloat = 5126;
inline constexpr int32_t kUnsignedShort = 5123;
inline constexpr int32_t kUnsignedInt = 5125;
inline constexpr int32_t kArrayBuffer = 34962;
inline constexpr int32_t kElementArrayBuffer = 34963;
inline constexpr int32_t kNearest = 9728;
inline constexpr int32_t kLinear = 9729;
inline constexpr int32_t kNearestMipmapNearest = 9984;
inline constexpr int32_t kLinearMipmapLinear = 9987;
inline constexpr int32_t kRepeat = 10497;
inline constexpr int32_t kUnsignedByte = 5121;
inline constexpr int32_t kTriangles = 4;  // the primitive mode of triangle lists

// The GLB container: a 12-byte header ("glTF", the version, the file's
// length), then chunks of an 8-byte header (length, type) and a body padded
// to 4 bytes, the JSON chunk first (padded with spaces), then the binary
// chunk (padded with zeros).
inline constexpr uint32_t kGlbMagic = 0x46546C67;  // "glTF"
inline constexpr uint32_t kGlbVersion = 2;
inline constexpr uint32_t kJsonChunkType = 0x4E4F534A;  // "JSON"
inline constexpr uint32_t kBinChunkType = 0x004E4942;   // "BIN\0"
inline constexpr int32_t kGlbHeaderSize = 12;
inline constexpr int32_t kChunkHeaderSize = 8;
inline constexpr int32_t kChunkAlignment = 4;

struct Accessor {
  int64_t ByteOffset = 0;  // within its buffer view
  int32_t BufferView = 0;
  int32_t Count = 0;
  int32_t ComponentType = kFloat;
  int32_t Components = 1;   // 1 SCALAR, 2 VEC2, 3 VEC3
  int32_t Bounds = -1;      // index into Document::Bounds, for accessors that declare min and max
  bool Normalized = false;  // integers read as fractions of their type's range
};

// The min and max of each component, as the accessor's values hold them.
struct MinMax {
  std::array<float, 3> Min{};
  std::array<float, 3> Max{};
};

// A buffer view whose bytes are stored compressed by meshoptimizer's codecs
// (EXT_meshopt_compression) in the binary chunk, buffer 0; the view itself
// then lies in buffer 1, which only readers without the extension would
// need and which holds no bytes (a fallback buffer).
struct MeshoptView {
  int64_t ByteOffset = 0;  // of the compressed bytes, within buffer 0
  int64_t ByteLength = 0;
  int32_t Count = 0;       // elements: vertices, or indices
  int32_t ByteStride = 0;  // of an element: a vertex, or an index (2 or 4)
  bool Triangles = false;  // index data of triangles, else vertex attributes
};

struct BufferView {
  int64_t ByteOffset = 0;
  int64_t ByteLength = 0;
  int32_t ByteStride = 0;  // 0: none
  int32_t Target = 0;      // 0: none
  int32_t Buffer = 0;      // 0: the binary chunk; 1: the fallback buffer of compressed views
  std::optional<MeshoptView> Compressed = std::nullopt;
};

// What traces an edited .glb back to the track's records, and the words
// it is written in: gltf/GlbVocabulary.h.

struct Primitive {
  int32_t Position = 0;
  int32_t TexCoord = 0;
  int32_t Identity = 0;  // TEXCOORD_1: polygon and corner of each vertex; -1: none
  int32_t Indices = 0;
  int32_t Material = 0;
};

// A placed shape, as its mesh and its objects' nodes name it in `extras`.
struct ShapeOrigin {
  int32_t ShapeSection = 0;  // 1-based in the superblock
  int32_t Shape = 0;         // 1-based in its section
};

// Every mesh and node keeps in `extras` what it came from, so that a tool
// that renames it (a packer, an engine's importer) leaves its origin
// readable: its superblock and, for a shape's mesh, the shape.
struct Mesh {
  std::string Name;
  std::vector<Primitive> Primitives;
  int32_t Superblock = 0;
  std::optional<ShapeOrigin> Shape;
};

// What an object's node keeps of its record in `extras`, after its
// superblock. Every extras value is a number or a string, which every
// reader keeps (Assimp's exporters stop at an array or object in them): an
// animated object's "frames" is the JSON text {"A":[...],"B":[...],...}.
struct ObjectExtras {
  int32_t Kind = 0;
  int32_t Block = 0;          // 0: the .COL file
  int32_t ObjectSection = 0;  // 1-based, see ObjectRecord::Section
  int32_t Record = 0;         // 1-based in its section
  ShapeOrigin Shape;
  std::vector<AnimationFrame> Frames;  // animated objects: every frame as read
};

struct Node {
  std::string Name;  // empty: none
  int32_t Mesh = -1;
  std::optional<std::array<double, 3>> Translation;
  std::vector<int32_t> Children;
  int32_t Superblock = 0;
  std::optional<ObjectExtras> Object = std::nullopt;
  // A level node's level of detail (kLevelOfDetailKey).
  std::string LevelOfDetail = {};
  std::optional<std::array<double, 3>> Scale = std::nullopt;
};

// A material shows its picture as it is (base colour factor white), or,
// where it has none, the texture record's colour; the colour is also kept
// in `extras` ("recordColour": "#rrggbb").
struct Material {
  int32_t TextureNumber = 0;
  std::string Name;  // "Surf__042"
  Colour Rgb;        // the texture record's colour, 0..255 each
  int32_t Texture = -1;
  bool Mask = false;  // the image has transparent pixels
};

// An embedded PNG image; texture i shows image i through the one sampler.
struct Image {
  std::string Name;
  int32_t BufferView = 0;
};

// A translation channel of one node, keyed at Input's times; every channel
// belongs to the document's one animation.
struct Channel {
  int32_t Node = 0;
  int32_t Input = 0;
  int32_t Output = 0;
};

// The one sampler of every texture; it always repeats.
struct Sampler {
  int32_t MagFilter = kLinear;
  int32_t MinFilter = kLinearMipmapLinear;
};

struct Document {
  std::string Generator;
  std::string SceneName;
  std::string TrackFile;
  std::string ColFile;
  morvane::Game Game;
  uint64_t TrkFnv1a64 = 0;
  uint64_t ColFnv1a64 = 0;
  double FrameSeconds = 0;
  // The levels of detail taken (LevelChoiceName), and how many blocks were
  // read with their levels as stored and by their three counts.
  std::string Levels;
  int32_t StoredLevelBlocks = 0;
  int32_t ThreeCountBlocks = 0;
  std::vector<int32_t> SceneNodes;
  // The top nodes of the second scene, which holds the lower levels of
  // detail, and its name; none without lower levels.
  std::vector<int32_t> LevelSceneNodes;
  std::string LevelSceneName;
  std::vector<Node> Nodes;
  std::vector<Mesh> Meshes;
  std::vector<Material> Materials;
  bool Unlit = false;  // every material is unlit (KHR_materials_unlit)
  std::vector<Image> Images;
  Sampler TextureSampler;
  std::vector<Accessor> Accessors;
  std::vector<MinMax> Bounds;
  std::vector<BufferView> BufferViews;
  std::string AnimationName;
  std::vector<Channel> Channels;
  int64_t BufferLength = 0;  // the binary chunk's bytes, without its padding
  // A copy made for looking at (GlbOptions::ViewerCopy): its views may be
  // compressed (EXT_meshopt_compression, with the fallback buffer 1 of
  // FallbackLength bytes) and its attributes quantised (KHR_mesh_quantization).
  bool Compressed = false;
  bool Quantised = false;
  int64_t FallbackLength = 0;
};

// The JSON text of a part's nodes, meshes, accessors, buffer views and
// animation channels and samplers: each array's elements, separated by
// commas, without the brackets, as they stand in the document's arrays.
struct PartJson {
  std::string Nodes;
  std::string Meshes;
  std::string Accessors;
  std::string BufferViews;
  std::string Channels;
  std::string Samplers;
};

// The elements of the part `records` (its Nodes, Meshes, Accessors with
// Bounds, BufferViews and Channels, every index already the document's),
// written as the document writes them. `firstChannel` is the document's
// index of the part's first channel, which is also its sampler's.
PartJson WritePartJson(const Document& records, int32_t firstChannel);

// How many elements the parts gave each array.
struct PartCounts {
  int64_t Nodes = 0;
  int64_t Meshes = 0;
  int64_t Accessors = 0;
  int64_t BufferViews = 0;
  int64_t Channels = 0;
};

// Receives the JSON text piece by piece.
class JsonSink {
 public:
  virtual ~JsonSink() = default;
  virtual void Put(std::string_view text) = 0;
};

// Receives the JSON text of a document made of parts: the text between
// them, and where the parts' text goes.
class PartedJsonSink : public JsonSink {
 public:
  // The elements of one of the parts' arrays (a member of PartJson), part
  // after part and separated by commas, as WritePartJson wrote them.
  virtual void PutParts(std::string PartJson::*array) = 0;
};

// Writes the JSON of a document whose nodes, meshes, accessors, buffer
// views and channels are the parts' (`parts` counts them, `out` puts their
// text) followed by `tail`'s own buffer views (the images'), and whose
// asset, scene (SceneNodes), materials, images and buffers are `tail`'s.
// The text goes out as it is made, through RapidJSON's streaming writer, so
// that the document never stands whole in memory as JSON.
void WriteGltfJson(const Document& tail, const PartCounts& parts, PartedJsonSink& out);

// Writes the JSON of `document`, all of whose records are one part.
void WriteGltfJson(const Document& document, JsonSink& out);

}  // namespace morvane::gltf
