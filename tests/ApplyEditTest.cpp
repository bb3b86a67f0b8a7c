// The way back on composed tracks: a track converted to .glb and applied
// unedited gives back its files byte for byte; an edit made in the .glb's
// JSON and binary chunk (as Blender writes them) lands in exactly the
// records it names and nowhere else; an edit that cannot be written back is
// refused with its reason and nothing is written.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ApplyTrack.h"
#include "app/ConvertTrack.h"
#include "col/ColDocument.h"
#include "col/SectionParts.h"
#include "composer/TrackComposer.h"
#include "edit/ApplyEdit.h"
#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "model/LittleEndian.h"
#include "support/GlbChecker.h"
#include "support/MeasuredRun.h"
#include "support/MessageOf.h"
#include "support/RecordingOutput.h"
#include "support/TempDir.h"
#include "trk/DocumentRecords.h"
#include "trk/TrkDocument.h"

namespace morvane {
namespace {

using composer::Bytes;
using nlohmann::json;

struct ComposedTrack {
  std::string Name;
  composer::Track Trk;
  composer::ColFile Col;
};

std::vector<ComposedTrack> ComposedTracks() {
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

void Convert(const ComposedTrack& track, Converted& out,
             double frameSeconds = kDefaultFrameSeconds) {
  out.IsNfs3 = track.Trk.IsNfs3;
  out.Trk = out.Dir / (out.IsNfs3 ? "ZZZTR00.TRK" : "TR00.TRK");
  out.Col = out.Dir / (out.IsNfs3 ? "ZTR00.COL" : "TR00.COL");
  composer::WriteFile(out.Trk, composer::ComposeTrk(track.Trk));
  composer::WriteFile(out.Col, composer::ComposeCol(track.Col));
  ConvertOptions options;
  options.Formats = {OutputFormat::Glb};
  options.Textures = false;
  options.FrameSeconds = frameSeconds;
  const TrackJob job = ResolveTrackJob(out.Trk);
  const TrackOutputs outputs = MakeOutputs(options, [](const std::string&) {}, job);
  std::vector<OutputSink*> sinks = {outputs.Sinks.front().get(), &out.Recording};
  ConvertTrack(job, [](const std::string&) {}, sinks);
  out.Glb = job.Names.Folder / job.Names.Glb;
}

Bytes FileBytes(const std::filesystem::path& path) { return ReadWholeFile(path, "a test file"); }

// A .glb of this JSON text and binary chunk.
Bytes ComposeGlb(std::string text, const Bytes& bin) {
  while (text.size() % 4 != 0) text.push_back(' ');
  Bytes padded = bin;
  while (padded.size() % 4 != 0) padded.push_back(0);
  Bytes out;
  AppendU32(out, 0x46546C67);
  AppendU32(out, 2);
  AppendU32(out, static_cast<uint32_t>(12 + 8 + text.size() + (padded.empty() ? 0 : 8 + padded.size())));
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
    return std::bit_cast<float>(static_cast<uint32_t>(File.Bin[at] | File.Bin[at + 1] << 8 |
                                                      File.Bin[at + 2] << 16 | File.Bin[at + 3] << 24));
  }
  void SetFloat(int accessor, std::size_t e, std::size_t c, float value) {
    StoreLittleEndian(std::span(File.Bin).subspan(At(accessor, e, c), 4), std::bit_cast<uint32_t>(value));
  }
  uint32_t Index(int accessor, std::size_t e) const {
    const std::size_t at = At(accessor, e, 0);
    return File.Json["accessors"][accessor]["componentType"] == 5123
               ? static_cast<uint32_t>(File.Bin[at] | File.Bin[at + 1] << 8)
               : static_cast<uint32_t>(File.Bin[at] | File.Bin[at + 1] << 8 | File.Bin[at + 2] << 16 |
                                       File.Bin[at + 3] << 24);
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

GlbEdit Open(const Converted& converted) { return {testing::CheckGlbFile(converted.Glb), {}}; }

// Applies the edited bytes to the converted track, into `out`.
std::vector<std::string> Apply(const Converted& converted, const Bytes& edited,
                               const std::filesystem::path& out) {
  const std::filesystem::path glb = converted.Dir / "edited.glb";
  composer::WriteFile(glb, edited);
  return ApplyEditedGlb(ResolveApplyJob(glb, converted.Trk, out));
}

TEST(ApplyEdit, AnUneditedGlbGivesBackBothFilesByteForByte) {
  for (const ComposedTrack& track : ComposedTracks()) {
    SCOPED_TRACE(track.Name);
    Converted converted;
    Convert(track, converted);
    const std::vector<std::string> changes =
        ApplyEditedGlb(ResolveApplyJob(converted.Glb, converted.Trk));
    EXPECT_EQ(changes, std::vector<std::string>{"no change"});
    const std::filesystem::path out =
        converted.Dir / (converted.IsNfs3 ? "ZZZTR00-edited" : "TR00-edited");
    EXPECT_EQ(FileBytes(out / converted.Trk.filename()), FileBytes(converted.Trk));
    EXPECT_EQ(FileBytes(out / converted.Col.filename()), FileBytes(converted.Col));
  }
}

// The keys of animated objects are matched at the frame time the file was
// converted with, which the scene's extras carry through Blender.
TEST(ApplyEdit, AnUneditedGlbOfAnotherFrameTimeIsNoChange) {
  for (const bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3 ? "nfs3" : "nfs2");
    Converted converted;
    Convert({"", composer::SampleTrack(isNfs3), composer::SampleCol(isNfs3)}, converted, 0.5);
    GlbEdit edit = Open(converted);
    ASSERT_FALSE(edit.File.Json["animations"].empty());
    edit.File.Json.erase("asset");  // as Blender drops the asset's extras
    edit.File.Json["asset"] = {{"version", "2.0"}};
    EXPECT_EQ(Apply(converted, edit.Written(), converted.Dir / "out"),
              std::vector<std::string>{"no change"});
  }
}

// The offsets of the bytes where two files differ.
std::vector<std::size_t> Differences(const Bytes& a, const Bytes& b) {
  EXPECT_EQ(a.size(), b.size());
  std::vector<std::size_t> at;
  for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k) {
    if (a[k] != b[k]) at.push_back(k);
  }
  return at;
}

TrkDocument ReadTrk(const Bytes& bytes, bool isNfs3) {
  ForwardReader in("TR00.TRK", bytes);
  return ReadTrkDocument(in, isNfs3);
}

TEST(ApplyEdit, AMovedPointLandsInItsOneVertexRecordAndTheBlockClipping) {
  for (const bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3 ? "PlayStation" : "NFS II");
    Converted converted;
    Convert({"", composer::SampleTrack(isNfs3), composer::SampleCol(isNfs3)}, converted);
    const SuperblockMesh& mesh = converted.Recording.Superblocks.at(1).Mesh;
    GlbEdit edit = Open(converted);
    edit.MovePoint(mesh, "0002", edit.PointWithCorners(mesh, "0002", 1), {1.5f, -0.25f, 2.0f});
    const testing::TempDir out;
    EXPECT_EQ(Apply(converted, edit.Written(), out.Path()),
              std::vector<std::string>{"superblock 2: 1 vertex moved"});

    const Bytes before = FileBytes(converted.Trk);
    const Bytes after = FileBytes(out / converted.Trk.filename());
    const TrkDocument was = ReadTrk(before, isNfs3);
    const TrkDocument now = ReadTrk(after, isNfs3);
    // Exactly one vertex record moved, by the steps of 1/256 unit, Z turned back.
    std::vector<std::pair<const BlockPart*, std::size_t>> moved;
    for (std::size_t b = 0; b < was.Superblocks[1].Blocks.size(); ++b) {
      const BlockPart& old = was.Superblocks[1].Blocks[b];
      const BlockPart& changed = now.Superblocks[1].Blocks[b];
      for (std::size_t v = 0; v < old.Vertices.size(); ++v) {
        if (old.Vertices[v] == changed.Vertices[v]) continue;
        moved.emplace_back(&old, v);
        EXPECT_EQ(changed.Vertices[v].X - old.Vertices[v].X, 384);
        EXPECT_EQ(changed.Vertices[v].Y - old.Vertices[v].Y, -64);
        EXPECT_EQ(changed.Vertices[v].Z - old.Vertices[v].Z, -512);
      }
    }
    ASSERT_EQ(moved.size(), 1u);
    const BlockPart& block = *moved.front().first;
    const std::size_t record = static_cast<std::size_t>(block.Offset) + kTrkBlockHeaderSize +
                               moved.front().second * static_cast<std::size_t>(VertexRecordSize(isNfs3));
    const std::size_t clipping = static_cast<std::size_t>(block.Offset) + 16;
    for (const std::size_t k : Differences(before, after)) {
      EXPECT_TRUE((k >= record && k < record + 6) || (k >= clipping && k < clipping + 48))
          << "byte " << k << " changed";
    }
  }
}

TEST(ApplyEdit, AMovedObjectAndARetexturedPrimitiveLandInTheirRecords) {
  Converted converted;
  Convert({"", composer::SampleTrack(false), composer::SampleCol(false)}, converted);
  GlbEdit edit = Open(converted);
  // The first object node of superblock 2 that is not animated.
  std::string object;
  for (const json& node : edit.File.Json["nodes"]) {
    const std::string name = node["name"];
    if (name.starts_with("0002 object") && node["extras"]["kind"] != 3) {
      object = name;
      break;
    }
  }
  ASSERT_FALSE(object.empty());
  json& node = edit.Node(object);
  node["translation"][0] = node["translation"][0].get<double>() + 3.0;
  node["translation"][2] = node["translation"][2].get<double>() - 1.0;
  // Every polygon of the first primitive of superblock 1 gets the material
  // of another.
  json& primitives = edit.Mesh("0001")["primitives"];
  ASSERT_GE(primitives.size(), 2u);
  primitives[0]["material"] = primitives[1]["material"];
  std::set<int32_t> retextured;
  const int identities = primitives[0]["attributes"]["TEXCOORD_1"];
  const int indices = primitives[0]["indices"];
  for (std::size_t k = 0; k < edit.File.Json["accessors"][indices]["count"].get<std::size_t>(); ++k) {
    retextured.insert(static_cast<int32_t>(edit.Float(identities, edit.Index(indices, k), 0)));
  }
  const std::string material = edit.File.Json["materials"][primitives[1]["material"].get<int>()]["name"];
  const int textureNumber = std::stoi(material.substr(6));

  const testing::TempDir out;
  const std::vector<std::string> changes = Apply(converted, edit.Written(), out.Path());
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1], "superblock 2: object " + object.substr(12) + " moved");

  // Converted again, the new track shows the object 3 units along x and 1
  // along the records' z, and the polygons in the new texture.
  Converted again;
  std::filesystem::copy_file(out / "TR00.TRK", again.Dir / "TR00.TRK");
  std::filesystem::copy_file(out / "TR00.COL", again.Dir / "TR00.COL");
  ConvertTrack(ResolveTrackJob(again.Dir / "TR00.TRK"), [](const std::string&) {},
               std::vector<OutputSink*>{&again.Recording});
  const std::size_t o = std::stoul(object.substr(12)) - 1;
  const FixedPosition was = converted.Recording.Superblocks[1].Scenery.Objects[o].Position;
  const FixedPosition now = again.Recording.Superblocks[1].Scenery.Objects[o].Position;
  EXPECT_EQ(now.X - was.X, 3 * kFixedPointOne);
  EXPECT_EQ(now.Y, was.Y);
  EXPECT_EQ(now.Z - was.Z, kFixedPointOne);
  const SuperblockMesh& first = again.Recording.Superblocks[0].Mesh;
  const SuperblockMesh& firstWas = converted.Recording.Superblocks[0].Mesh;
  EXPECT_EQ(changes[0], "superblock 1: " + std::to_string(retextured.size()) +
                            (retextured.size() == 1 ? " polygon" : " polygons") + " re-textured");
  for (std::size_t q = 0; q < first.Polygons.size(); ++q) {
    const int32_t number = first.Surfaces[first.Polygons[q].Surface].TextureNumber;
    const int32_t old = firstWas.Surfaces[firstWas.Polygons[q].Surface].TextureNumber;
    EXPECT_EQ(number, retextured.contains(static_cast<int32_t>(q)) ? textureNumber : old)
        << "polygon " << q;
  }
  // Superblocks other than the two edited are as they were.
  for (std::size_t sb = 2; sb < again.Recording.Superblocks.size(); ++sb) {
    EXPECT_EQ(again.Recording.Superblocks[sb].Mesh.Points.size(),
              converted.Recording.Superblocks[sb].Mesh.Points.size());
  }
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

const std::vector<SectionPart>& SectionsOf(TrackDocuments& documents, int32_t sb,
                                           const RecordOrigin& origin) {
  return origin.Block == kColFileBlock ? documents.Col.Sections
                                       : BlockAt(documents.Trk, sb, origin.Block).Sections;
}

// The bytes of the X, Y and Z of a point's vertex record.
FileRange VertexBytes(OriginalRecords& track, int32_t sb, const RecordOrigin& origin) {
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
FileRange TextureBytes(OriginalRecords& track, int32_t sb, const RecordOrigin& origin) {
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
FileRange PositionBytes(OriginalRecords& track, int32_t sb, const RecordOrigin& origin,
                        std::size_t frame = 0) {
  const ObjectPart& object = ObjectAt(track.Documents, sb, origin);
  const std::size_t at = static_cast<std::size_t>(object.Offset) + kObjectHeaderSize +
                         (object.Kind == kAnimatedObject ? 4 + frame * kAnimationFrameSize : 0);
  return {origin.Block == kColFileBlock, at, kPositionSize};
}

FileRange ClippingBytes(OriginalRecords& track, int32_t sb, int32_t block) {
  return {false, static_cast<std::size_t>(BlockAt(track.Documents.Trk, sb, block).Offset) + 16, 48};
}

// The points of superblock sb (from 1) whose origins `pick` takes, first
// first.
std::vector<int32_t> PointsWhere(const OriginalRecords& track, int32_t sb,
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
std::map<int32_t, std::vector<int32_t>> CopiesOf(const OriginalRecords& track, int32_t sb,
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
std::vector<std::string> MeshesOf(const GlbEdit& edit, int32_t sb) {
  std::vector<std::string> meshes;
  for (const json& mesh : edit.File.Json["meshes"]) {
    if (mesh["extras"]["superblock"] == sb) meshes.push_back(mesh["name"]);
  }
  return meshes;
}

// Moves every copy of the points `points` of superblock sb in the .glb.
void MovePoints(GlbEdit& edit, const OriginalRecords& track, int32_t sb,
                const std::vector<int32_t>& points, std::array<float, 3> by) {
  const SuperblockMesh& mesh = track.Superblocks[static_cast<std::size_t>(sb - 1)].Mesh;
  for (const std::string& name : MeshesOf(edit, sb)) {
    for (const int32_t point : points) edit.MovePoint(mesh, name, point, by);
  }
}

// Gives polygon q of the mesh's first primitive a primitive of its own with
// the material of the mesh's second, as Blender exports a face given
// another material.
void Retexture(GlbEdit& edit, const std::string& meshName, int32_t q) {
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
int NodeIndex(const GlbEdit& edit, const std::string& name) {
  const json& nodes = edit.File.Json["nodes"];
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    if (nodes[n]["name"] == name) return static_cast<int>(n);
  }
  throw std::runtime_error("no node " + name);
}

// The first object of superblock sb of `kind` that shows a shape.
int32_t ObjectOfKind(const OriginalRecords& track, int32_t sb, int32_t kind) {
  const auto& objects = track.Superblocks[static_cast<std::size_t>(sb - 1)].Scenery.Objects;
  for (std::size_t o = 0; o < objects.size(); ++o) {
    if (objects[o].Kind == kind && objects[o].Placed) return static_cast<int32_t>(o);
  }
  throw std::runtime_error("no object of kind " + std::to_string(kind));
}

struct Accepted {
  std::string Name;
  std::function<AcceptedEdit(GlbEdit&, OriginalRecords&)> Edit;
};

std::vector<Accepted> AcceptedEdits() {
  constexpr std::array<float, 3> kMove = {1.5f, -0.25f, 2.0f};
  return {
      {"a block vertex, with its copy in its superblock's other block",
       [kMove](GlbEdit& e, OriginalRecords& t) {
         // Block 1's points placed from block 2's reference point, which
         // block 2's own points share.
         const int32_t p = PointsWhere(t, 2, [](const RecordOrigin& o) {
                             return o.List == RecordList::BlockVertices && o.Block == 0;
                           }).front();
         const auto copies = CopiesOf(t, 2, p);
         EXPECT_EQ(copies.size(), 1u) << "the spot lies in one superblock";
         MovePoints(e, t, 2, copies.at(2), kMove);
         AcceptedEdit edit{
             {"superblock 2: " + std::to_string(copies.at(2).size()) + " vertices moved"}, {}, {}};
         for (const int32_t copy : copies.at(2)) {
           const RecordOrigin& origin =
               t.Superblocks[1].Origins.Points[static_cast<std::size_t>(copy)];
           edit.MustChange.push_back(VertexBytes(t, 2, origin));
           edit.MayChange.push_back(ClippingBytes(t, 2, origin.Block));
         }
         return edit;
       }},
      {"a shape vertex of a block",
       [kMove](GlbEdit& e, OriginalRecords& t) {
         const int32_t p = PointsWhere(t, 2, [](const RecordOrigin& o) {
                             return o.List == RecordList::ShapeVertices && o.Block != kColFileBlock;
                           }).front();
         MovePoints(e, t, 2, {p}, kMove);
         return AcceptedEdit{
             {"superblock 2: 1 shape vertex moved"},
             {VertexBytes(t, 2, t.Superblocks[1].Origins.Points[static_cast<std::size_t>(p)])},
             {}};
       }},
      {"a vertex of a .COL shape that superblock 1 keeps",
       [kMove](GlbEdit& e, OriginalRecords& t) {
         const int32_t p = PointsWhere(t, 1, [](const RecordOrigin& o) {
                             return o.Block == kColFileBlock;
                           }).front();
         MovePoints(e, t, 1, {p}, kMove);
         return AcceptedEdit{
             {"superblock 1: 1 shape vertex moved"},
             {VertexBytes(t, 1, t.Superblocks[0].Origins.Points[static_cast<std::size_t>(p)])},
             {}};
       }},
      {"a placed object",
       [](GlbEdit& e, OriginalRecords& t) {
         const int32_t o = ObjectOfKind(t, 2, kPlacedObject);
         json& node = e.Node("0002 object " + std::to_string(o + 1));
         node["translation"][0] = node["translation"][0].get<double>() + 3.0;
         node["translation"][2] = node["translation"][2].get<double>() - 1.0;
         const RecordOrigin& origin = t.Superblocks[1].Origins.Objects[static_cast<std::size_t>(o)];
         return AcceptedEdit{{"superblock 2: object " + std::to_string(o + 1) + " moved"},
                             {PositionBytes(t, 2, origin)},
                             {ClippingBytes(t, 2, origin.Block)}};
       }},
      {"a key of an animated object",
       [](GlbEdit& e, OriginalRecords& t) {
         const int32_t o = ObjectOfKind(t, 2, kAnimatedObject);
         const int node = NodeIndex(e, "0002 object " + std::to_string(o + 1));
         const json& animation = e.File.Json["animations"][0];
         for (const json& channel : animation["channels"]) {
           if (channel["target"]["node"] != node) continue;
           const int output = animation["samplers"][channel["sampler"].get<int>()]["output"];
           e.SetFloat(output, 1, 1, e.Float(output, 1, 1) + 1.0f);
         }
         const RecordOrigin& origin = t.Superblocks[1].Origins.Objects[static_cast<std::size_t>(o)];
         return AcceptedEdit{{"superblock 2: object " + std::to_string(o + 1) + ": 1 key moved"},
                             {PositionBytes(t, 2, origin, 1)},
                             {}};
       }},
      {"a polygon given another of the track's textures",
       [](GlbEdit& e, OriginalRecords& t) {
         const int identities = e.Mesh("0001")["primitives"][0]["attributes"]["TEXCOORD_1"];
         const int indices = e.Mesh("0001")["primitives"][0]["indices"];
         const auto q = static_cast<int32_t>(e.Float(identities, e.Index(indices, 0), 0));
         Retexture(e, "0001", q);
         return AcceptedEdit{
             {"superblock 1: 1 polygon re-textured"},
             {TextureBytes(t, 1, t.Superblocks[0].Origins.Polygons[static_cast<std::size_t>(q)])},
             {}};
       }},
  };
}

// Each accepted edit of both games changes the records it names, and no
// other byte of either file.
TEST(ApplyEdit, AcceptedEditsChangeTheirRecordsAndNoOtherByte) {
  for (const bool isNfs3 : {false, true}) {
    Converted converted;
    Convert({"", composer::SampleTrack(isNfs3), composer::SampleCol(isNfs3)}, converted);
    const Bytes trk = FileBytes(converted.Trk);
    const Bytes col = FileBytes(converted.Col);
    ForwardReader trkIn("TR00.TRK", trk);
    ForwardReader colIn("TR00.COL", col);
    OriginalRecords track{{ReadTrkDocument(trkIn, isNfs3), ReadColDocument(colIn, isNfs3)},
                          converted.Recording.Superblocks,
                          isNfs3};
    int k = 0;
    for (const Accepted& accepted : AcceptedEdits()) {
      SCOPED_TRACE(std::string(isNfs3 ? "PlayStation, " : "NFS II, ") + accepted.Name);
      GlbEdit edit = Open(converted);
      const AcceptedEdit expected = accepted.Edit(edit, track);
      const std::filesystem::path out = converted.Dir / ("accepted" + std::to_string(++k));
      EXPECT_EQ(Apply(converted, edit.Written(), out), expected.Report);
      const std::array<std::pair<bool, const Bytes*>, 2> files = {{{false, &trk}, {true, &col}}};
      std::vector<bool> changed(expected.MustChange.size());
      for (const auto& [inCol, before] : files) {
        const Bytes after = FileBytes(out / (inCol ? converted.Col : converted.Trk).filename());
        for (const std::size_t at : Differences(*before, after)) {
          bool named = false;
          for (std::size_t r = 0; r < expected.MustChange.size(); ++r) {
            if (expected.MustChange[r].Holds(inCol, at)) named = changed[r] = true;
          }
          for (const FileRange& range : expected.MayChange) named = named || range.Holds(inCol, at);
          EXPECT_TRUE(named) << (inCol ? ".COL" : ".TRK") << " byte " << at << " changed";
        }
      }
      for (std::size_t r = 0; r < changed.size(); ++r) {
        EXPECT_TRUE(changed[r]) << "record " << r << " at byte " << expected.MustChange[r].At
                                << " kept its bytes";
      }
    }
  }
}

struct Refused {
  std::string Name;
  std::function<void(GlbEdit&, const Converted&)> Edit;
  std::string Message;  // a part of the refusal's message
};

std::vector<Refused> RefusedEdits() {
  return {
      {"a deleted face",
       [](GlbEdit& e, const Converted&) {
         json& accessor = e.File.Json["accessors"][e.Mesh("0001")["primitives"][0]["indices"].get<int>()];
         accessor["count"] = accessor["count"].get<int>() - 3;
       },
       "lost a triangle"},
      {"an added vertex",
       [](GlbEdit& e, const Converted&) {
         const int identities = e.Mesh("0001")["primitives"][0]["attributes"]["TEXCOORD_1"];
         e.SetFloat(identities, 0, 0, 900000.0f);
       },
       "faces or vertices added"},
      {"a flipped face",
       [](GlbEdit& e, const Converted&) {
         const int indices = e.Mesh("0001")["primitives"][0]["indices"];
         const uint32_t second = e.Index(indices, 1);
         e.SetIndex(indices, 1, e.Index(indices, 2));
         e.SetIndex(indices, 2, second);
       },
       "was flipped"},
      {"a renamed node", [](GlbEdit& e, const Converted&) { e.Node("0002")["name"] = "0002.001"; },
       "node \"0002.001\" is not one of the track's"},
      {"a rotated object",
       [](GlbEdit& e, const Converted&) {
         for (json& node : e.File.Json["nodes"]) {
           if (node.contains("translation")) {
             node["rotation"] = {0, 0.7071, 0, 0.7071};
             break;
           }
         }
       },
       "is rotated or scaled"},
      {"a vertex moved out of its record's reach",
       [](GlbEdit& e, const Converted& c) {
         const SuperblockMesh& mesh = c.Recording.Superblocks[0].Mesh;
         e.MovePoint(mesh, "0001", e.PointWithCorners(mesh, "0001", 1), {200.0f, 0, 0});
       },
       "units from its reference point; a vertex record holds -128 to 127.996 units"},
      {"one copy of a point moved",
       [](GlbEdit& e, const Converted& c) {
         const SuperblockMesh& mesh = c.Recording.Superblocks[0].Mesh;
         e.MovePoint(mesh, "0001", e.PointWithCorners(mesh, "0001", 2), {1.0f, 0, 0}, 1);
       },
       "its copies were moved to different places"},
      {"an unknown material",
       [](GlbEdit& e, const Converted&) {
         e.File.Json["materials"][e.Mesh("0001")["primitives"][0]["material"].get<int>()]["name"] =
             "Material.001";
       },
       "was given material \"Material.001\", which is not a texture of the track"},
      {"changed texture coordinates",
       [](GlbEdit& e, const Converted&) {
         const int uv = e.Mesh("0001")["primitives"][0]["attributes"]["TEXCOORD_0"];
         e.SetFloat(uv, 0, 0, 0.5f);
       },
       "texture coordinates"},
      {"no custom properties",
       [](GlbEdit& e, const Converted&) {
         for (json& node : e.File.Json["nodes"]) node.erase("extras");
         for (json& scene : e.File.Json["scenes"]) scene.erase("extras");
       },
       "export_extras=True"},
      {"another track's file",
       [](GlbEdit& e, const Converted&) {
         e.File.Json["scenes"][0]["extras"]["trkFnv1a64"] = "0123456789abcdef";
       },
       "made from another track"},
      {"keys off the frame grid",
       [](GlbEdit& e, const Converted&) {
         const int times = e.File.Json["animations"][0]["samplers"][0]["input"];
         e.SetFloat(times, 1, 0, e.Float(times, 1, 0) + 0.01f);
       },
       "export_force_sampling=False"},
      {"a damaged binary chunk",
       [](GlbEdit& e, const Converted&) { e.File.Json["accessors"][0]["count"] = 100000000; },
       "accessors[0]: expected elements inside its buffer view"},
      {"an accessor whose size overflows 32 bits",
       [](GlbEdit& e, const Converted&) {
         const int positions = e.Mesh("0001")["primitives"][0]["attributes"]["POSITION"];
         e.File.Json["accessors"][positions]["count"] = 2147483647;
       },
       "]: expected elements inside its buffer view (25769803764 bytes of"},
      // Nesting that walking it recursively, as copying, comparing or
      // printing JSON does, would not survive.
      {"arrays nested 100000 deep in a node's extras",
       [](GlbEdit& e, const Converted&) {
         e.Node("0002")["extras"]["deep"] = "@deep@";
         e.RawJson["@deep@"] = std::string(100000, '[') + std::string(100000, ']');
       },
       "the JSON chunk nests objects and arrays more than 64 deep"},
      {"objects nested 100000 deep in the scene's extras",
       [](GlbEdit& e, const Converted&) {
         e.File.Json["scenes"][0]["extras"]["deep"] = "@deep@";
         std::string deep;
         for (int k = 0; k < 100000; ++k) deep += "{\"a\":";
         e.RawJson["@deep@"] = deep + "0" + std::string(100000, '}');
       },
       "the JSON chunk nests objects and arrays more than 64 deep"},
      // Each channel that copied its sampler's keys took a megabyte.
      {"ten thousand channels of one sampler of many keys",
       [](GlbEdit& e, const Converted&) {
         json& animation = e.File.Json["animations"][0];
         json& sampler = animation["samplers"][animation["channels"][0]["sampler"].get<int>()];
         sampler["input"] = e.AddAccessor(65536, "SCALAR", 5126);
         sampler["output"] = e.AddAccessor(65536, "VEC3", 5126);
         const json channel = animation["channels"][0];
         for (int k = 0; k < 10000; ++k) animation["channels"].push_back(channel);
       },
       " has 10001 animations of its translation; keep one"},
      // Three million one-byte indices, each a corner of 28 bytes once read.
      {"more triangle corners than the track's polygons have",
       [](GlbEdit& e, const Converted&) {
         const int indices = e.AddAccessor(3 << 20, "SCALAR", 5121);
         for (json& primitive : e.Mesh("0001")["primitives"]) primitive["indices"] = indices;
       },
       ".primitives[0].indices: expected no more triangle corners than the track's polygons "
       "have"},
      {"a JSON chunk larger than an edit of the track needs",
       [](GlbEdit& e, const Converted&) {
         e.File.Json["scenes"][0]["extras"]["padding"] = std::string(2 << 20, ' ');
       },
       " bytes; an edit of the track needs at most "},
      {"a frame time that no conversion writes",
       [](GlbEdit& e, const Converted&) {
         e.File.Json["scenes"][0]["extras"]["frameSeconds"] = 1e300;
       },
       "scenes[0].extras.frameSeconds: expected the frame time of the track's animation, from "
       "1e-06 to 3600 seconds, not 1e+300"},
      {"a frame time that is no number",
       [](GlbEdit& e, const Converted&) {
         e.File.Json["scenes"][0]["extras"]["frameSeconds"] = "1/30";
       },
       "seconds, not \"1/30\""},
      // A name that would forge a line, clear the screen or cut the message.
      {"a name with a newline, a NUL and a terminal's escape sequence",
       [](GlbEdit& e, const Converted&) {
         e.Node("0002")["name"] = std::string("0002\n\0morvane-convert: no change\x1b[2J", 36);
       },
       "node \"0002\\u000A\\u0000morvane-convert: no change\\u001B[2J\" is not one of the "
       "track's"},
      {"a name of half a megabyte",
       [](GlbEdit& e, const Converted&) { e.Node("0002")["name"] = std::string(1 << 19, 'x'); },
       "node \"" + std::string(kMostQuotedBytes - 3, 'x') + "...\" is not one of the track's"},
  };
}

// Whether `text` holds no control character (C0, DEL, C1), as a terminal
// shows it.
bool Printable(const std::string& text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if (byte < 0x20 || byte == 0x7F) return false;
    if (byte == 0xC2 && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[k + 1]) <= 0x9F) {
      return false;
    }
  }
  return true;
}

// AddressSanitizer keeps freed memory aside and pads every allocation:
// peaks measured under it say nothing about the program's.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasuresPeakMemory = false;
#else
constexpr bool kMeasuresPeakMemory = true;
#endif
// What applying an edit may take beyond applying the unedited file: a
// megabyte for the runs' noise, and up to 8 bytes per byte of the three
// files (their bytes, the JSON's values, the accessors' values).
constexpr long kPeakNoiseKilobytes = 1024;
constexpr long kPeakBytesPerInputByte = 8;
// A refusal, as the program prints it, is one line of at most this many
// bytes after the program's name.
constexpr std::size_t kMostMessageBytes = 600;

// Every refusal names the edited file first, on one short printable line,
// the same in the program's standard error, and takes memory in proportion
// to the files, however the file was made to blow it up.
TEST(ApplyEdit, RefusedEditsSayWhatChangedAndWriteNothing) {
  Converted converted;
  Convert({"", composer::SampleTrack(false), composer::SampleCol(false)}, converted);
  const std::filesystem::path glb = converted.Dir / "edited.glb";
  const auto runProgram = [&](const std::filesystem::path& out) {
    return testing::RunMeasured(
        MORVANE_CONVERT_PROGRAM,
        {"--apply", glb.string(), converted.Trk.string(), "-o", out.string()},
        converted.Dir.Path());
  };
  composer::WriteFile(glb, FileBytes(converted.Glb));
  const testing::MeasuredRun unedited = runProgram(converted.Dir / "unedited");
  ASSERT_EQ(unedited.Status, 0) << unedited.Err;
  const auto trackBytes = static_cast<long>(std::filesystem::file_size(converted.Trk) +
                                            std::filesystem::file_size(converted.Col));
  int k = 0;
  for (const Refused& refused : RefusedEdits()) {
    SCOPED_TRACE(refused.Name);
    GlbEdit edit = Open(converted);
    refused.Edit(edit, converted);
    const Bytes edited = edit.Written();
    const std::filesystem::path out = converted.Dir / ("out" + std::to_string(++k));
    const std::string message = testing::MessageOf<Error>([&] { Apply(converted, edited, out); });
    EXPECT_NE(message.find(refused.Message), std::string::npos) << message;
    EXPECT_TRUE(message.starts_with(glb.string() + ": ")) << message;
    EXPECT_TRUE(Printable(message)) << message;
    EXPECT_LE(message.size(), kMostMessageBytes);
    EXPECT_FALSE(std::filesystem::exists(out));

    const testing::MeasuredRun run = runProgram(out);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "morvane-convert: " + message + "\n");
    EXPECT_FALSE(std::filesystem::exists(out));
    const long inputBytes = static_cast<long>(edited.size()) + trackBytes;
    const long allowed =
        unedited.PeakKilobytes + kPeakNoiseKilobytes + kPeakBytesPerInputByte * inputBytes / 1024;
    if (kMeasuresPeakMemory) {
      EXPECT_LE(run.PeakKilobytes, allowed)
          << "peak " << run.PeakKilobytes << " KiB, unedited " << unedited.PeakKilobytes
          << " KiB, files " << inputBytes / 1024 << " KiB";
    }
  }
}

// Every prefix of an edited file is refused as damaged, never read beyond.
TEST(ApplyEdit, EveryPrefixOfTheFileIsAClearError) {
  Converted converted;
  Convert({"", composer::SampleTrack(true), composer::SampleCol(true)}, converted);
  const Bytes whole = FileBytes(converted.Glb);
  for (std::size_t size = 0; size < whole.size(); size += std::max<std::size_t>(1, size / 8)) {
    const Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_THROW(edit::ReadGlbScene(prefix, "cut.glb"), Error) << size << " bytes";
  }
}

}  // namespace
}  // namespace morvane
