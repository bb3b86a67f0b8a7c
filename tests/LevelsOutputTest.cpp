// The groups of polygon records that each output gets of a block, in each
// layout a block may hold them (support/LevelBlocks.h): the .lwo files,
// which read every block by its three counts unless --levels says
// otherwise, and the .glb's nodes, which show a block that stores its
// levels by them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "support/GlbChecker.h"
#include "support/KeepForValidation.h"
#include "support/LevelBlocks.h"
#include "support/Lwo2Checker.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using nlohmann::json;
using testing::GroupTexture;

// Texture numbers by where they went: a .lwo layer or .glb node by name.
using Groups = std::map<std::string, std::multiset<int>>;

// The texture records of the cases: record r shows texture number r.
composer::ColFile TextureTable() {
  std::vector<composer::TextureRecord> textures;
  for (uint16_t r = 0; r <= testing::kTrailingTexture; ++r) textures.push_back({r, 0, 9, 9, 9});
  return {{composer::TextureSection(textures)}};
}

// "Surf__031" gives 31.
int TextureOfSurface(const std::string& name) { return std::stoi(name.substr(6)); }

// The textures of each layer of a .lwo file ("" for a file's one layer).
Groups LwoGroups(const std::filesystem::path& file) {
  const testing::Lwo2File lwo = testing::CheckLwo2File(file);
  Groups groups;
  for (const testing::Lwo2Layer& layer : lwo.Layers) {
    std::multiset<int>& textures = groups[layer.Name];
    for (const testing::Lwo2PolygonTag& tag : layer.PolygonTags) {
      textures.insert(TextureOfSurface(lwo.Tags.at(tag.Tag)));
    }
  }
  return groups;
}

// The textures of each node's mesh, a quad's two triangles once, and the
// nodes of the second scene, which viewers do not show by default.
Groups GlbGroups(const std::filesystem::path& file, std::set<std::string>& hidden) {
  const testing::GlbFile glb = testing::CheckGlbFile(file);
  const json& gltf = glb.Json;
  const json& scenes = gltf.at("scenes");
  EXPECT_LE(scenes.size(), 2u);
  if (scenes.size() > 1) {
    for (const json& node : scenes.at(1).at("nodes")) {
      hidden.insert(gltf.at("nodes").at(node.get<int>()).at("name").get<std::string>());
    }
  }
  Groups groups;
  for (const json& node : gltf.at("nodes")) {
    if (!node.contains("mesh")) continue;
    const std::string name = node.at("name");
    for (const json& primitive :
         gltf.at("meshes").at(node.at("mesh").get<int>()).at("primitives")) {
      const int texture = gltf.at("materials")
                              .at(primitive.at("material").get<int>())
                              .at("extras")
                              .at("textureNumber");
      const int triangles =
          gltf.at("accessors").at(primitive.at("indices").get<int>()).at("count").get<int>() / 3;
      for (int q = 0; q < triangles / 2; ++q) groups[name].insert(texture);
    }
  }
  return groups;
}

std::multiset<int> Textures(int texture, int count) {
  std::multiset<int> textures;
  for (int k = 0; k < count; ++k) textures.insert(texture);
  return textures;
}

std::multiset<int> Both(std::multiset<int> a, const std::multiset<int>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// The three-count reading of the block: groups 1 and 2 passed over (for the
// PlayStation, the records in their share of the three counts), the rest
// converted.
std::multiset<int> ThreeCountTextures(const composer::Block& b, bool isNfs3) {
  std::vector<int> area;
  for (const auto* group : {&b.PolyGroup1, &b.PolyGroup1Second, &b.PolyGroup2, &b.PolyGroup2Second,
                            &b.PolyGroup3, &b.PolyGroup3Second, &b.Trailing}) {
    for (const composer::PolygonRecord& record : *group) area.push_back(record.Texture);
  }
  const std::size_t leading = b.PolyGroup1.size() + b.PolyGroup2.size();
  const std::size_t passed =
      isNfs3 ? area.size() * leading / (leading + b.PolyGroup3.size()) : leading;
  return std::multiset<int>(area.begin() + static_cast<std::ptrdiff_t>(passed), area.end());
}

struct Outputs {
  Groups Lwo;
  Groups Glb;
  std::set<std::string> Hidden;
};

Outputs Convert(const testing::LevelBlockCase& test, std::optional<LevelChoice> levels) {
  testing::TempDir dir;
  const std::string name = test.Track.IsNfs3 ? "ZZZTR00" : "TR00";
  composer::WriteFile(dir / (name + ".TRK"), composer::ComposeTrk(test.Track));
  composer::WriteFile(dir / (test.Track.IsNfs3 ? "ZTR00.COL" : "TR00.COL"),
                      composer::ComposeCol(TextureTable()));
  ConvertOptions options;
  options.Formats = {OutputFormat::Lwo, OutputFormat::Glb};
  options.Textures = false;
  options.Levels = levels;
  const TrackJob job = ResolveTrackJob(dir / (name + ".TRK"));
  ConvertTrack(
      job, [](const std::string&) {}, options);
  Outputs out;
  out.Lwo = LwoGroups(job.Names.Lwo(1));
  const std::filesystem::path glb = job.Names.Folder / job.Names.Glb;
  out.Glb = GlbGroups(glb, out.Hidden);
  testing::KeepForValidation(glb, "LevelsOutput-" + name);
  return out;
}

TEST(LevelsOutput, EachOutputGetsTheGroupsOfItsReading) {
  for (const testing::LevelBlockCase& test : testing::LevelBlockCases()) {
    SCOPED_TRACE(test.Name);
    const bool isNfs3 = test.Track.IsNfs3;
    if (!test.Converts) {
      EXPECT_THROW(Convert(test, std::nullopt), CorruptFileError);
      continue;
    }
    const composer::Block& block = test.Track.Superblocks.front().Blocks.front();
    const std::multiset<int> threeCounts = ThreeCountTextures(block, isNfs3);
    Groups lwoHigh{{"", threeCounts}};
    Groups lwoAll = lwoHigh;
    Groups glbAll{{"0001", threeCounts}};
    Groups glbHigh = glbAll;
    if (test.Stored) {
      const testing::GroupCounts& c = *test.Stored;
      const auto level = [&](int l) {
        return Both(Textures(GroupTexture(l, 0), c[l][0]), Textures(GroupTexture(l, 1), c[l][1]));
      };
      glbHigh = {{"0001", Textures(GroupTexture(2, 0), c[2][0])}};
      if (c[2][1] > 0) glbHigh["0001 upright"] = Textures(GroupTexture(2, 1), c[2][1]);
      glbAll = glbHigh;
      lwoHigh = {{"", level(2)}};
      lwoAll = lwoHigh;
      if (!level(1).empty() || !level(0).empty()) {
        lwoAll = {{"high", level(2)}};
        for (const auto& [l, node] : {std::pair{1, "medium"}, std::pair{0, "low"}}) {
          if (level(l).empty()) continue;
          lwoAll[node] = level(l);
          glbAll[std::string("0001 ") + node] = level(l);
        }
      }
    }
    std::set<std::string> hiddenAll;
    for (const auto& [node, textures] : glbAll) {
      if (node == "0001 medium" || node == "0001 low") hiddenAll.insert(node);
    }

    const Outputs byDefault = Convert(test, std::nullopt);
    EXPECT_EQ(byDefault.Lwo, (Groups{{"", threeCounts}})) << "the .lwo files read three counts";
    EXPECT_EQ(byDefault.Glb, glbAll);
    EXPECT_EQ(byDefault.Hidden, hiddenAll);
    const Outputs high = Convert(test, LevelChoice::High);
    EXPECT_EQ(high.Lwo, lwoHigh);
    EXPECT_EQ(high.Glb, glbHigh);
    EXPECT_TRUE(high.Hidden.empty());
    const Outputs all = Convert(test, LevelChoice::All);
    EXPECT_EQ(all.Lwo, lwoAll);
    EXPECT_EQ(all.Glb, glbAll);
    const Outputs counts = Convert(test, LevelChoice::ThreeCounts);
    EXPECT_EQ(counts.Lwo, byDefault.Lwo);
    EXPECT_EQ(counts.Glb, (Groups{{"0001", threeCounts}})) << "the .glb as before levels";
  }
}

}  // namespace
}  // namespace morvane
