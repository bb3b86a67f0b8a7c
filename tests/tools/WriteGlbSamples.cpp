// Writes composed tracks and their .lwo and .glb files for the checks that
// run outside the C++ tests: the Blender import test and scripts/render.
//
//   morvane-glb-samples FOLDER [--without-images]
//
// FOLDER/sample holds the sample track of both games, FOLDER/shared the
// sample track whose sign panels are each placed by two objects,
// FOLDER/black the sample track whose texture records all have black colour
// bytes. Unless told otherwise, every texture gets an 8 x 8 checkerboard
// image (with a transparent pixel for texture numbers from 10 on).
// FOLDER/expectations.json lists each .glb with what an importer should make
// of it, worked out from the superblock results the conversion handed out,
// not from the .glb: the mesh objects, their vertex and face totals (see
// Count), the materials with their base colours (the picture as it is, or
// the texture record's colour where there is no picture), the images, the
// alpha-masked materials, the look and the texture filter, and the animated
// objects. FOLDER/demo holds the demo circuit of Need for Speed II, whose
// blocks store their levels of detail, converted with its pictures, and
// FOLDER/demo/levels.json the spot, in Blender's axes, of a point that every
// level of blocks 4 and 5 uses (their shared row's left verge, which
// neither superblock seam holds).
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "col/SectionParts.h"
#include "composer/DemoTrack.h"
#include "composer/TrackComposer.h"
#include "gltf/GlbOutput.h"
#include "lwo/LwoOutput.h"
#include "support/MakePng.h"
#include "support/RecordingOutput.h"

namespace {

namespace composer = morvane::composer;
namespace fs = std::filesystem;
using nlohmann::json;

std::optional<morvane::EmbeddedImage> CheckerImage(int32_t textureNumber) {
  const auto shade = static_cast<uint8_t>(64 + textureNumber * 16 % 192);
  const bool transparent = textureNumber >= 10;
  return morvane::EmbeddedImage{
      morvane::testing::CheckerPng({255, 255, 255, 255}, {shade, 32, 96, 255}, transparent),
      transparent};
}

struct Totals {
  int MeshObjects = 0;
  int64_t Vertices = 0;
  int64_t Faces = 0;
  std::set<std::string> Materials;
  std::map<std::string, morvane::Colour> RecordColours;  // of the first surface of each
  std::set<std::string> Masked;  // with an image with transparent pixels
  std::vector<std::string> Animated;
};

// The vertices and faces that Blender makes of a list of polygons of one
// mesh: every corner of every polygon is a vertex of its own, and every
// triangle a face (a quad is two), none dropped.
std::pair<int64_t, int64_t> Count(const morvane::SuperblockMesh& mesh,
                                  const std::vector<std::size_t>& polygons) {
  int64_t corners = 0;
  int64_t triangles = 0;
  for (std::size_t q : polygons) {
    corners += mesh.Polygons[q].CornerCount;
    triangles += mesh.Polygons[q].CornerCount - 2;
  }
  return {corners, triangles};
}

Totals Expect(const std::vector<morvane::SuperblockResult>& results) {
  Totals totals;
  for (const morvane::SuperblockResult& r : results) {
    std::map<std::pair<int32_t, int32_t>, std::vector<std::size_t>> shapes;
    std::set<std::size_t> owned;
    for (const morvane::ObjectRecord& object : r.Scenery.Objects) {
      if (!object.Placed) continue;
      const auto key = std::pair(object.Placed->Section, object.Placed->ShapeIndex);
      if (shapes.count(key) != 0) continue;
      const morvane::ShapeExtent& extent =
          r.Scenery.ShapeSections.at(static_cast<std::size_t>(key.first))
              .Shapes.at(static_cast<std::size_t>(key.second));
      for (int32_t q = extent.FirstPolygon - 1; q < extent.FirstPolygon - 1 + extent.PolygonCount;
           ++q) {
        shapes[key].push_back(static_cast<std::size_t>(q));
        owned.insert(static_cast<std::size_t>(q));
      }
    }
    std::vector<std::size_t> track;
    for (std::size_t q = 0; q < r.Mesh.Polygons.size(); ++q) {
      if (owned.count(q) == 0) track.push_back(q);
      const morvane::MeshSurface& surface =
          r.Mesh.Surfaces[static_cast<std::size_t>(r.Mesh.Polygons[q].Surface)];
      totals.Materials.emplace(surface.Name.View());
      totals.RecordColours.emplace(surface.Name.View(), surface.Rgb);
      if (CheckerImage(surface.TextureNumber)->HasTransparency)
        totals.Masked.emplace(surface.Name.View());
    }
    const auto add = [&](const std::vector<std::size_t>& polygons) {
      if (polygons.empty()) return;
      const auto [vertices, faces] = Count(r.Mesh, polygons);
      ++totals.MeshObjects;
      totals.Vertices += vertices;
      totals.Faces += faces;
    };
    add(track);
    std::string name = std::to_string(r.Mesh.Superblock);
    name.insert(0, 4 - name.size(), '0');
    for (std::size_t o = 0; o < r.Scenery.Objects.size(); ++o) {
      const morvane::ObjectRecord& object = r.Scenery.Objects[o];
      if (!object.Placed) continue;
      add(shapes[std::pair(object.Placed->Section, object.Placed->ShapeIndex)]);
      if (object.Kind == morvane::kAnimatedObject)
        totals.Animated.push_back(name + " object " + std::to_string(o + 1));
    }
  }
  return totals;
}

// How a sample's materials look and its textures are sampled, with their
// names in the expectations.
struct Appearance {
  morvane::MaterialLook Look;
  morvane::TextureFilter Filter;
  const char* LookName;
  const char* FilterName;
};

// The base colour an importer should show for each material: "picture" for
// the picture as it is, else the record's colour (0 to 1 each).
json BaseColours(const Totals& totals, bool withImages) {
  json colours = json::object();
  for (const auto& [material, rgb] : totals.RecordColours) {
    colours[material] =
        withImages ? json("picture") : json{rgb.Red / 255.0, rgb.Green / 255.0, rgb.Blue / 255.0};
  }
  return colours;
}

// The sample .COL file with black colour bytes (7 to 9) in every texture
// record.
composer::ColFile BlackRecordsCol(bool isNfs3) {
  composer::ColFile col = composer::SampleCol(isNfs3);
  composer::Section& table = col.Sections.front();
  for (std::size_t at = 0; at + morvane::kTextureRecordSize <= table.Body.size();
       at += morvane::kTextureRecordSize) {
    std::fill_n(table.Body.begin() + static_cast<std::ptrdiff_t>(at + 7), 3, 0);
  }
  return col;
}

json ConvertTrack(const fs::path& folder, bool isNfs3, const composer::Track& track,
                  const composer::ColFile& col, bool withImages, const Appearance& appearance) {
  fs::create_directories(folder);
  const std::string trk = isNfs3 ? "ZZZTR00.TRK" : "TR00.TRK";
  composer::WriteFile(folder / trk, composer::ComposeTrk(track));
  composer::WriteFile(folder / (isNfs3 ? "ZTR00.COL" : "TR00.COL"), composer::ComposeCol(col));
  const auto log = [](const std::string&) {};
  morvane::LwoOutput lwo(log);
  morvane::GlbOutput glb(log, {morvane::kDefaultFrameSeconds,
                               withImages ? morvane::ImageSource(CheckerImage) : nullptr,
                               appearance.Look, appearance.Filter});
  morvane::testing::RecordingOutput recording;
  morvane::OutputSink* const outputs[] = {&lwo, &glb, &recording};
  morvane::ConvertTrack(morvane::ResolveTrackJob(folder / trk), log, outputs);
  const Totals totals = Expect(recording.Superblocks);
  const fs::path file = recording.Track.Names.Folder / morvane::GlbFileName(trk);
  std::cout << file.string() << '\n';
  return {{"file", fs::absolute(file).string()},
          {"meshObjects", totals.MeshObjects},
          {"vertices", totals.Vertices},
          {"faces", totals.Faces},
          {"materials", totals.Materials},
          {"baseColours", BaseColours(totals, withImages)},
          {"images", withImages ? totals.Materials.size() : 0},
          {"maskedMaterials", withImages ? totals.Masked : std::set<std::string>{}},
          {"look", appearance.LookName},
          {"filter", appearance.FilterName},
          {"animatedObjects", totals.Animated},
          {"frameSeconds", morvane::kDefaultFrameSeconds}};
}

// The demo circuit converted to .glb as a user converts it, and the spot of
// block 5's own left verge, which block 4 holds too as its stick-to-next
// row, in Blender's axes: glTF's (x, y, z) become Blender's (x, -z, y), so
// the track model's (X, Y, Z) become (X, Z, Y).
void ConvertDemo(const fs::path& folder) {
  fs::create_directories(folder);
  const composer::DemoFileNames names = composer::DemoFiles(false);
  const composer::Track track = composer::DemoTrack(false);
  composer::WriteFile(folder / names.Trk, composer::ComposeTrk(track));
  composer::WriteFile(folder / names.Col, composer::ComposeCol(composer::DemoCol(false)));
  composer::WriteFile(folder / names.Archive, composer::DemoArchiveFile(false));
  morvane::ConvertOptions options;
  options.Formats = {morvane::OutputFormat::Glb};
  const morvane::TrackJob job = morvane::ResolveTrackJob(folder / names.Trk);
  morvane::ConvertTrack(
      job, [](const std::string&) {}, options);
  constexpr std::size_t kBlock = 4;  // from 0
  const composer::VertexRecord& verge =
      track.Superblocks.front().Blocks.at(kBlock).OwnRefVertices.front();
  const composer::Position& from = track.RefPoints.at(kBlock);
  const auto place = [](int16_t offset, int32_t reference) {
    return (offset * 256.0 + reference) / 65536.0;
  };
  const json levels = {
      {"trk", fs::absolute(folder / names.Trk).string()},
      {"glb", fs::absolute(job.Names.Folder / job.Names.Glb).string()},
      {"spot", {place(verge.X, from.X), place(verge.Z, from.Z), place(verge.Y, from.Y)}}};
  std::ofstream(folder / "levels.json") << levels.dump(2) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const bool withImages = !(argc == 3 && std::string(argv[2]) == "--without-images");
  if (argc != 2 && withImages) {
    std::cerr << "usage: morvane-glb-samples FOLDER [--without-images]\n";
    return 2;
  }
  const fs::path folder = argv[1];
  json expectations = json::array();
  // Every look with every filter once over the sample and shared files; the
  // sample track of Need for Speed II, which scripts/render shows, as by
  // default; the black records in both looks.
  using morvane::MaterialLook;
  using morvane::TextureFilter;
  const Appearance game[] = {{MaterialLook::Game, TextureFilter::Linear, "game", "linear"},
                             {MaterialLook::Game, TextureFilter::Nearest, "game", "nearest"}};
  const Appearance lit[] = {{MaterialLook::Lit, TextureFilter::Nearest, "lit", "nearest"},
                            {MaterialLook::Lit, TextureFilter::Linear, "lit", "linear"}};
  for (bool isNfs3 : {false, true}) {
    const composer::ColFile col = composer::SampleCol(isNfs3);
    expectations.push_back(ConvertTrack(folder / "sample", isNfs3, composer::SampleTrack(isNfs3),
                                        col, withImages, game[isNfs3]));
    expectations.push_back(ConvertTrack(folder / "shared", isNfs3,
                                        composer::SampleTrackWithSharedShapes(isNfs3), col,
                                        withImages, lit[isNfs3]));
    expectations.push_back(ConvertTrack(folder / "black", isNfs3, composer::SampleTrack(isNfs3),
                                        BlackRecordsCol(isNfs3), withImages,
                                        isNfs3 ? lit[0] : game[0]));
  }
  std::ofstream(folder / "expectations.json") << expectations.dump(2) << '\n';
  ConvertDemo(folder / "demo");
  return 0;
}
