// Writes the viewer pages of composed tracks of both games for the browser
// test (tests/browser/check-viewer.mjs):
//
//   morvane-viewer-pages FOLDER
//
// FOLDER holds what morvane-sample-track wrote into it: the sample track and
// the demo circuit. Beside them go tracks of one flat square, kSquareHalf
// units either side of the origin, in one texture whose picture is one
// colour (kSolidColour) and whose texture record is black: the page must
// show the picture as it is, not multiplied by the record's colour. Each
// track is converted as `--format html`
// converts it. FOLDER/pages.json lists the pages, each with
// the camera fragment the test opens it with (none: the page frames the
// track itself); for the square, the colour that the middle of the
// picture must show: the camera looks at the square's middle from above;
// for the demo circuit, the triangles of its levels of detail: the high
// level's, which the page shows with the rest of the track, and the medium
// and low levels', which the page's buttons add.
// FOLDER/speed.json names the page of a realistic generated track (TR04,
// the benchmark's: 65 superblocks of 8 blocks with shapes and objects), whose
// size and first frame tests/browser/measure-viewer.mjs measures.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/ConvertTrack.h"
#include "composer/ArchiveComposer.h"
#include "composer/DemoTrack.h"
#include "composer/TrackComposer.h"

namespace {

namespace composer = morvane::composer;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr int16_t kSquareHalf = 20 * 256;  // 20 units, in 1/256 of a unit
constexpr uint32_t kSolidColour = 0xE0781E;
constexpr const char* kSquareCamera = "camera=0,24,18,0,0,0";

composer::Block SquareBlock(bool isNfs3) {
  composer::Block block;
  const auto h = kSquareHalf;
  block.OwnRefVertices = {{static_cast<int16_t>(-h), 0, static_cast<int16_t>(-h)},
                          {h, 0, static_cast<int16_t>(-h)},
                          {h, 0, h},
                          {static_cast<int16_t>(-h), 0, h}};
  block.PolyGroup3 = {{0, {0, 1, 2, 3}}};
  const std::size_t recordSize = isNfs3 ? 6 : 8;
  block.PolygonAreaPadding = static_cast<uint32_t>((4 - recordSize % 4) % 4);
  return block;
}

composer::Archive SolidArchive(bool isNfs3) {
  constexpr uint16_t kSize = 8;
  composer::ArchivePicture picture{isNfs3 ? composer::kPsRgb888 : composer::kBgr888, kSize, kSize,
                                   std::vector<uint32_t>(kSize * kSize, kSolidColour)};
  composer::Archive archive;
  archive.IsPlayStation = isNfs3;
  archive.Entries.push_back(composer::ArchiveEntry{"0000", picture, {}, 0, 0});
  return archive;
}

// The square track of one game, as TR03.TRK or ZZZTR03.TRK, with its .COL
// file (one texture record, its colour bytes black) and archive.
fs::path WriteSquareTrack(const fs::path& folder, bool isNfs3) {
  const fs::path trk = folder / (isNfs3 ? "ZZZTR03.TRK" : "TR03.TRK");
  composer::WriteFile(trk, composer::ComposeTrk(composer::OneSuperblockTrack(isNfs3, {SquareBlock(isNfs3)})));
  composer::WriteFile(folder / (isNfs3 ? "ZTR03.COL" : "TR03.COL"),
                      composer::ComposeCol({{composer::TextureSection({{0, 0, 0, 0, 0}})}}));
  composer::WriteFile(folder / (isNfs3 ? "ZTR030.PSH" : "TR030.QFS"),
                      composer::ComposeArchive(SolidArchive(isNfs3)));
  return trk;
}

// Converts the track as `--format html` does; returns its page.
fs::path ConvertToPage(const fs::path& trk) {
  const morvane::TrackJob job = morvane::ResolveTrackJob(trk);
  morvane::ConvertOptions options;
  options.Formats = {morvane::OutputFormat::Html};
  morvane::ConvertTrack(job, [](const std::string&) {}, options);
  return job.Names.Folder / job.Names.Page;
}

json Colour(uint32_t rgb) { return {rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF}; }

// The triangles of each level of the demo circuit, whose polygons are all
// quads of four corners.
json DemoLevelTriangles(bool isNfs3) {
  std::size_t high = 0;
  std::size_t medium = 0;
  std::size_t low = 0;
  for (const composer::Superblock& superblock : composer::DemoTrack(isNfs3).Superblocks) {
    for (const composer::Block& b : superblock.Blocks) {
      high += 2 * (b.PolyGroup3.size() + b.PolyGroup3Second.size());
      medium += 2 * (b.PolyGroup2.size() + b.PolyGroup2Second.size());
      low += 2 * (b.PolyGroup1.size() + b.PolyGroup1Second.size());
    }
  }
  return {{"high", high}, {"medium", medium}, {"low", low}};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: morvane-viewer-pages FOLDER\n";
    return 2;
  }
  const fs::path folder = argv[1];
  try {
    json pages = json::array();
    for (const bool isNfs3 : {false, true}) {
      const fs::path sample = isNfs3 ? "ZZZTR00.TRK" : "TR00.TRK";
      pages.push_back({{"page", fs::absolute(ConvertToPage(folder / sample)).string()}});
      const fs::path demo = composer::DemoFiles(isNfs3).Trk;
      pages.push_back({{"page", fs::absolute(ConvertToPage(folder / demo)).string()},
                       {"levels", DemoLevelTriangles(isNfs3)}});
      pages.push_back({{"page", fs::absolute(ConvertToPage(WriteSquareTrack(folder, isNfs3))).string()},
                       {"fragment", kSquareCamera},
                       {"middle", Colour(kSolidColour)}});
    }
    std::ofstream(folder / "pages.json") << pages.dump(2) << '\n';
    const fs::path realistic = folder / "TR04.TRK";
    composer::WriteFile(realistic, composer::ComposeTrk(composer::GeneratedTrack(
                                       false, {65, 8, 150, 150, false, true})));
    composer::WriteFile(folder / "TR04.COL", composer::ComposeCol(composer::GeneratedCol(false)));
    std::ofstream(folder / "speed.json")
        << json({{"page", fs::absolute(ConvertToPage(realistic)).string()}}).dump(2) << '\n';
  } catch (const std::exception& error) {
    std::cerr << "morvane-viewer-pages: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
