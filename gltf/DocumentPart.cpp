#include "gltf/DocumentPart.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>

#include "gltf/PartBytes.h"
#include "model/LittleEndian.h"

namespace morvane {
namespace {

constexpr int64_t kPositionStride = 12;
constexpr int64_t kTexCoordStride = 8;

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

// The .glb's records and bytes of one mesh.
void AddFullMesh(DocumentPart& part, const SceneMesh& mesh) {
  const MeshGeometry& geometry = mesh.Geometry;
  const auto vertices = static_cast<int32_t>(geometry.VertexCount());
  const bool shortIndices = vertices <= kMostShortIndexedVertices;
  const int32_t positionView =
      AddBufferView(part, F32Bytes(part, geometry.Positions), kPositionStride, gltf::kArrayBuffer);
  const int32_t texCoordView =
      AddBufferView(part, F32Bytes(part, geometry.TexCoords), kTexCoordStride, gltf::kArrayBuffer);
  const int32_t identityView =
      AddBufferView(part, F32Bytes(part, geometry.Identities), kTexCoordStride, gltf::kArrayBuffer);
  std::vector<int64_t> indexOffsets;
  const int32_t indexView = AddBufferView(
      part, Own(part, IndexBytes(geometry.Primitives, shortIndices ? 2 : 4, indexOffsets)), 0,
      gltf::kElementArrayBuffer);
  const int32_t position = AddAccessor(part, {0, positionView, vertices, gltf::kFloat, 3},
                                       BoundsOf(geometry.Positions, 3));
  const int32_t texCoord = AddAccessor(part, {0, texCoordView, vertices, gltf::kFloat, 2});
  const int32_t identity = AddAccessor(part, {0, identityView, vertices, gltf::kFloat, 2});

  gltf::Mesh out{mesh.Name, {}, mesh.Superblock, mesh.Shape};
  for (std::size_t i = 0; i < geometry.Primitives.size(); ++i) {
    const PrimitiveGeometry& p = geometry.Primitives[i];
    gltf::Primitive primitive;
    primitive.Position = position;
    primitive.TexCoord = texCoord;
    primitive.Identity = identity;
    primitive.Indices =
        AddAccessor(part, {indexOffsets[i], indexView, static_cast<int32_t>(p.Indices.size()),
                           shortIndices ? gltf::kUnsignedShort : gltf::kUnsignedInt, 1});
    primitive.Material = UseMaterial(part, mesh.Materials[i]);
    out.Primitives.push_back(primitive);
  }
  part.Records.Meshes.push_back(std::move(out));
}

int64_t AlignedUp(int64_t size) {
  return (size + kDataAlignment - 1) / kDataAlignment * kDataAlignment;
}

// The place after everything the part holds so far.
DocumentPart::Place EndOf(const DocumentPart& part) {
  return {part.Records.Accessors.size(), part.Records.BufferViews.size(), part.Pieces.size(),
          AlignedUp(part.BinLength)};
}

}  // namespace

int64_t AddPiece(DocumentPart& part, std::span<const uint8_t> bytes) {
  const int64_t at = AlignedUp(part.BinLength);
  part.Pieces.push_back(bytes);
  part.BinLength = at + static_cast<int64_t>(bytes.size());
  return at;
}

int32_t AddBufferView(DocumentPart& part, std::span<const uint8_t> bytes, int64_t stride,
                      int32_t target) {
  const int64_t at = AddPiece(part, bytes);
  part.Records.BufferViews.push_back(
      {at, static_cast<int64_t>(bytes.size()), static_cast<int32_t>(stride), target});
  return static_cast<int32_t>(part.Records.BufferViews.size() - 1);
}

std::span<const uint8_t> Own(DocumentPart& part, std::vector<uint8_t> bytes) {
  // A vector moved into Owned keeps its bytes where they are.
  return part.Owned.emplace_back(std::move(bytes));
}

int32_t AddAccessor(DocumentPart& part, gltf::Accessor accessor,
                    const std::optional<gltf::MinMax>& bounds) {
  gltf::Document& r = part.Records;
  if (bounds) {
    r.Bounds.push_back(*bounds);
    accessor.Bounds = static_cast<int32_t>(r.Bounds.size() - 1);
  }
  r.Accessors.push_back(accessor);
  return static_cast<int32_t>(r.Accessors.size() - 1);
}

int32_t UseMaterial(DocumentPart& part, const gltf::Material& material) {
  std::vector<gltf::Material>& used = part.Records.Materials;
  const auto found = std::find_if(used.begin(), used.end(), [&](const gltf::Material& m) {
    return m.TextureNumber == material.TextureNumber;
  });
  if (found != used.end()) return static_cast<int32_t>(found - used.begin());
  used.push_back(material);
  return static_cast<int32_t>(used.size() - 1);
}

void PadTo(std::vector<uint8_t>& bytes, int64_t alignment) {
  while (static_cast<int64_t>(bytes.size()) % alignment != 0) bytes.push_back(0);
}

gltf::MinMax BoundsOf(std::span<const float> values, std::size_t components) {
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

void PutF32(std::vector<uint8_t>& bytes, float value) {
  AppendU32(bytes, std::bit_cast<uint32_t>(value));
}

std::span<const uint8_t> F32Bytes(DocumentPart& part, const std::vector<float>& values) {
  if constexpr (std::endian::native == std::endian::little) {
    return {reinterpret_cast<const uint8_t*>(values.data()), values.size() * sizeof(float)};
  } else {
    std::vector<uint8_t> converted;
    for (float value : values) PutF32(converted, value);
    return Own(part, std::move(converted));
  }
}

DocumentPart FullDocumentPart(const ScenePart& scene) {
  DocumentPart part;
  for (std::size_t m = 0; m < scene.Meshes.size(); ++m) {
    if (m == scene.FirstLevelMesh) part.KeysAt = EndOf(part);
    AddFullMesh(part, scene.Meshes[m]);
  }
  part.Records.Nodes = scene.Nodes;
  part.Records.SceneNodes = scene.Roots;
  part.Records.LevelSceneNodes = scene.LevelRoots;
  return part;
}

int32_t DocumentLinker::MaterialFor(const gltf::Material& use) {
  const auto [at, isNew] =
      materialOfNumber_.try_emplace(use.TextureNumber, static_cast<int32_t>(materials_.size()));
  if (isNew) materials_.push_back(use);
  return at->second;
}

void DocumentLinker::AddAnimation(DocumentPart& part, const std::vector<AnimatedNode>& animated) {
  gltf::Document& r = part.Records;
  const DocumentPart::Place at = part.KeysAt.value_or(EndOf(part));
  const auto keyView = static_cast<int32_t>(at.BufferViews);
  std::vector<uint8_t> keys;
  std::vector<gltf::Accessor> accessors;
  const auto add = [&](gltf::Accessor accessor, const std::optional<gltf::MinMax>& bounds = {}) {
    if (bounds) {
      r.Bounds.push_back(*bounds);
      accessor.Bounds = static_cast<int32_t>(r.Bounds.size() - 1);
    }
    accessors.push_back(accessor);
    return counts_.Accessors + static_cast<int32_t>(at.Accessors + accessors.size() - 1);
  };
  for (const AnimatedNode& node : animated) {
    // Frame k (from 0) at k frame times: the node's translation at its first frame.
    const std::size_t frames = node.Keys.size() / 3;
    auto [times, isNew] = timesOfFrameCount_.try_emplace(frames, 0);
    if (isNew) {
      std::vector<float> values;
      for (std::size_t k = 0; k < frames; ++k)
        values.push_back(static_cast<float>(k * frameSeconds_));
      PadTo(keys, kDataAlignment);
      const auto offset = static_cast<int64_t>(keys.size());
      for (float value : values) PutF32(keys, value);
      times->second = add({offset, keyView, static_cast<int32_t>(frames), gltf::kFloat, 1},
                          BoundsOf(values, 1));
    }
    const auto offset = static_cast<int64_t>(keys.size());
    for (float value : node.Keys) PutF32(keys, value);
    const int32_t output = add({offset, keyView, static_cast<int32_t>(frames), gltf::kFloat, 3});
    r.Channels.push_back({counts_.Nodes + node.Node, times->second, output});
  }
  if (keys.empty()) return;

  // What lies after the keys' place moves up past them. Every view, and so
  // the place, starts on the data alignment, and the keys are whole floats.
  const auto added = static_cast<int32_t>(accessors.size());
  const auto bytes = static_cast<int64_t>(keys.size());
  const auto movedAccessor = [&](int32_t& accessor) {
    if (accessor >= static_cast<int32_t>(at.Accessors)) accessor += added;
  };
  for (gltf::Mesh& mesh : r.Meshes) {
    for (gltf::Primitive& p : mesh.Primitives) {
      movedAccessor(p.Position);
      movedAccessor(p.TexCoord);
      if (p.Identity >= 0) movedAccessor(p.Identity);
      movedAccessor(p.Indices);
    }
  }
  for (gltf::Accessor& accessor : r.Accessors) {
    if (accessor.BufferView >= keyView) ++accessor.BufferView;
  }
  for (std::size_t v = at.BufferViews; v < r.BufferViews.size(); ++v) {
    gltf::BufferView& view = r.BufferViews[v];
    if (view.Buffer == 0) view.ByteOffset += bytes;
    if (view.Compressed) view.Compressed->ByteOffset += bytes;
  }
  r.Accessors.insert(r.Accessors.begin() + static_cast<std::ptrdiff_t>(at.Accessors),
                     accessors.begin(), accessors.end());
  r.BufferViews.insert(r.BufferViews.begin() + keyView, {at.Bytes, bytes, 0, 0});
  part.Pieces.insert(part.Pieces.begin() + static_cast<std::ptrdiff_t>(at.Pieces),
                     Own(part, std::move(keys)));
  part.BinLength = std::max(part.BinLength, at.Bytes) + bytes;
}

int64_t DocumentLinker::Link(DocumentPart& part, const std::vector<AnimatedNode>& animated) {
  gltf::Document& r = part.Records;
  const int64_t binAt = AlignedUp(counts_.BinLength);
  const int64_t fallbackAt = AlignedUp(counts_.FallbackLength);
  std::vector<int32_t> material;
  for (const gltf::Material& use : r.Materials) material.push_back(MaterialFor(use));
  AddAnimation(part, animated);

  for (gltf::Node& node : r.Nodes) {
    if (node.Mesh >= 0) node.Mesh += counts_.Meshes;
    for (int32_t& child : node.Children) child += counts_.Nodes;
  }
  for (const int32_t root : r.SceneNodes) sceneNodes_.push_back(counts_.Nodes + root);
  for (const int32_t root : r.LevelSceneNodes) levelSceneNodes_.push_back(counts_.Nodes + root);
  for (gltf::Mesh& mesh : r.Meshes) {
    for (gltf::Primitive& p : mesh.Primitives) {
      p.Position += counts_.Accessors;
      p.TexCoord += counts_.Accessors;
      if (p.Identity >= 0) p.Identity += counts_.Accessors;
      p.Indices += counts_.Accessors;
      p.Material = material[static_cast<std::size_t>(p.Material)];
    }
  }
  for (gltf::Accessor& accessor : r.Accessors) accessor.BufferView += counts_.BufferViews;
  for (gltf::BufferView& view : r.BufferViews) {
    view.ByteOffset += view.Buffer == 0 ? binAt : fallbackAt;
    if (view.Compressed) view.Compressed->ByteOffset += binAt;
  }

  compressed_ = compressed_ || r.Compressed;
  quantised_ = quantised_ || r.Quantised;
  counts_.Nodes += static_cast<int32_t>(r.Nodes.size());
  counts_.Meshes += static_cast<int32_t>(r.Meshes.size());
  counts_.Accessors += static_cast<int32_t>(r.Accessors.size());
  counts_.BufferViews += static_cast<int32_t>(r.BufferViews.size());
  counts_.Channels += static_cast<int32_t>(r.Channels.size());
  if (!part.Pieces.empty()) counts_.BinLength = binAt + part.BinLength;
  if (part.FallbackLength > 0) counts_.FallbackLength = fallbackAt + part.FallbackLength;
  return binAt;
}

}  // namespace morvane
