// The glTF JSON text of composed documents: every member in its place with
// its numbers as written, and names that are not UTF-8 made valid.

#include <gtest/gtest.h>

#include <string>

#include "gltf/GltfDocument.h"

namespace morvane::gltf {
namespace {

// Joins the pieces handed to Put, in call order, so that a test can compare or search the whole
// text. Append copies each piece, so nothing here depends on how long the writer keeps its buffer.
class StringSink final : public JsonSink {
 public:
  void Put(std::string_view text) override { Text.append(text); }
  std::string Text;
};

// A fresh sink for each call keeps one document's text out of the next, which the loop over names
// below relies on.
std::string JsonOf(const Document& d) {
  StringSink sink;
  WriteGltfJson(d, sink);
  return sink.Text;
}

// A document with one of everything: a superblock node with a mesh of two
// primitives and an animated object under it, a level of detail in the
// second scene, a textured masked material and a plain one, an image,
// bounded and unbounded accessors.
Document SmallDocument() {
  Document d;
  d.Generator = "Morvane 1.0";
  d.SceneName = "TR00";
  d.TrackFile = "TR00.TRK";
  d.ColFile = "TR00.COL";
  d.TrkFnv1a64 = 0x0123456789abcdef;
  d.ColFnv1a64 = 0xf00d;
  d.FrameSeconds = 1.0 / 30;
  d.Levels = "all";
  d.StoredLevelBlocks = 7;
  d.ThreeCountBlocks = 1;
  d.SceneNodes = {0};
  d.LevelSceneNodes = {2};
  d.LevelSceneName = "TR00 medium and low detail";
  d.Nodes.push_back({"Superblock 0001", 0, std::nullopt, {1}, 1, std::nullopt, {}});
  AnimationFrame first;
  first.A = 1;
  first.B = -2;
  first.C = 3;
  first.V = 400;
  AnimationFrame second;
  second.V = -1;
  d.Nodes.push_back({"Object 1",
                     1,
                     std::array<double, 3>{0.1, -0.0, 1e-7},
                     {},
                     1,
                     ObjectExtras{5, 0, 2, 3, {1, 2}, {first, second}},
                     {}});
  d.Nodes.push_back({"0001 low", 0, std::nullopt, {}, 1, std::nullopt, "low"});
  d.Meshes.push_back({"Superblock 0001", {{0, 1, 4, 2, 0}, {0, 1, 4, 3, 1}}, 1, std::nullopt});
  d.Meshes.push_back({"Shape 1.2", {{0, 1, 4, 2, 1}}, 1, ShapeOrigin{1, 2}});
  d.Materials.push_back({42, "Surf__042", {255, 128, 0}, 0, true});
  d.Materials.push_back({7, "Surf__007", {300, -1, 51}, -1, false});
  d.Unlit = true;
  d.Images.push_back({"0042", 2});
  d.TextureSampler = {kNearest, kNearestMipmapNearest};
  d.Bounds.push_back({{-1.5f, 0.1f, 0.0f}, {2.0f, 100000.0f, 1e-5f}});
  d.Accessors.push_back({0, 0, 4, kFloat, 3, 0});
  d.Accessors.push_back({48, 0, 4, kFloat, 2, -1});
  d.Accessors.push_back({0, 1, 6, kUnsignedShort, 1, -1});
  d.BufferViews.push_back({0, 80, 12, kArrayBuffer});
  d.BufferViews.push_back({80, 12, 0, kElementArrayBuffer});
  d.BufferViews.push_back({92, 5000000000, 0, 0});
  d.AnimationName = "Objects";
  d.Channels.push_back({1, 0, 1});
  d.Channels.push_back({1, 0, 2});
  d.BufferLength = 5000000092;
  return d;
}

// Numbers are the shortest text that reads back as the same double; a float
// goes out as the double it widens to (0.1f as 0.10000000149011612).
TEST(WriteGltfJson, WritesEveryMemberOfADocumentInItsPlace) {
  EXPECT_EQ(
      JsonOf(SmallDocument()),
      R"({"asset":{"version":"2.0","generator":"Morvane 1.0","extras":{"trackFile":"TR00.TRK",)"
      R"("colFile":"TR00.COL","game":"Need for Speed II","frameSeconds":0.03333333333333333,)"
      R"("levelsOfDetail":"all","storedLevelBlocks":7,"threeCountBlocks":1}},)"
      R"("extensionsUsed":["KHR_materials_unlit"],"scene":0,)"
      R"("scenes":[{"name":"TR00","nodes":[0],)"
      R"("extras":{"morvaneIdentity":1,"trackFile":"TR00.TRK","colFile":"TR00.COL","game":"nfs2",)"
      R"("trkFnv1a64":"0123456789abcdef","colFnv1a64":"000000000000f00d",)"
      R"("frameSeconds":0.03333333333333333,"levelsOfDetail":"all"}},)"
      R"({"name":"TR00 medium and low detail","nodes":[2]}],)"
      R"("nodes":[{"name":"Superblock 0001","mesh":0,"children":[1],"extras":{"superblock":1}},)"
      R"({"name":"Object 1","mesh":1,"translation":[0.1,-0.0,1e-7],"extras":{"superblock":1,)"
      R"("kind":5,"block":0,"objectSection":2,"record":3,"shapeSection":1,"shape":2,)"
      R"("frames":"{\"A\":[1,0],\"B\":[-2,0],\"C\":[3,0],\"V\":[400,-1]}"}},)"
      R"({"name":"0001 low","mesh":0,"extras":{"superblock":1,"levelOfDetail":"low"}}],)"
      R"("meshes":[{"name":"Superblock 0001","primitives":[)"
      R"({"attributes":{"POSITION":0,"TEXCOORD_0":1,"TEXCOORD_1":4},"indices":2,"material":0},)"
      R"({"attributes":{"POSITION":0,"TEXCOORD_0":1,"TEXCOORD_1":4},"indices":3,"material":1}],)"
      R"("extras":{"superblock":1}},)"
      R"({"name":"Shape 1.2","primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":1,"TEXCOORD_1":4},)"
      R"("indices":2,"material":1}],"extras":{"superblock":1,"shapeSection":1,"shape":2}}],)"
      R"("materials":[{"name":"Surf__042","pbrMetallicRoughness":{)"
      R"("baseColorFactor":[1.0,1.0,1.0,1.0],"metallicFactor":0.0,)"
      R"("roughnessFactor":1.0,"baseColorTexture":{"index":0}},)"
      R"("extensions":{"KHR_materials_unlit":{}},)"
      R"("extras":{"textureNumber":42,"recordColour":"#ff8000"},"alphaMode":"MASK"},)"
      R"({"name":"Surf__007","pbrMetallicRoughness":{"baseColorFactor":[1.0,0.0,0.2,1.0],)"
      R"("metallicFactor":0.0,"roughnessFactor":1.0},"extensions":{"KHR_materials_unlit":{}},)"
      R"("extras":{"textureNumber":7,"recordColour":"#ff0033"}}],)"
      R"("textures":[{"sampler":0,"source":0}],)"
      R"("images":[{"name":"0042","bufferView":2,"mimeType":"image/png"}],)"
      R"("samplers":[{"magFilter":9728,"minFilter":9984,"wrapS":10497,"wrapT":10497}],)"
      R"("accessors":[{"bufferView":0,"componentType":5126,"count":4,"type":"VEC3",)"
      R"("min":[-1.5,0.10000000149011612,0.0],"max":[2.0,100000.0,0.000009999999747378752]},)"
      R"({"bufferView":0,"byteOffset":48,"componentType":5126,"count":4,"type":"VEC2"},)"
      R"({"bufferView":1,"componentType":5123,"count":6,"type":"SCALAR"}],)"
      R"("bufferViews":[{"buffer":0,"byteLength":80,"byteStride":12,"target":34962},)"
      R"({"buffer":0,"byteLength":12,"byteOffset":80,"target":34963},)"
      R"({"buffer":0,"byteLength":5000000000,"byteOffset":92}],)"
      R"("buffers":[{"byteLength":5000000092}],)"
      R"("animations":[{"name":"Objects","channels":[)"
      R"({"sampler":0,"target":{"node":1,"path":"translation"}},)"
      R"({"sampler":1,"target":{"node":1,"path":"translation"}}],)"
      R"("samplers":[{"input":0,"output":1,"interpolation":"LINEAR"},)"
      R"({"input":0,"output":2,"interpolation":"LINEAR"}]}]})");
}

TEST(WriteGltfJson, EmptyDocumentLeavesOutEveryEmptyArray) {
  Document d;
  d.SceneName = "TR00";
  d.Game = Game(true);
  d.FrameSeconds = 0.5;
  EXPECT_EQ(JsonOf(d),
            R"({"asset":{"version":"2.0","generator":"","extras":{"trackFile":"","colFile":"",)"
            R"("game":"Need for Speed 3 PlayStation","frameSeconds":0.5,"levelsOfDetail":"",)"
            R"("storedLevelBlocks":0,"threeCountBlocks":0}},)"
            R"("scene":0,"scenes":[{"name":"TR00","extras":{"morvaneIdentity":1,"trackFile":"",)"
            R"("colFile":"","game":"nfs3ps","trkFnv1a64":"0000000000000000",)"
            R"("colFnv1a64":"0000000000000000","frameSeconds":0.5,"levelsOfDetail":""}}]})");
}

// JSON is UTF-8: each faulty byte sequence (a file name in another encoding,
// a sequence cut short, an overlong or a stray continuation byte) becomes one
// replacement character, U+FFFD, and the bytes after it are read afresh.
// Control characters and quotes are escaped.
TEST(WriteGltfJson, NamesBecomeValidJsonStrings) {
  const std::string replacement = "\xEF\xBF\xBD";
  // E0 80 gives two replacements because 80 cannot follow E0, so each byte is faulty alone; F0 9F
  // 98 is a proper start cut short and gives one. The literal before "b" is split because \x takes
  // in every hex digit that follows, and b is one.
  const struct {
    std::string Name;
    std::string Json;
  } cases[] = {
      {"TR00", "\"TR00\""},
      {"TR\xC3\xA9", "\"TR\xC3\xA9\""},
      {"TR\xE9", "\"TR" + replacement + "\""},
      {"TR\xE9.TRK", "\"TR" + replacement + ".TRK\""},
      {"\xE0\x80x", "\"" + replacement + replacement + "x\""},
      {"a\x80\xFF"
       "b",
       "\"a" + replacement + replacement + "b\""},
      {"\xF0\x9F\x98", "\"" + replacement + "\""},
      {"say \"hi\"\\", R"("say \"hi\"\\")"},
      {"tab\t\x01\x1F", R"("tab\t\u0001\u001f")"},
  };
  for (const auto& c : cases) {
    Document d;
    d.SceneName = c.Name;
    const std::string json = JsonOf(d);
    // The search runs on to the "extras" member, so the name's closing quote is checked as well
    // and nothing may stand between the two.
    EXPECT_NE(json.find("\"scenes\":[{\"name\":" + c.Json + ",\"extras\""), std::string::npos)
        << "name " << c.Name << " gives " << json;
  }
}

}  // namespace
}  // namespace morvane::gltf
