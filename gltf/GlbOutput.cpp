#include "gltf/GlbOutput.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <span>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gltf/GlbVocabulary.h"
#include "gltf/GltfDocument.h"
#include "gltf/ScratchFile.h"
#include "gltf/SuperblockScene.h"
#include "model/Capacities.h"
#include "model/Errors.h"
#include "model/FileAccess.h"
#include "model/LittleEndian.h"
#include "model/OutputFile.h"

namespace morvane {
namespace {

using gltf::kBinChunkType;
using gltf::kChunkAlignment;
using gltf::kChunkHeaderSize;
using gltf::kGlbHeaderSize;
using gltf::kGlbMagic;
using gltf::kGlbVersion;
using gltf::kJsonChunkType;
// Vertex data and every accessor start at a multiple of 4 bytes.
constexpr int64_t kDataAlignment = 4;
constexpr int64_t kPositionStride = 12;
constexpr int64_t kTexCoordStride = 8;
// Indices are unsigned shorts for meshes of up to 65535 vertices (the
// largest index 65534: glTF reserves 65535), unsigned ints above.
constexpr int32_t kMostShortIndexedVertices = 65535;

int64_t Padded(int64_t size) {
  return (size + kChunkAlignment - 1) / kChunkAlignment * kChunkAlignment;
}

// The 1-based shape section and shape that glTF's names and extras show.
gltf::ShapeOrigin ShapeOriginOf(const ShapeReference& shape) {
  return {shape.Section + 1, shape.ShapeIndex + 1};
}

void PutF32(std::vector<uint8_t>& bytes, float value) {
  AppendU32(bytes, std::bit_cast<uint32_t>(value));
}

// The file's floats are little-endian IEEE 754, as a little-endian host
// holds them in memory: there a mesh's vertex data goes to the file as it
// is held, which costs a fraction of storing it value by value. `converted`
// holds the bytes on other hosts.
std::span<const uint8_t> F32Bytes(const std::vector<float>& values,
                                  std::vector<uint8_t>& converted) {
  if constexpr (std::endian::native == std::endian::little) {
    return {reinterpret_cast<const uint8_t*>(values.data()), values.size() * sizeof(float)};
  } else {
    converted.clear();
    for (float value : values) PutF32(converted, value);
    return converted;
  }
}

// Fills `field` with `indices`, Size bytes (2 or 4) each.
template <std::size_t Size>
void StoreIndices(std::span<uint8_t> field, const std::vector<uint32_t>& indices) {
  for (std::size_t i = 0; i < indices.size(); ++i) {
    StoreLittleEndian(field.subspan(i * Size, Size), indices[i]);
  }
}

// The primitives' indices one after another, each list starting on the data
// alignment, `indexSize` bytes (2 or 4) each; `offsets` gets where each
// list starts.
std::vector<uint8_t> IndexBytes(const std::vector<PrimitiveGeometry>& primitives,
                                std::size_t indexSize, std::vector<int64_t>& offsets) {
  const auto alignment = static_cast<std::size_t>(kDataAlignment);
  std::size_t size = 0;
  for (const PrimitiveGeometry& p : primitives) {
    size += (alignment - size % alignment) % alignment;
    offsets.push_back(static_cast<int64_t>(size));
    size += p.Indices.size() * indexSize;
  }
  std::vector<uint8_t> bytes(size);
  for (std::size_t k = 0; k < primitives.size(); ++k) {
    const auto field = std::span(bytes).subspan(static_cast<std::size_t>(offsets[k]));
    if (indexSize == 2) {
      StoreIndices<2>(field, primitives[k].Indices);
    } else {
      StoreIndices<4>(field, primitives[k].Indices);
    }
  }
  return bytes;
}
void PadTo(std::vector<uint8_t>& bytes, int64_t alignment) {
  while (static_cast<int64_t>(bytes.size()) % alignment != 0) bytes.push_back(0);
}

// The JSON text goes to a temporary file of its own, which tells its length
// for the GLB headers once it is written.
class ScratchSink final : public gltf::JsonSink {
 public:
  explicit ScratchSink(ScratchFile& out) : out_(out) {}
  void Put(std::string_view text) override {
    out_.Append(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 1);
  }

 private:
  ScratchFile& out_;
};

// Counts the bytes that go through it to another sink.
class CountingSink final : public ByteSink {
 public:
  explicit CountingSink(ByteSink& out) : out_(out) {}
  void Write(std::span<const uint8_t> bytes) override {
    out_.Write(bytes);
    written_ += static_cast<int64_t>(bytes.size());
  }
  void Commit() override { out_.Commit(); }
  int64_t Written() const { return written_; }

  // `filler` bytes up to the next multiple of `alignment`.
  void PadTo(int64_t alignment, uint8_t filler) {
    const std::array<uint8_t, kChunkAlignment> padding = {filler, filler, filler, filler};
    Write(std::span(padding).first(
        static_cast<std::size_t>((alignment - written_ % alignment) % alignment)));
  }

 private:
  ByteSink& out_;
  int64_t written_ = 0;
};

gltf::MinMax BoundsOf(const std::vector<float>& values, std::size_t components) {
  gltf::MinMax bounds;
  bounds.Min.fill(std::numeric_limits<float>::infinity());
  bounds.Max.fill(-std::numeric_limits<float>::infinity());
  for (std::size_t i = 0; i + components <= values.size(); i += components) {
    for (std::size_t c = 0; c < components; ++c) {
      bounds.Min[c] = std::min(bounds.Min[c], values[i + c]);
      bounds.Max[c] = std::max(bounds.Max[c], values[i + c]);
    }
  }
  return bounds;
}

}  // namespace

std::filesystem::path GlbFileName(const std::filesystem::path& trkFileName) {
  std::filesystem::path name = trkFileName.stem();
  name += ".glb";
  return name;
}

std::unique_ptr<ByteSink> GlbFile(const TrackInfo& track) {
  return std::make_unique<OutputFile>(track.Names.Folder / track.Names.Glb, track.InputFiles);
}

// The track being written: the document so far and its binary chunk.
struct GlbOutput::Track {
  Track(const TrackInfo& info, const std::filesystem::path& path) : Info(info), Bin(path) {}

  TrackInfo Info;
  std::filesystem::path Path;  // where the .glb would lie, beside which its scratch bytes go
  gltf::Document Doc;
  ScratchFile Bin;
  std::unordered_map<int32_t, int32_t> MaterialOfNumber;
  std::map<std::size_t, int32_t> TimesOfFrameCount;  // the shared input accessor of each key count

  int32_t AddBufferView(std::span<const uint8_t> bytes, int64_t stride, int32_t target) {
    const int64_t at = Bin.Append(bytes, kDataAlignment);
    Doc.BufferViews.push_back(
        {at, static_cast<int64_t>(bytes.size()), static_cast<int32_t>(stride), target});
    return static_cast<int32_t>(Doc.BufferViews.size() - 1);
  }

  int32_t AddAccessor(gltf::Accessor accessor, const std::optional<gltf::MinMax>& bounds = {}) {
    if (bounds) {
      Doc.Bounds.push_back(*bounds);
      accessor.Bounds = static_cast<int32_t>(Doc.Bounds.size() - 1);
    }
    Doc.Accessors.push_back(accessor);
    return static_cast<int32_t>(Doc.Accessors.size() - 1);
  }

  // The material of the surface's texture number, made at its first use
  // with that surface's name and colour.
  int32_t MaterialFor(const MeshSurface& surface) {
    const auto [at, isNew] =
        MaterialOfNumber.try_emplace(surface.TextureNumber, Doc.Materials.size());
    if (isNew)
      Doc.Materials.push_back(
          {surface.TextureNumber, std::string(surface.Name.View()), surface.Rgb, -1, false});
    return at->second;
  }

  // The mesh's four buffer views (positions, texture coordinates,
  // identities, indices), its vertices' three accessors, which every
  // primitive shares, and each primitive's index accessor; -1 for a mesh
  // without primitives, which glTF does not allow.
  int32_t AddMesh(gltf::Mesh out, const MeshGeometry& geometry, const SuperblockMesh& mesh) {
    if (geometry.Primitives.empty()) return -1;
    const auto vertices = static_cast<int32_t>(geometry.VertexCount());
    const bool shortIndices = vertices <= kMostShortIndexedVertices;
    std::vector<uint8_t> converted;
    const int32_t positionView =
        AddBufferView(F32Bytes(geometry.Positions, converted), kPositionStride, gltf::kArrayBuffer);
    const int32_t texCoordView =
        AddBufferView(F32Bytes(geometry.TexCoords, converted), kTexCoordStride, gltf::kArrayBuffer);
    const int32_t identityView = AddBufferView(F32Bytes(geometry.Identities, converted),
                                               kTexCoordStride, gltf::kArrayBuffer);
    std::vector<int64_t> indexOffsets;
    const int32_t indexView =
        AddBufferView(IndexBytes(geometry.Primitives, shortIndices ? 2 : 4, indexOffsets), 0,
                      gltf::kElementArrayBuffer);
    const int32_t position =
        AddAccessor({0, positionView, vertices, gltf::kFloat, 3}, BoundsOf(geometry.Positions, 3));
    const int32_t texCoord = AddAccessor({0, texCoordView, vertices, gltf::kFloat, 2});
    const int32_t identity = AddAccessor({0, identityView, vertices, gltf::kFloat, 2});

    for (std::size_t i = 0; i < geometry.Primitives.size(); ++i) {
      const PrimitiveGeometry& p = geometry.Primitives[i];
      gltf::Primitive primitive;
      primitive.Position = position;
      primitive.TexCoord = texCoord;
      primitive.Identity = identity;
      primitive.Indices =
          AddAccessor({indexOffsets[i], indexView, static_cast<int32_t>(p.Indices.size()),
                       shortIndices ? gltf::kUnsignedShort : gltf::kUnsignedInt, 1});
      primitive.Material = MaterialFor(mesh.Surfaces[static_cast<std::size_t>(p.Surface)]);
      out.Primitives.push_back(primitive);
    }
    Doc.Meshes.push_back(std::move(out));
    return static_cast<int32_t>(Doc.Meshes.size() - 1);
  }
};

GlbOutput::GlbOutput(LogSink log, GlbOptions options)
    : log_(std::move(log)), options_(std::move(options)) {
  const double seconds = options_.FrameSeconds;
  if (!std::isfinite(seconds) || seconds < kMinFrameSeconds || seconds > kMaxFrameSeconds) {
    std::ostringstream message;
    message << "the glTF frame time must be from " << kMinFrameSeconds << " to " << kMaxFrameSeconds
            << " seconds, not " << seconds;
    throw RangeError(message.str());
  }
}

GlbOutput::~GlbOutput() = default;

void GlbOutput::BeginTrack(const TrackInfo& info) {
  const std::filesystem::path path = info.Names.Folder / info.Names.Glb;
  track_.reset();
  track_ = std::make_unique<Track>(info, path);
  track_->Path = path;
  gltf::Document& doc = track_->Doc;
  doc.Generator = "Morvane " MORVANE_VERSION;
  doc.SceneName = PathText(info.TrkFileName.stem());
  doc.TrackFile = PathText(info.TrkFileName.filename());
  doc.ColFile = PathText(info.ColFileName.filename());
  doc.Game = info.Game;
  doc.FrameSeconds = options_.FrameSeconds;
  doc.Unlit = options_.Look == MaterialLook::Game;
  if (options_.Filter == TextureFilter::Nearest) {
    doc.TextureSampler = {gltf::kNearest, gltf::kNearestMipmapNearest};
  }
  doc.AnimationName = doc.SceneName;
  doc.LevelSceneName = doc.SceneName + " medium and low detail";
  doc.Levels = LevelChoiceName(options_.Levels);
}

void GlbOutput::Superblock(const SuperblockResult& result) {
  if (!track_) throw Error("the glTF output was handed a superblock outside a track");
  Track& t = *track_;
  gltf::Document& doc = t.Doc;
  const SuperblockScene scene = BuildSuperblockScene(result);
  const int32_t sb = result.Mesh.Superblock;
  const std::string name = gltf::SuperblockNodeName(sb);

  for (const BlockReading& block : result.Blocks) {
    ++(block.ReadAsStored(options_.Levels) ? doc.StoredLevelBlocks : doc.ThreeCountBlocks);
  }
  const int32_t trackMesh =
      t.AddMesh({name, {}, sb, std::nullopt}, scene.Track(MeshLayer::Ground), result.Mesh);
  std::vector<int32_t> shapeMeshes;
  for (const PlacedShape& shape : scene.Shapes) {
    const gltf::ShapeOrigin origin = ShapeOriginOf(shape.Shape);
    shapeMeshes.push_back(
        t.AddMesh({gltf::ShapeMeshName(sb, origin.ShapeSection, origin.Shape), {}, sb, origin},
                  shape.Mesh, result.Mesh));
  }

  const auto superblockNode = static_cast<int32_t>(doc.Nodes.size());
  doc.Nodes.push_back({name, trackMesh, std::nullopt, {}, sb, std::nullopt, {}});
  doc.SceneNodes.push_back(superblockNode);

  // The key times and positions of the superblock's animated objects share
  // one buffer view, made once they are all known.
  std::vector<uint8_t> keys;
  const auto keyView = static_cast<int32_t>(doc.BufferViews.size());
  for (const ObjectInstance& instance : scene.Objects) {
    const ObjectRecord& object = result.Scenery.Objects[static_cast<std::size_t>(instance.Object)];
    const auto node = static_cast<int32_t>(doc.Nodes.size());
    const std::string objectName = gltf::ObjectNodeName(sb, instance.Object + 1);
    const bool animated = object.Kind == kAnimatedObject && !object.Frames.empty();
    doc.Nodes.push_back(
        {objectName,
         shapeMeshes[static_cast<std::size_t>(instance.Shape)],
         instance.Translation,
         {},
         sb,
         gltf::ObjectExtras{object.Kind, object.Block, object.Section, object.Record,
                            ShapeOriginOf(*object.Placed),
                            animated ? object.Frames : std::vector<AnimationFrame>{}},
         {}});
    doc.Nodes[static_cast<std::size_t>(superblockNode)].Children.push_back(node);
    if (!animated) continue;

    // Frame k (from 0) at k frame times: the node's translation at its first frame.
    const std::size_t frames = object.Frames.size();
    auto [times, isNew] = t.TimesOfFrameCount.try_emplace(frames, 0);
    if (isNew) {
      std::vector<float> values;
      for (std::size_t k = 0; k < frames; ++k)
        values.push_back(static_cast<float>(k * options_.FrameSeconds));
      PadTo(keys, kDataAlignment);
      const auto offset = static_cast<int64_t>(keys.size());
      for (float value : values) PutF32(keys, value);
      times->second = t.AddAccessor(
          {offset, keyView, static_cast<int32_t>(frames), gltf::kFloat, 1}, BoundsOf(values, 1));
    }
    const auto offset = static_cast<int64_t>(keys.size());
    for (const AnimationFrame& frame : object.Frames) {
      for (double value :
           GltfAxes(FixedToUnits(frame.At.X), FixedToUnits(frame.At.Y), FixedToUnits(frame.At.Z))) {
        PutF32(keys, static_cast<float>(value) + 0.0f);
      }
    }
    const int32_t output =
        t.AddAccessor({offset, keyView, static_cast<int32_t>(frames), gltf::kFloat, 3});
    doc.Channels.push_back({node, times->second, output});
  }
  if (!keys.empty()) t.AddBufferView(keys, 0, 0);

  for (const MeshLayer layer : {MeshLayer::Upright, MeshLayer::Medium, MeshLayer::Low}) {
    const std::string layerName = gltf::LayerNodeName(sb, layer);
    const int32_t mesh =
        t.AddMesh({layerName, {}, sb, std::nullopt}, scene.Track(layer), result.Mesh);
    if (mesh < 0) continue;
    // The upright things are shown with their superblock; the lower levels
    // wait in the second scene.
    auto& parent = layer == MeshLayer::Upright
                       ? doc.Nodes[static_cast<std::size_t>(superblockNode)].Children
                       : doc.LevelSceneNodes;
    parent.push_back(static_cast<int32_t>(doc.Nodes.size()));
    doc.Nodes.push_back({layerName,
                         mesh,
                         std::nullopt,
                         {},
                         sb,
                         std::nullopt,
                         std::string(gltf::LevelOfDetailName(layer))});
  }
}

void GlbOutput::FilesHashed(const FileHashes& hashes) {
  if (!track_) throw Error("the glTF output was handed the files' hashes outside a track");
  track_->Doc.TrkFnv1a64 = hashes.Trk;
  track_->Doc.ColFnv1a64 = hashes.Col;
}

void GlbOutput::EndTrack() {
  if (!track_) throw Error("the glTF output was asked to end a track it did not begin");
  Track& t = *track_;
  gltf::Document& doc = t.Doc;
  log_("Saving .GLB File " + PathText(t.Path.filename()));

  if (options_.Images) {
    for (std::size_t m = 0; m < doc.Materials.size(); ++m) {
      gltf::Material& material = doc.Materials[m];
      const std::optional<EmbeddedImage> image = options_.Images(material.TextureNumber);
      if (!image || image->Png.empty()) continue;
      doc.Images.push_back(
          {"0" + TextureDigits(material.TextureNumber), t.AddBufferView(image->Png, 0, 0)});
      material.Texture = static_cast<int32_t>(doc.Images.size() - 1);
      material.Mask = image->HasTransparency;
    }
  }
  doc.BufferLength = t.Bin.Size();

  ScratchFile json(t.Path);
  ScratchSink sink(json);
  gltf::WriteGltfJson(doc, sink);
  const int64_t jsonChunk = Padded(json.Size());
  const int64_t binChunk = Padded(doc.BufferLength);
  const int64_t total = kGlbHeaderSize + kChunkHeaderSize + jsonChunk +
                        (binChunk > 0 ? kChunkHeaderSize + binChunk : 0);
  if (total > std::numeric_limits<uint32_t>::max()) {
    throw RangeError(PathText(t.Path) + ": the track needs " + std::to_string(total) +
                     " bytes of glTF, more than a .glb file can hold (4 GiB)");
  }

  const std::unique_ptr<ByteSink> destination = options_.Destination(t.Info);
  CountingSink out(*destination);
  std::vector<uint8_t> header;
  AppendU32(header, kGlbMagic);
  AppendU32(header, kGlbVersion);
  AppendU32(header, static_cast<uint32_t>(total));
  AppendU32(header, static_cast<uint32_t>(jsonChunk));
  AppendU32(header, kJsonChunkType);
  out.Write(header);
  json.CopyTo(out);
  out.PadTo(kChunkAlignment, ' ');
  if (binChunk > 0) {
    header.clear();
    AppendU32(header, static_cast<uint32_t>(binChunk));
    AppendU32(header, kBinChunkType);
    out.Write(header);
    t.Bin.CopyTo(out);
    out.PadTo(kChunkAlignment, 0);
  }
  if (out.Written() != total) {
    throw Error(PathText(t.Path) + ": wrote " + std::to_string(out.Written()) +
                " bytes where the GLB header announces " + std::to_string(total));
  }
  out.Commit();
  track_.reset();
}

}  // namespace morvane
