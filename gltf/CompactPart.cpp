// The viewer page's copy of a superblock's part of the scene: the same
// nodes, meshes, materials and animation as the .glb's, made for looking at.
// - A mesh's vertices are (position, texture coordinates) alone, without the
//   identity that gives every corner a vertex of its own, so that corners
//   that are the same share one vertex (meshoptimizer's vertex remap), in
//   the order the triangles first use them (its vertex fetch order).
// - Positions are quantised to unsigned shorts (KHR_mesh_quantization) over
//   the mesh's bounds, a step finer than 1/256 of a unit, the track files'
//   own: the mesh then hangs from a child node of its node, without a name,
//   whose translation and scale turn the shorts back into the track's
//   units, so that the node keeps its name, extras, children and animation
//   as they are. A mesh too large for such a step keeps float positions on
//   its own node.
// - Texture coordinates that are whole 255ths (the readers set 0 and 1) are
//   normalised unsigned bytes, others floats.
// - Each vertex is one interleaved record of both, 4-byte aligned; the
//   meshes of a part with records of the same size share one buffer view,
//   and those with indices of the same size another, each compressed by
//   meshoptimizer's codecs (EXT_meshopt_compression). Triangles keep their
//   order and winding.
#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <mutex>

#include "gltf/DocumentPart.h"
#include "gltf/PartBytes.h"

namespace morvane {
namespace {

// The coarsest step of a quantised position: finer than the track files'
// 1/256 of a unit.
constexpr double kCoarsestStep = 1.0 / 256;
constexpr double kMostShortSteps = 65535;
constexpr int32_t kMostByte = 255;

// Every part's codecs write the formats that EXT_meshopt_compression
// defines (vertex version 0, index version 1), whatever the library's
// default; set once before any part encodes.
void UseExtensionCodecs() {
  static std::once_flag once;
  std::call_once(once, [] {
    meshopt_encodeVertexVersion(0);
    meshopt_encodeIndexVersion(1);
  });
}

// How a mesh's positions go into its vertex records.
struct PositionCoding {
  bool Quantised = false;
  std::array<double, 3> Origin{};  // the bounds' minimum
  std::array<double, 3> Step{1, 1, 1};

  int32_t Size() const {
    return Quantised ? 8 : 12;
  }  // 3 shorts and 2 bytes of padding, or 3 floats
};

PositionCoding CodingOf(const gltf::MinMax& bounds) {
  PositionCoding coding;
  coding.Quantised = true;
  for (std::size_t k = 0; k < 3; ++k) {
    const double extent = static_cast<double>(bounds.Max[k]) - bounds.Min[k];
    coding.Origin[k] = bounds.Min[k];
    if (extent > 0) coding.Step[k] = extent / kMostShortSteps;
    if (extent / kMostShortSteps >= kCoarsestStep) coding.Quantised = false;
  }
  return coding;
}

// Whether every texture coordinate is a whole number of 255ths from 0 to 1,
// which normalised unsigned bytes hold exactly.
bool TexCoordsAreBytes(const std::vector<float>& values) {
  return std::all_of(values.begin(), values.end(), [](float v) {
    const long k = std::lround(static_cast<double>(v) * kMostByte);
    return k >= 0 && k <= kMostByte && static_cast<float>(k) / kMostByte == v;
  });
}

void Store16(uint8_t* at, uint32_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

void StoreFloat(uint8_t* at, float value) {
  const auto bits = std::bit_cast<uint32_t>(value);
  for (int k = 0; k < 4; ++k) at[k] = static_cast<uint8_t>(bits >> (8 * k));
}

// The records of a mesh's vertices, `stride` bytes each: the position as
// `coding` has it, then the texture coordinates (bytes or floats) at `uvAt`.
std::vector<uint8_t> VertexRecords(const MeshGeometry& geometry, const PositionCoding& coding,
                                   bool uvBytes, std::size_t stride) {
  const std::size_t vertices = geometry.VertexCount();
  const auto uvAt = static_cast<std::size_t>(coding.Size());
  std::vector<uint8_t> records(vertices * stride);
  for (std::size_t v = 0; v < vertices; ++v) {
    uint8_t* record = &records[v * stride];
    for (std::size_t k = 0; k < 3; ++k) {
      const float p = geometry.Positions[v * 3 + k];
      if (coding.Quantised) {
        const long q = std::lround((static_cast<double>(p) - coding.Origin[k]) / coding.Step[k]);
        Store16(record + 2 * k, static_cast<uint32_t>(std::clamp<long>(q, 0, 65535)));
      } else {
        StoreFloat(record + 4 * k, p);
      }
    }
    for (std::size_t k = 0; k < 2; ++k) {
      const float uv = geometry.TexCoords[v * 2 + k];
      if (uvBytes) {
        record[uvAt + k] = static_cast<uint8_t>(std::lround(static_cast<double>(uv) * kMostByte));
      } else {
        StoreFloat(record + uvAt + 4 * k, uv);
      }
    }
  }
  return records;
}

// The bounds of the vertex records' positions as their accessor holds them.
gltf::MinMax RecordBounds(const std::vector<uint8_t>& records, std::size_t stride,
                          const PositionCoding& coding) {
  std::vector<float> positions;
  for (std::size_t at = 0; at < records.size(); at += stride) {
    for (std::size_t k = 0; k < 3; ++k) {
      if (coding.Quantised) {
        positions.push_back(static_cast<float>(records[at + 2 * k] | records[at + 2 * k + 1] << 8));
      } else {
        float value;
        std::memcpy(&value, &records[at + 4 * k], sizeof value);
        positions.push_back(value);
      }
    }
  }
  return BoundsOf(positions, 3);
}

// The bytes of one compressed buffer view as its meshes' records and
// indices are gathered, in the order of first use.
struct Group {
  int32_t View = 0;
  std::size_t Size = 0;  // of a vertex record or an index
  bool Indices = false;
  std::vector<uint8_t> Records;
  std::vector<uint32_t> IndexList;

  std::size_t Count() const { return Indices ? IndexList.size() : Records.size() / Size; }
};

class CompactBuilder {
 public:
  explicit CompactBuilder(DocumentPart& part) : part_(part) {}

  // The mesh's records and accessors; the coding of its positions.
  PositionCoding AddMesh(const SceneMesh& mesh) {
    const MeshGeometry& geometry = mesh.Geometry;
    const PositionCoding coding = CodingOf(BoundsOf(geometry.Positions, 3));
    const bool uvBytes = TexCoordsAreBytes(geometry.TexCoords);
    const std::size_t stride = static_cast<std::size_t>(coding.Size()) + (uvBytes ? 4 : 8);

    std::vector<uint32_t> indices;
    for (const PrimitiveGeometry& p : geometry.Primitives) {
      indices.insert(indices.end(), p.Indices.begin(), p.Indices.end());
    }
    std::vector<uint8_t> records = VertexRecords(geometry, coding, uvBytes, stride);
    std::vector<uint32_t> remap(geometry.VertexCount());
    const std::size_t shared =
        meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(), records.data(),
                                    geometry.VertexCount(), stride);
    meshopt_remapIndexBuffer(indices.data(), indices.data(), indices.size(), remap.data());
    std::vector<uint8_t> unique(shared * stride);
    meshopt_remapVertexBuffer(unique.data(), records.data(), geometry.VertexCount(), stride,
                              remap.data());
    meshopt_optimizeVertexFetch(records.data(), indices.data(), indices.size(), unique.data(),
                                shared, stride);
    records.resize(shared * stride);

    Group& vertices = GroupOf(stride, false);
    const auto first = static_cast<int64_t>(vertices.Records.size());
    vertices.Records.insert(vertices.Records.end(), records.begin(), records.end());
    const auto count = static_cast<int32_t>(shared);
    const int32_t position = AddAccessor(
        part_,
        {first, vertices.View, count, coding.Quantised ? gltf::kUnsignedShort : gltf::kFloat, 3},
        RecordBounds(records, stride, coding));
    gltf::Accessor texCoord{first + coding.Size(), vertices.View, count,
                            uvBytes ? gltf::kUnsignedByte : gltf::kFloat, 2};
    texCoord.Normalized = uvBytes;
    const int32_t uv = AddAccessor(part_, texCoord);

    const std::size_t indexSize = shared <= kMostShortIndexedVertices ? 2 : 4;
    Group& indexGroup = GroupOf(indexSize, true);
    gltf::Mesh out{mesh.Name, {}, mesh.Superblock, mesh.Shape};
    std::size_t at = 0;
    for (std::size_t i = 0; i < geometry.Primitives.size(); ++i) {
      const std::size_t length = geometry.Primitives[i].Indices.size();
      const auto start = static_cast<int64_t>(indexGroup.IndexList.size() * indexSize);
      indexGroup.IndexList.insert(indexGroup.IndexList.end(),
                                  indices.begin() + static_cast<std::ptrdiff_t>(at),
                                  indices.begin() + static_cast<std::ptrdiff_t>(at + length));
      at += length;
      gltf::Primitive primitive;
      primitive.Position = position;
      primitive.TexCoord = uv;
      primitive.Identity = -1;
      primitive.Indices =
          AddAccessor(part_, {start, indexGroup.View, static_cast<int32_t>(length),
                              indexSize == 2 ? gltf::kUnsignedShort : gltf::kUnsignedInt, 1});
      primitive.Material = UseMaterial(part_, mesh.Materials[i]);
      out.Primitives.push_back(primitive);
    }
    part_.Records.Meshes.push_back(std::move(out));
    return coding;
  }

  // Every group's bytes, compressed, into the part's bytes and its views.
  void Compress() {
    UseExtensionCodecs();
    for (Group& group : groups_) {
      std::vector<uint8_t> encoded;
      if (group.Indices) {
        encoded.resize(
            meshopt_encodeIndexBufferBound(group.IndexList.size(), MostIndex(group) + 1));
        encoded.resize(meshopt_encodeIndexBuffer(encoded.data(), encoded.size(),
                                                 group.IndexList.data(), group.IndexList.size()));
      } else {
        encoded.resize(meshopt_encodeVertexBufferBound(group.Count(), group.Size));
        encoded.resize(meshopt_encodeVertexBuffer(encoded.data(), encoded.size(),
                                                  group.Records.data(), group.Count(), group.Size));
      }
      const auto encodedLength = static_cast<int64_t>(encoded.size());
      const int64_t at = AddPiece(part_, Own(part_, std::move(encoded)));
      gltf::BufferView& view = part_.Records.BufferViews[static_cast<std::size_t>(group.View)];
      view.Buffer = 1;
      view.ByteOffset = part_.FallbackLength;
      view.ByteLength = static_cast<int64_t>(group.Count() * group.Size);
      view.ByteStride = group.Indices ? 0 : static_cast<int32_t>(group.Size);
      view.Target = group.Indices ? gltf::kElementArrayBuffer : gltf::kArrayBuffer;
      view.Compressed = gltf::MeshoptView{at, encodedLength, static_cast<int32_t>(group.Count()),
                                          static_cast<int32_t>(group.Size), group.Indices};
      part_.FallbackLength +=
          (view.ByteLength + kDataAlignment - 1) / kDataAlignment * kDataAlignment;
    }
    part_.Records.Compressed = !groups_.empty();
  }

 private:
  static std::size_t MostIndex(const Group& group) {
    return group.IndexList.empty()
               ? 0
               : *std::max_element(group.IndexList.begin(), group.IndexList.end());
  }

  // The group of records or indices of `size` bytes, with its view, made
  // at its first use.
  Group& GroupOf(std::size_t size, bool indices) {
    for (Group& group : groups_) {
      if (group.Size == size && group.Indices == indices) return group;
    }
    Group& group = groups_.emplace_back();
    group.Size = size;
    group.Indices = indices;
    group.View = static_cast<int32_t>(part_.Records.BufferViews.size());
    part_.Records.BufferViews.emplace_back();
    return group;
  }

  DocumentPart& part_;
  std::vector<Group> groups_;
};

}  // namespace

DocumentPart CompactDocumentPart(const ScenePart& scene) {
  DocumentPart part;
  CompactBuilder builder(part);
  std::vector<PositionCoding> codings;
  for (const SceneMesh& mesh : scene.Meshes) codings.push_back(builder.AddMesh(mesh));
  builder.Compress();

  gltf::Document& r = part.Records;
  r.Nodes = scene.Nodes;
  r.SceneNodes = scene.Roots;
  r.LevelSceneNodes = scene.LevelRoots;
  const std::size_t nodes = r.Nodes.size();
  for (std::size_t n = 0; n < nodes; ++n) {
    const int32_t mesh = r.Nodes[n].Mesh;
    if (mesh < 0) continue;
    const PositionCoding& coding = codings[static_cast<std::size_t>(mesh)];
    if (!coding.Quantised) continue;
    r.Quantised = true;
    gltf::Node carrier;
    carrier.Mesh = mesh;
    carrier.Translation = coding.Origin;
    carrier.Scale = coding.Step;
    carrier.Superblock = r.Nodes[n].Superblock;
    r.Nodes[n].Mesh = -1;
    r.Nodes[n].Children.insert(r.Nodes[n].Children.begin(), static_cast<int32_t>(r.Nodes.size()));
    r.Nodes.push_back(std::move(carrier));
  }
  return part;
}

}  // namespace morvane
