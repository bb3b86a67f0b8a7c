#pragma once

// Composed tracks converted to .glb, their .glb taken apart to be edited as
// Blender edits it, and the records an edit must change, for the tests of
// the way back.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ApplyTrack.h"
#include "app/ConvertTrack.h"
#include "col/ColDocument.h"
#include "col/SectionParts.h"
#include "composer/ArchiveComposer.h"
#include "composer/DemoTrack.h"
#include "composer/TrackComposer.h"
#include "model/ForwardReader.h"
#include "model/LittleEndian.h"
#include "support/GlbChecker.h"
#include "support/RecordingOutput.h"
#include "support/TempDir.h"
#include "trk/DocumentRecords.h"
#include "trk/TrkDocument.h"

namespace morvane::testing {

using composer::Bytes;
using nlohmann::json;

struct ComposedTrack {
  std::string Name;
  composer::Track Trk;
  composer::ColFile Col;
};

inline std::vector<ComposedTrack> ComposedTracks() {
  std::vector<ComposedTrack> tracks;
  for (const bool isNfs3 : {false, true}) {
    const std::string game = isNfs3 ? "PlayStation " : "NFS II ";
    const composer::ColFile sampleCol = composer::SampleCol(isNfs3);
    tracks.push_back({game + "sample track", composer::SampleTrack(isNfs3), sampleCol});
    tracks.push_back({game + "sample track with shared shapes",
                      composer::SampleTrackWithSharedShapes(isNfs3), sampleCol});
    tracks.push_back({game + "generated track",
                      composer::GeneratedTrack(isNfs3, {3, 8, 150, 150, false, true}), sampleCol});
    tracks.push_back({game + "generated track of distinct textures",
                      composer::GeneratedTrack(isNfs3, {2, 4, 200, 200, true, false}),
                      composer::GeneratedCol(isNfs3)});
    // The .COL layouts: shapes kept for superblock 1 (the sample's four
    // sections), the generated one, and none at all.
    tracks.push_back({game + "sample track, generated .COL", composer::SampleTrack(isNfs3),
                      composer::GeneratedCol(isNfs3)});
    tracks.push_back({game + "sample track, empty .COL", composer::SampleTrack(isNfs3), {}});
    // Levels of detail as the games store them.
    tracks.push_back(
        {game + "demo circuit", composer::DemoTrack(isNfs3), composer::DemoCol(isNfs3)});
    tracks.push_back({game + "generated track with stored levels",
                      composer::GeneratedTrack(isNfs3, {.Superblocks = 2,
                                                        .BlocksPerSuperblock = 4,
                                                        .VerticesPerBlock = 64,
                                                        .PolygonsPerBlock = 48,
                                                        .ShapesAndObjects = true,
                                                        .StoredLevels = true}),
                      sampleCol});
  }
  return tracks;
}

// A track written into a folder of its own and converted to .glb, with what
// the conversion handed out.
struct Converted {
  testing::TempDir Dir;
  bool IsNfs3 = false;
  std::filesystem::path Trk;
  std::filesystem::path Col;
  std::filesystem::path Glb;
  testing::RecordingOutput Recording;
};

// With `pictures`, the track's archive lies beside it and the .glb embeds
// its pictures.
inline void Convert(const ComposedTrack& track, Converted& out,
                    double frameSeconds = kDefaultFrameSeconds, bool pictures = false) {
  out.IsNfs3 = track.Trk.IsNfs3;
  out.Trk = out.Dir / (out.IsNfs3 ? "ZZZTR00.TRK" : "TR00.TRK");
  out.Col = out.Dir / (out.IsNfs3 ? "ZTR00.COL" : "TR00.COL");
  composer::WriteFile(out.Trk, composer::ComposeTrk(track.Trk));
  composer::WriteFile(out.Col, composer::ComposeCol(track.Col));
  if (pictures) {
    composer::WriteFile(out.Dir / (out.IsNfs3 ? "ZTR000.PSH" : "TR000.QFS"),
                        composer::SampleArchiveFile(out.IsNfs3));
  }
  ConvertOptions options;
  options.Formats = {OutputFormat::Glb};
  options.Textures = pictures;
  options.FrameSeconds = frameSeconds;
  const TrackJob job = ResolveTrackJob(out.Trk);
  const TrackOutputs outputs = MakeOutputs(
      options, [](const std::string&) {}, job);
  std::vector<OutputSink*> sinks = {outputs.Sinks.front().get(), &out.Recording};
  ConvertTrack(
      job, [](const std::string&) {}, sinks);
  out.Glb = job.Names.Folder / job.Names.Glb;
}

inline Bytes FileBytes(const std::filesystem::path& path) {
  return ReadWholeFile(path, "a test file");
}

// A .glb of this JSON text and binary chunk.
inline Bytes ComposeGlb(std::string text, const Bytes& bin) {
  while (text.size() % 4 != 0) text.push_back(' ');
  Bytes padded = bin;
  while (padded.size() % 4 != 0) padded.push_back(0);
  Bytes out;
  AppendU32(out, 0x46546C67);
  AppendU32(out, 2);
  AppendU32(out,
            static_cast<uint32_t>(12 + 8 + text.size() + (padded.empty() ? 0 : 8 + padded.size())));
  AppendU32(out, static_cast<uint32_t>(text.size()));
  AppendU32(out, 0x4E4F534A);
  out.insert(out.end(), text.begin(), text.end());
  if (!padded.empty()) {
    AppendU32(out, static_cast<uint32_t>(padded.size()));
    AppendU32(out, 0x004E4942);
    out.insert(out.end(), padded.begin(), padded.end());
  }
  return out;
}

// The converted .glb taken apart, to be edited as Blender would and written
// back as the edited file.
struct GlbEdit {
  testing::GlbFile File;

  // The byte of component c of element e of an accessor.
  std::size_t At(int accessor, std::size_t e, std::size_t c) const {
    const json& a = File.Json["accessors"][accessor];
    const json& view = File.Json["bufferViews"][a["bufferView"].get<int>()];
    const std::size_t size = a["componentType"] == 5126 || a["componentType"] == 5125 ? 4
                             : a["componentType"] == 5123                             ? 2
                                                                                      : 1;
    const std::size_t components = a["type"] == "VEC3" ? 3 : a["type"] == "VEC2" ? 2 : 1;
    const std::size_t stride = view.value("byteStride", size * components);
    return view.value("byteOffset", 0u) + a.value("byteOffset", 0u) + e * stride + c * size;
  }
  float Float(int accessor, std::size_t e, std::size_t c) const {
    const std::size_t at = At(accessor, e, c);
    return std::bit_cast<float>(static_cast<uint32_t>(
        File.Bin[at] | File.Bin[at + 1] << 8 | File.Bin[at + 2] << 16 | File.Bin[at + 3] << 24));
  }
  void SetFloat(int accessor, std::size_t e, std::size_t c, float value) {
    StoreLittleEndian(std::span(File.Bin).subspan(At(accessor, e, c), 4),
                      std::bit_cast<uint32_t>(value));
  }
  uint32_t Index(int accessor, std::size_t e) const {
    const std::size_t at = At(accessor, e, 0);
    return File.Json["accessors"][accessor]["componentType"] == 5123
               ? static_cast<uint32_t>(File.Bin[at] | File.Bin[at + 1] << 8)
               : static_cast<uint32_t>(File.Bin[at] | File.Bin[at + 1] << 8 |
                                       File.Bin[at + 2] << 16 | File.Bin[at + 3] << 24);
  }
  void SetIndex(int accessor, std::size_t e, uint32_t value) {
    const std::size_t size = File.Json["accessors"][accessor]["componentType"] == 5123 ? 2 : 4;
    StoreLittleEndian(std::span(File.Bin).subspan(At(accessor, e, 0), size), value);
  }

  json& Node(const std::string& name) {
    for (json& node : File.Json["nodes"]) {
      if (node["name"] == name) return node;
    }
    throw std::runtime_error("no node " + name);
  }
  json& Mesh(const std::string& name) {
    for (json& mesh : File.Json["meshes"]) {
      if (mesh["name"] == name) return mesh;
    }
    throw std::runtime_error("no mesh " + name);
  }

  // Moves every vertex of the mesh whose identity names a corner of `point`
  // (0-based in the superblock's mesh) by `by`, in glTF's axes.
  void MovePoint(const SuperblockMesh& superblock, const std::string& mesh, int32_t point,
                 std::array<float, 3> by, std::size_t copies = SIZE_MAX) {
    const json& attributes = Mesh(mesh)["primitives"][0]["attributes"];
    const int positions = attributes["POSITION"];
    const int identities = attributes["TEXCOORD_1"];
    const std::size_t count = File.Json["accessors"][positions]["count"];
    std::size_t moved = 0;
    for (std::size_t v = 0; v < count && moved < copies; ++v) {
      const auto q = static_cast<std::size_t>(Float(identities, v, 0));
      const auto c = static_cast<std::size_t>(Float(identities, v, 1));
      if (superblock.Polygons[q].Corners[c].Point != point) continue;
      for (std::size_t k = 0; k < 3; ++k) SetFloat(positions, v, k, Float(positions, v, k) + by[k]);
      ++moved;
    }
  }

  // The first point of the superblock's mesh that the named mesh shows at
  // least `corners` times (each corner of a polygon is a vertex of its own).
  int32_t PointWithCorners(const SuperblockMesh& superblock, const std::string& mesh,
                           std::size_t corners) {
    const json& attributes = Mesh(mesh)["primitives"][0]["attributes"];
    const int identities = attributes["TEXCOORD_1"];
    const std::size_t count = File.Json["accessors"][identities]["count"];
    std::map<int32_t, std::set<std::pair<std::size_t, std::size_t>>> cornersOf;
    for (std::size_t v = 0; v < count; ++v) {
      const auto q = static_cast<std::size_t>(Float(identities, v, 0));
      const auto c = static_cast<std::size_t>(Float(identities, v, 1));
      auto& of = cornersOf[superblock.Polygons[q].Corners[c].Point];
      of.emplace(q, c);
      if (of.size() >= corners) return superblock.Polygons[q].Corners[c].Point;
    }
    throw std::runtime_error("no point of " + std::to_string(corners) + " corners in " + mesh);
  }

  // A new accessor of `count` zero elements of `type` ("SCALAR", "VEC3")
  // and `componentType`, in a buffer view of its own after the binary
  // chunk's bytes.
  int AddAccessor(std::size_t count, const std::string& type, int componentType) {
    const std::size_t size = componentType == 5126 || componentType == 5125 ? 4
                             : componentType == 5123                        ? 2
                                                                            : 1;
    const std::size_t components = type == "VEC3" ? 3 : type == "VEC2" ? 2 : 1;
    while (File.Bin.size() % 4 != 0) File.Bin.push_back(0);
    const std::size_t at = File.Bin.size();
    File.Bin.resize(at + count * size * components);
    File.Json["buffers"][0]["byteLength"] = File.Bin.size();
    File.Json["bufferViews"].push_back(
        {{"buffer", 0}, {"byteOffset", at}, {"byteLength", count * size * components}});
    File.Json["accessors"].push_back({{"bufferView", File.Json["bufferViews"].size() - 1},
                                      {"componentType", componentType},
                                      {"count", count},
                                      {"type", type}});
    return static_cast<int>(File.Json["accessors"].size() - 1);
  }

  // JSON text written in place of the string value `mark` (with its quotes):
  // for JSON that a test cannot build as a value, such as nesting far deeper
  // than walking it recursively survives.
  std::map<std::string, std::string> RawJson;

  Bytes Written() const {
    std::string text = File.Json.dump();
    for (const auto& [mark, raw] : RawJson) {
      const std::string quoted = "\"" + mark + "\"";
      text.replace(text.find(quoted), quoted.size(), raw);
    }
    return ComposeGlb(std::move(text), File.Bin);
  }
};

inline GlbEdit Open(const Converted& converted) {
  return {testing::CheckGlbFile(converted.Glb), {}};
}

// Applies the edited bytes to the converted track (or to `trk`, a copy of
// it), into `out`.
inline std::vector<std::string> Apply(const Converted& converted, const Bytes& edited,
                                      const std::filesystem::path& out,
                                      const std::filesystem::path& trk = {}) {
  const std::filesystem::path glb = converted.Dir / "edited.glb";
  composer::WriteFile(glb, edited);
  return ApplyEditedGlb(ResolveApplyJob(glb, trk.empty() ? converted.Trk : trk, out));
}

// The offsets of the bytes where two files differ.
inline std::vector<std::size_t> Differences(const Bytes& a, const Bytes& b) {
  EXPECT_EQ(a.size(), b.size());
  std::vector<std::size_t> at;
  for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k) {
    if (a[k] != b[k]) at.push_back(k);
  }
  return at;
}

inline TrkDocument ReadTrk(const Bytes& bytes, bool isNfs3) {
  ForwardReader in("TR00.TRK", bytes);
  return ReadTrkDocument(in, isNfs3);
}

// A range of bytes of one of the track's files.
struct FileRange {
  bool InCol = false;
  std::size_t At = 0;
  std::size_t Size = 0;

  bool Holds(bool inCol, std::size_t k) const { return inCol == InCol && k >= At && k < At + Size; }
};

// What an accepted edit did to the .glb: the report it must get, the
// records that must change and the bytes that may change with them.
struct AcceptedEdit {
  std::vector<std::string> Report;
  std::vector<FileRange> MustChange;
  std::vector<FileRange> MayChange;
};

// The original track as its documents and as the conversion built it.
struct OriginalRecords {
  TrackDocuments Documents;
  const std::vector<SuperblockResult>& Superblocks;
  bool IsNfs3 = false;
};

inline const std::vector<SectionPart>& SectionsOf(TrackDocuments& documents, int32_t sb,
                                                  const RecordOrigin& origin) {
  return origin.Block == kColFileBlock ? documents.Col.Sections
                                       : BlockAt(documents.Trk, sb, origin.Block).Sections;
}

// The bytes of the X, Y and Z of a point's vertex record.
inline FileRange VertexBytes(OriginalRecords& track, int32_t sb, const RecordOrigin& origin) {
  const auto size = static_cast<std::size_t>(VertexRecordSize(track.IsNfs3));
  if (origin.List == RecordList::BlockVertices) {
    const BlockPart& block = BlockAt(track.Documents.Trk, sb, origin.Block);
    return {false,
            static_cast<std::size_t>(block.Offset) + kTrkBlockHeaderSize +
                static_cast<std::size_t>(origin.Record) * size,
            6};
  }
  const auto& shapes =
      std::get<ShapeSectionPart>(SectionsOf(track.Documents, sb, origin)[origin.Section].Body);
  const ShapePart& shape = shapes.Shapes[static_cast<std::size_t>(origin.Shape)];
  return {origin.Block == kColFileBlock,
          static_cast<std::size_t>(shape.Offset) + kShapeHeaderSize +
              static_cast<std::size_t>(origin.Record) * size,
          6};
}

// The bytes of a block polygon record's texture.
inline FileRange TextureBytes(OriginalRecords& track, int32_t sb, const RecordOrigin& origin) {
  const BlockPart& block = BlockAt(track.Documents.Trk, sb, origin.Block);
  const int32_t first =
      origin.List == RecordList::BlockPolygons ? block.PolygonsAt : block.TrailingAt;
  return {false,
          static_cast<std::size_t>(first) +
              static_cast<std::size_t>(origin.Record) *
                  static_cast<std::size_t>(PolygonRecordSize(track.IsNfs3)),
          2};
}

// The bytes of an object's position, or of frame `frame` (from 0) of an
// animated object.
inline FileRange PositionBytes(OriginalRecords& track, int32_t sb, const RecordOrigin& origin,
                               std::size_t frame = 0) {
  const ObjectPart& object = ObjectAt(track.Documents, sb, origin);
  const std::size_t at = static_cast<std::size_t>(object.Offset) + kObjectHeaderSize +
                         (object.Kind == kAnimatedObject ? 4 + frame * kAnimationFrameSize : 0);
  return {origin.Block == kColFileBlock, at, kPositionSize};
}

inline FileRange ClippingBytes(OriginalRecords& track, int32_t sb, int32_t block) {
  return {false, static_cast<std::size_t>(BlockAt(track.Documents.Trk, sb, block).Offset) + 16, 48};
}

// The points of superblock sb (from 1) whose origins `pick` takes, first
// first.
inline std::vector<int32_t> PointsWhere(const OriginalRecords& track, int32_t sb,
                                        const std::function<bool(const RecordOrigin&)>& pick) {
  std::vector<int32_t> points;
  const auto& origins = track.Superblocks[static_cast<std::size_t>(sb - 1)].Origins.Points;
  for (std::size_t p = 0; p < origins.size(); ++p) {
    if (pick(origins[p])) points.push_back(static_cast<int32_t>(p));
  }
  return points;
}

// Every point of the track on the spot of point p of superblock sb, by
// superblock (from 1): a seam point's copies.
inline std::map<int32_t, std::vector<int32_t>> CopiesOf(const OriginalRecords& track, int32_t sb,
                                                        int32_t p) {
  const Point3& spot =
      track.Superblocks[static_cast<std::size_t>(sb - 1)].Mesh.Points[static_cast<std::size_t>(p)];
  std::map<int32_t, std::vector<int32_t>> copies;
  for (std::size_t s = 0; s < track.Superblocks.size(); ++s) {
    const auto& points = track.Superblocks[s].Mesh.Points;
    for (std::size_t k = 0; k < points.size(); ++k) {
      if (points[k].X == spot.X && points[k].Y == spot.Y && points[k].Z == spot.Z) {
        copies[static_cast<int32_t>(s + 1)].push_back(static_cast<int32_t>(k));
      }
    }
  }
  return copies;
}

// The meshes of superblock sb in the .glb.
inline std::vector<std::string> MeshesOf(const GlbEdit& edit, int32_t sb) {
  std::vector<std::string> meshes;
  for (const json& mesh : edit.File.Json["meshes"]) {
    if (mesh["extras"]["superblock"] == sb) meshes.push_back(mesh["name"]);
  }
  return meshes;
}

// Moves every copy of the points `points` of superblock sb in the .glb.
inline void MovePoints(GlbEdit& edit, const OriginalRecords& track, int32_t sb,
                       const std::vector<int32_t>& points, std::array<float, 3> by) {
  const SuperblockMesh& mesh = track.Superblocks[static_cast<std::size_t>(sb - 1)].Mesh;
  for (const std::string& name : MeshesOf(edit, sb)) {
    for (const int32_t point : points) edit.MovePoint(mesh, name, point, by);
  }
}

// Gives polygon q of the mesh's first primitive a primitive of its own with
// the material of the mesh's second, as Blender exports a face given
// another material.
inline void Retexture(GlbEdit& edit, const std::string& meshName, int32_t q) {
  json& primitives = edit.Mesh(meshName)["primitives"];
  const int identities = primitives[0]["attributes"]["TEXCOORD_1"];
  const int indices = primitives[0]["indices"];
  const std::size_t count = edit.File.Json["accessors"][indices]["count"];
  std::vector<uint32_t> kept;
  std::vector<uint32_t> moved;
  for (std::size_t t = 0; t + 3 <= count; t += 3) {
    const bool ofPolygon =
        edit.Float(identities, edit.Index(indices, t), 0) == static_cast<float>(q);
    for (std::size_t i = 0; i < 3; ++i)
      (ofPolygon ? moved : kept).push_back(edit.Index(indices, t + i));
  }
  for (std::size_t k = 0; k < kept.size(); ++k) edit.SetIndex(indices, k, kept[k]);
  edit.File.Json["accessors"][indices]["count"] = kept.size();
  const int componentType = edit.File.Json["accessors"][indices]["componentType"];
  const int added = edit.AddAccessor(moved.size(), "SCALAR", componentType);
  for (std::size_t k = 0; k < moved.size(); ++k) edit.SetIndex(added, k, moved[k]);
  json primitive = primitives[0];
  primitive["indices"] = added;
  primitive["material"] = primitives[1]["material"];
  primitives.push_back(primitive);
}

// The node index of the named node.
inline int NodeIndex(const GlbEdit& edit, const std::string& name) {
  const json& nodes = edit.File.Json["nodes"];
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    if (nodes[n]["name"] == name) return static_cast<int>(n);
  }
  throw std::runtime_error("no node " + name);
}

// What Blender's Apply All Transforms does to an object node's mesh: every
// vertex moved by `by`, the node's place (glTF's axes).
inline void ApplyTransform(GlbEdit& edit, const json& node, const json& by) {
  const json& mesh = edit.File.Json["meshes"][node["mesh"].get<int>()];
  const int positions = mesh["primitives"][0]["attributes"]["POSITION"];
  const std::size_t count = edit.File.Json["accessors"][positions]["count"];
  for (std::size_t v = 0; v < count; ++v) {
    for (std::size_t k = 0; k < 3; ++k) {
      edit.SetFloat(positions, v, k, edit.Float(positions, v, k) + by[k].get<float>());
    }
  }
}

// Deletes a triangle whose places no other triangle of its mesh has, as a
// modder deletes a face: from the first mesh's first primitive that has one.
inline void DeleteATriangleOfItsOwnPlaces(GlbEdit& e) {
  using Places = std::array<std::array<float, 3>, 3>;
  for (const json& mesh : e.File.Json["meshes"]) {
    const json& primitives = mesh["primitives"];
    const int positions = primitives[0]["attributes"]["POSITION"];
    const auto placesOf = [&](int indices, std::size_t t) {
      Places places{};
      for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < 3; ++k)
          places[i][k] = e.Float(positions, e.Index(indices, t + i), k);
      }
      std::sort(places.begin(), places.end());
      return places;
    };
    const auto countOf = [&](int indices) {
      return e.File.Json["accessors"][indices]["count"].get<std::size_t>();
    };
    std::map<Places, int> timesOf;
    for (const json& primitive : primitives) {
      const int indices = primitive["indices"];
      for (std::size_t t = 0; t + 3 <= countOf(indices); t += 3) ++timesOf[placesOf(indices, t)];
    }
    const int indices = primitives[0]["indices"];
    const std::size_t count = countOf(indices);
    for (std::size_t t = 0; t + 3 <= count; t += 3) {
      if (timesOf[placesOf(indices, t)] != 1) continue;
      for (std::size_t k = t; k + 3 < count; ++k) e.SetIndex(indices, k, e.Index(indices, k + 3));
      e.File.Json["accessors"][indices]["count"] = count - 3;
      return;
    }
  }
  throw std::runtime_error("no triangle of its own places");
}

// The first object of superblock sb of `kind` that shows a shape.
inline int32_t ObjectOfKind(const OriginalRecords& track, int32_t sb, int32_t kind) {
  const auto& objects = track.Superblocks[static_cast<std::size_t>(sb - 1)].Scenery.Objects;
  for (std::size_t o = 0; o < objects.size(); ++o) {
    if (objects[o].Kind == kind && objects[o].Placed) return static_cast<int32_t>(o);
  }
  throw std::runtime_error("no object of kind " + std::to_string(kind));
}

}  // namespace morvane::testing
