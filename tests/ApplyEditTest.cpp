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
#include "composer/DemoTrack.h"
#include "composer/TrackComposer.h"
#include "edit/ApplyEdit.h"
#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "model/LittleEndian.h"
#include "support/EditFixture.h"
#include "support/GlbChecker.h"
#include "support/MeasuredRun.h"
#include "support/MessageOf.h"
#include "support/RecordingOutput.h"
#include "support/TempDir.h"
#include "trk/BuildSuperblock.h"
#include "trk/DocumentRecords.h"
#include "trk/TrkDocument.h"

namespace morvane {
namespace {

using composer::Bytes;
using nlohmann::json;
using namespace testing;

TEST(ApplyEdit, AnUneditedGlbGivesBackBothFilesByteForByte) {
  for (const ComposedTrack& track : ComposedTracks()) {
    SCOPED_TRACE(track.Name);
    Converted converted;
    Convert(track, converted);
    const std::vector<std::string> changes =
        ApplyEditedGlb(ResolveApplyJob(converted.Glb, converted.Trk));
    EXPECT_EQ(changes, std::vector<std::string>{"no change"});
    // With no output folder given, the files go to one beside the .TRK, named after its stem with
    // -edited added. They are written even when the only line reported is "no change".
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
    // Without animations there would be no keys to match, and the test would pass without proving
    // anything.
    ASSERT_FALSE(edit.File.Json["animations"].empty());
    edit.File.Json.erase("asset");  // as Blender drops the asset's extras
    // glTF requires asset.version, so a bare asset object takes the place of the erased one.
    edit.File.Json["asset"] = {{"version", "2.0"}};
    EXPECT_EQ(Apply(converted, edit.Written(), converted.Dir / "out"),
              std::vector<std::string>{"no change"});
  }
}

// A point and its copy in the other block of its superblock, moved
// together, land in their two vertex records, by the steps of 1/256 unit
// with Z turned back, and in the blocks' clipping rectangles.
TEST(ApplyEdit, AMovedPointLandsInItsVertexRecordsAndTheBlockClipping) {
  for (const bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3 ? "PlayStation" : "NFS II");
    Converted converted;
    Convert({"", composer::SampleTrack(isNfs3), composer::SampleCol(isNfs3)}, converted);
    const Bytes before = FileBytes(converted.Trk);
    ForwardReader trkIn("TR00.TRK", before);
    const Bytes col = FileBytes(converted.Col);
    ForwardReader colIn("TR00.COL", col);
    OriginalRecords track{{ReadTrkDocument(trkIn, isNfs3), ReadColDocument(colIn, isNfs3)},
                          converted.Recording.Superblocks,
                          isNfs3};
    const int32_t point = PointsWhere(track, 2, [](const RecordOrigin& o) {
                            return o.List == RecordList::BlockVertices && o.Block == 0;
                          }).front();
    const std::vector<int32_t> copies = CopiesOf(track, 2, point).at(2);
    ASSERT_EQ(copies.size(), 2u);
    GlbEdit edit = Open(converted);
    MovePoints(edit, track, 2, copies, {1.5f, -0.25f, 2.0f});
    const testing::TempDir out;
    const std::vector<std::string> report = Apply(converted, edit.Written(), out.Path());
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.front(), "superblock 2: 1 point moved (2 vertex records)");

    const Bytes after = FileBytes(out / converted.Trk.filename());
    const TrkDocument was = ReadTrk(before, isNfs3);
    const TrkDocument now = ReadTrk(after, isNfs3);
    std::vector<FileRange> changed;
    for (std::size_t b = 0; b < was.Superblocks[1].Blocks.size(); ++b) {
      const BlockPart& old = was.Superblocks[1].Blocks[b];
      const BlockPart& moved = now.Superblocks[1].Blocks[b];
      for (std::size_t v = 0; v < old.Vertices.size(); ++v) {
        if (old.Vertices[v] == moved.Vertices[v]) continue;
        EXPECT_EQ(moved.Vertices[v].X - old.Vertices[v].X, 384);
        EXPECT_EQ(moved.Vertices[v].Y - old.Vertices[v].Y, -64);
        EXPECT_EQ(moved.Vertices[v].Z - old.Vertices[v].Z, -512);
        const RecordOrigin origin{RecordList::BlockVertices, static_cast<int16_t>(b), 0, 0,
                                  static_cast<int32_t>(v)};
        changed.push_back(VertexBytes(track, 2, origin));
        changed.push_back(ClippingBytes(track, 2, static_cast<int32_t>(b)));
      }
    }
    EXPECT_EQ(changed.size(), 4u) << "two vertex records";
    for (const std::size_t k : Differences(before, after)) {
      EXPECT_TRUE(std::any_of(changed.begin(), changed.end(),
                              [k](const FileRange& range) { return range.Holds(false, k); }))
          << "byte " << k << " changed";
    }
  }
}

// The demo circuit stores its levels of detail, which share the block's
// vertex records: a point moved in the high level's meshes alone, as a
// modder moves it in Blender, moves its record, and the track converted
// again has it moved in every level that uses it. A copy of the point in a
// lower level moved away from the high level's is refused.
TEST(ApplyEdit, AHighLevelPointMovesEveryLevelThatSharesItsVertex) {
  for (const bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3 ? "PlayStation" : "NFS II");
    Converted converted;
    Convert({"", composer::DemoTrack(isNfs3), composer::DemoCol(isNfs3)}, converted);
    const SuperblockResult& result = converted.Recording.Superblocks.at(0);
    // Block 5's own left verge, which every level of the block uses, and
    // block 4's copy of it (its stick-to-next row): both in superblock 1,
    // away from the superblocks' seams.
    constexpr int16_t kBlock = 4;
    std::vector<int32_t> points;
    for (std::size_t p = 0; p < result.Origins.Points.size(); ++p) {
      const RecordOrigin& origin = result.Origins.Points[p];
      const bool own = origin.Block == kBlock && origin.Record == composer::kDemoRowVertices;
      const bool copy = origin.Block == kBlock - 1 && origin.Record == 0;
      if (origin.List == RecordList::BlockVertices && (own || copy)) {
        points.push_back(static_cast<int32_t>(p));
      }
    }
    ASSERT_EQ(points.size(), 2u);
    std::set<MeshLayer> levels;
    for (const MeshPolygon& polygon : result.Mesh.Polygons) {
      for (int32_t c = 0; c < polygon.CornerCount; ++c) {
        const int32_t point = polygon.Corners[static_cast<std::size_t>(c)].Point;
        if (point == points.front()) levels.insert(polygon.Layer);
      }
    }
    ASSERT_EQ(levels,
              (std::set{MeshLayer::Ground, MeshLayer::Upright, MeshLayer::Medium, MeshLayer::Low}));

    constexpr std::array<float, 3> kMove = {0.5f, 0.75f, -1.0f};
    GlbEdit edit = Open(converted);
    for (const char* mesh : {"0001", "0001 upright"}) {
      for (const int32_t point : points) edit.MovePoint(result.Mesh, mesh, point, kMove);
    }
    const testing::TempDir out;
    const std::vector<std::string> report = Apply(converted, edit.Written(), out.Path());
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.front(), "superblock 1: 1 point moved (2 vertex records)");
    for (std::size_t k = 1; k < report.size(); ++k) {
      EXPECT_TRUE(report[k].starts_with("superblock 1: the clipping rectangle of block"))
          << report[k];
    }
    EXPECT_EQ(FileBytes(out / converted.Col.filename()), FileBytes(converted.Col));

    // Converted again: those points moved, in the records' axes (glTF's Z
    // turned back), and no other.
    TrackDocuments documents;
    const Bytes trk = FileBytes(out / converted.Trk.filename());
    const Bytes col = FileBytes(converted.Col);
    ForwardReader trkIn("TR00.TRK", trk);
    ForwardReader colIn("TR00.COL", col);
    documents.Trk = ReadTrkDocument(trkIn, isNfs3);
    documents.Col = ReadColDocument(colIn, isNfs3);
    const BuiltTrack again = BuildTrack(
        documents, "TR00.TRK", "TR00.COL", [](const std::string&) {}, LevelChoice::All);
    for (std::size_t sb = 0; sb < again.Superblocks.size(); ++sb) {
      const SuperblockMesh& was = converted.Recording.Superblocks.at(sb).Mesh;
      const SuperblockMesh& now = again.Superblocks[sb].Mesh;
      ASSERT_EQ(now.Points.size(), was.Points.size());
      ASSERT_EQ(now.Polygons.size(), was.Polygons.size());
      for (std::size_t p = 0; p < now.Points.size(); ++p) {
        const bool moved = sb == 0 && std::find(points.begin(), points.end(),
                                                static_cast<int32_t>(p)) != points.end();
        const std::array<double, 3> by =
            moved ? std::array<double, 3>{kMove[0], kMove[1], -kMove[2]} : std::array<double, 3>{};
        EXPECT_EQ(now.Points[p].X - was.Points[p].X, by[0])
            << "superblock " << sb + 1 << ", point " << p;
        EXPECT_EQ(now.Points[p].Y - was.Points[p].Y, by[1])
            << "superblock " << sb + 1 << ", point " << p;
        EXPECT_EQ(now.Points[p].Z - was.Points[p].Z, by[2])
            << "superblock " << sb + 1 << ", point " << p;
      }
      for (std::size_t q = 0; q < now.Polygons.size(); ++q) {
        EXPECT_EQ(now.Polygons[q].Layer, was.Polygons[q].Layer);
        for (std::size_t c = 0; c < 4; ++c) {
          EXPECT_EQ(now.Polygons[q].Corners[c].Point, was.Polygons[q].Corners[c].Point);
        }
      }
    }

    GlbEdit lower = Open(converted);
    for (const int32_t point : points) lower.MovePoint(result.Mesh, "0001 medium", point, kMove);
    EXPECT_NE(testing::MessageOf<RefusedEditError>([&] {
                Apply(converted, lower.Written(), out.Path());
              }).find("its copies were moved to different places"),
              std::string::npos);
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
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[1], "superblock 2: object " + object.substr(12) + " moved");
  EXPECT_TRUE(changes[2].starts_with("superblock 2: the clipping rectangle of block "))
      << changes[2];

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

struct Accepted {
  std::string Name;
  std::function<AcceptedEdit(GlbEdit&, OriginalRecords&)> Edit;
  // The edit applied to copies of the files under lower-case names, which
  // are the same track: its identity is the files' hashes.
  bool LowerCaseFiles = false;
};

AcceptedEdit MoveAPlacedObject(GlbEdit& e, OriginalRecords& t) {
  const int32_t o = ObjectOfKind(t, 2, kPlacedObject);
  json& node = e.Node("0002 object " + std::to_string(o + 1));
  node["translation"][0] = node["translation"][0].get<double>() + 3.0;
  node["translation"][2] = node["translation"][2].get<double>() - 1.0;
  const RecordOrigin& origin = t.Superblocks[1].Origins.Objects[static_cast<std::size_t>(o)];
  return AcceptedEdit{{"superblock 2: object " + std::to_string(o + 1) + " moved",
                       "superblock 2: the clipping rectangle of block " +
                           std::to_string(origin.Block + 1) + " grown to hold what moved"},
                      {PositionBytes(t, 2, origin)},
                      {ClippingBytes(t, 2, origin.Block)}};
}

// The file name in lower case.
std::filesystem::path LowerCase(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return path.parent_path() / name;
}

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
         AcceptedEdit edit{{"superblock 2: 1 point moved (" + std::to_string(copies.at(2).size()) +
                            " vertex records)"},
                           {},
                           {}};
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
         const RecordOrigin& origin = t.Superblocks[1].Origins.Points[static_cast<std::size_t>(p)];
         // The shape's point, placed in its block, moved out of its rectangle.
         return AcceptedEdit{{"superblock 2: 1 shape point moved",
                              "superblock 2: the clipping rectangle of block " +
                                  std::to_string(origin.Block + 1) + " grown to hold what moved"},
                             {VertexBytes(t, 2, origin)},
                             {ClippingBytes(t, 2, origin.Block)}};
       }},
      {"a vertex of a .COL shape that superblock 1 keeps",
       [kMove](GlbEdit& e, OriginalRecords& t) {
         const int32_t p = PointsWhere(t, 1, [](const RecordOrigin& o) {
                             return o.Block == kColFileBlock;
                           }).front();
         MovePoints(e, t, 1, {p}, kMove);
         return AcceptedEdit{
             {"superblock 1: 1 shape point moved"},
             {VertexBytes(t, 1, t.Superblocks[0].Origins.Points[static_cast<std::size_t>(p)])},
             {}};
       }},
      {"a placed object", MoveAPlacedObject},
      {"a placed object, the files under lower-case names", MoveAPlacedObject, true},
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
      {"an animated object held on its first frame's place, as Blender 4 writes it (two keys)",
       [](GlbEdit& e, OriginalRecords& t) {
         const int32_t o = ObjectOfKind(t, 2, kAnimatedObject);
         const int node = NodeIndex(e, "0002 object " + std::to_string(o + 1));
         json& animation = e.File.Json["animations"][0];
         std::size_t frames = 0;
         for (const json& channel : animation["channels"]) {
           if (channel["target"]["node"] != node) continue;
           json& sampler = animation["samplers"][channel["sampler"].get<int>()];
           const int times = sampler["input"];
           const int places = sampler["output"];
           frames = e.File.Json["accessors"][times]["count"];
           const int heldTimes = e.AddAccessor(2, "SCALAR", 5126);
           const int heldPlaces = e.AddAccessor(2, "VEC3", 5126);
           e.SetFloat(heldTimes, 0, 0, e.Float(times, 0, 0));
           e.SetFloat(heldTimes, 1, 0, e.Float(times, frames - 1, 0));
           for (std::size_t k = 0; k < 6; ++k) {
             e.SetFloat(heldPlaces, k / 3, k % 3, e.Float(places, 0, k % 3));
           }
           sampler = {{"input", heldTimes}, {"output", heldPlaces}, {"interpolation", "STEP"}};
         }
         EXPECT_GT(frames, 2u) << "an animated object of more frames than the two keys";
         const RecordOrigin& origin = t.Superblocks[1].Origins.Objects[static_cast<std::size_t>(o)];
         AcceptedEdit edit{{"superblock 2: object " + std::to_string(o + 1) + ": " +
                            std::to_string(frames - 1) + " keys moved"},
                           {},
                           {}};
         for (std::size_t k = 1; k < frames; ++k) {
           edit.MustChange.push_back(PositionBytes(t, 2, origin, k));
         }
         return edit;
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
      std::filesystem::path trkFile = converted.Trk;
      std::filesystem::path colFile = converted.Col;
      if (accepted.LowerCaseFiles) {
        const std::filesystem::path copies = converted.Dir / "lower-case";
        std::filesystem::create_directory(copies);
        trkFile = LowerCase(copies / converted.Trk.filename());
        colFile = LowerCase(copies / converted.Col.filename());
        std::filesystem::copy_file(converted.Trk, trkFile);
        std::filesystem::copy_file(converted.Col, colFile);
      }
      EXPECT_EQ(Apply(converted, edit.Written(), out, trkFile), expected.Report);
      const std::array<std::pair<bool, const Bytes*>, 2> files = {{{false, &trk}, {true, &col}}};
      std::vector<bool> changed(expected.MustChange.size());
      for (const auto& [inCol, before] : files) {
        const Bytes after = FileBytes(out / (inCol ? colFile : trkFile).filename());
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
  // Gets the conversion as well, because edits that pick a point need the recorded mesh to look up
  // its corners.
  std::function<void(GlbEdit&, const Converted&)> Edit;
  std::string Message;  // a part of the refusal's message
};

std::vector<Refused> RefusedEdits() {
  return {
      {"a deleted face (not one on the places of another, which Merge by Distance removes)",
       [](GlbEdit& e, const Converted&) { DeleteATriangleOfItsOwnPlaces(e); }, "lost a triangle"},
      {"a vertex of no polygon (added, or its UVMap.001 edited)",
       [](GlbEdit& e, const Converted&) {
         const int identities = e.Mesh("0001")["primitives"][0]["attributes"]["TEXCOORD_1"];
         e.SetFloat(identities, 0, 0, 900000.0f);
       },
       "faces were added to mesh \"0001\""},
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
       "given material \"Material.001\", which is not a texture of the track"},
      {"changed texture coordinates",
       [](GlbEdit& e, const Converted&) {
         const int uv = e.Mesh("0001")["primitives"][0]["attributes"]["TEXCOORD_0"];
         e.SetFloat(uv, 0, 0, 0.5f);
       },
       "texture coordinates"},
      {"keys resampled in a file without custom properties",
       [](GlbEdit& e, const Converted&) {
         for (json& node : e.File.Json["nodes"]) node.erase("extras");
         for (json& scene : e.File.Json["scenes"]) scene.erase("extras");
         const int times = e.File.Json["animations"][0]["samplers"][0]["input"];
         e.SetFloat(times, 1, 0, e.Float(times, 1, 0) + 0.01f);
       },
       "export with Include > Custom Properties on (export_extras=True), which carries it, and "
       "with Animation > Always Sample Animations off (export_force_sampling=False)"},
      {"another track's file, or a second round on the edited track",
       [](GlbEdit& e, const Converted&) {
         e.File.Json["scenes"][0]["extras"]["trkFnv1a64"] = "0123456789abcdef";
       },
       "made from another track: its trkFnv1a64 is \"0123456789abcdef\""},
      {"a second round, told the way out",
       [](GlbEdit& e, const Converted&) {
         e.File.Json["scenes"][0]["extras"]["colFnv1a64"] = "0123456789abcdef";
       },
       "if this track is what an earlier --apply wrote, convert it again (morvane-convert "
       "--format glb) and edit the new .glb"},
      {"a seam point moved in one superblock only",
       [](GlbEdit& e, const Converted& c) {
         const OriginalRecords track{{}, c.Recording.Superblocks, c.IsNfs3};
         // Block 2's points placed from the next superblock's first block.
         const int32_t p =
             PointsWhere(track, 1, [](const RecordOrigin& o) {
               return o.List == RecordList::BlockVertices && o.Block == 1 && o.Record == 0;
             }).front();
         MovePoints(e, track, 1, CopiesOf(track, 1, p).at(1), {0, 1.0f, 0});
       },
       "(the blocks it joins lie in different superblocks), which were moved apart, opening a "
       "crack: select both objects"},
      {"Apply All Transforms on a placed object",
       [](GlbEdit& e, const Converted& c) {
         const OriginalRecords track{{}, c.Recording.Superblocks, c.IsNfs3};
         json& node =
             e.Node("0002 object " + std::to_string(ObjectOfKind(track, 2, kPlacedObject) + 1));
         ApplyTransform(e, node, node["translation"]);
         node.erase("translation");
       },
       "object \"0002 object 1\"'s shape moved whole by the object's place (Object > Apply > All "
       "Transforms or Location"},
      {"Apply All Transforms on an animated object, at its second key",
       [](GlbEdit& e, const Converted& c) {
         const OriginalRecords track{{}, c.Recording.Superblocks, c.IsNfs3};
         const std::string name =
             "0002 object " + std::to_string(ObjectOfKind(track, 2, kAnimatedObject) + 1);
         const json& animation = e.File.Json["animations"][0];
         for (const json& channel : animation["channels"]) {
           if (channel["target"]["node"] != NodeIndex(e, name)) continue;
           const int keys = animation["samplers"][channel["sampler"].get<int>()]["output"];
           const json at = {e.Float(keys, 1, 0), e.Float(keys, 1, 1), e.Float(keys, 1, 2)};
           ApplyTransform(e, e.Node(name), at);
           e.Node(name)["translation"] = at;
         }
       },
       "'s shape moved whole by the object's place (Object > Apply > All Transforms or Location"},
      {"an animated object moved with G, not its keys",
       [](GlbEdit& e, const Converted& c) {
         const OriginalRecords track{{}, c.Recording.Superblocks, c.IsNfs3};
         json& node =
             e.Node("0002 object " + std::to_string(ObjectOfKind(track, 2, kAnimatedObject) + 1));
         node["translation"][0] = node["translation"][0].get<double>() + 5.0;
       },
       "was moved off the path of its keys (with G), which the game does not show: it moves by "
       "its keys alone; move its keys instead"},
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
  // Sizes 0 to 16 are tried one by one, then in steps of an eighth of the size: 18, 20, 22, 24, 27
  // and so on. This covers the headers closely and keeps the number of runs small; the full size
  // is left out.
  for (std::size_t size = 0; size < whole.size(); size += std::max<std::size_t>(1, size / 8)) {
    const Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    // Calls the reader directly on bytes in memory; the name is only a label, and no file called
    // cut.glb is made.
    EXPECT_THROW(edit::ReadGlbScene(prefix, "cut.glb"), Error) << size << " bytes";
  }
}

}  // namespace
}  // namespace morvane
