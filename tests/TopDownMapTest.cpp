// The track's map drawn from above: a composed track of known geometry,
// converted with the map output, its PNG file read back and its pixels
// compared with where the road must be.

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "atlas/TopDownMap.h"
#include "composer/ArchiveComposer.h"
#include "composer/TrackComposer.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using Rgba = std::array<uint8_t, 4>;

struct DecodedMap {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Rgba;

  morvane::Rgba At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                            static_cast<std::size_t>(x)) * 4;
    return {Rgba[at], Rgba[at + 1], Rgba[at + 2], Rgba[at + 3]};
  }
};

DecodedMap ReadPng(const std::filesystem::path& path) {
  DecodedMap map;
  int channels = 0;
  stbi_uc* pixels = stbi_load(path.string().c_str(), &map.Width, &map.Height, &channels, 4);
  if (pixels == nullptr) throw std::runtime_error("cannot decode " + path.string());
  map.Rgba.assign(pixels, pixels + static_cast<std::ptrdiff_t>(map.Width) * map.Height * 4);
  stbi_image_free(pixels);
  return map;
}

// A quad of the block's own vertices from (x0, z0) to (x1, z1), in whole
// units, of texture record `texture`.
void AddQuad(composer::Block& block, int16_t x0, int16_t z0, int16_t x1, int16_t z1,
             uint16_t texture) {
  const auto first = static_cast<uint8_t>(block.OwnRefVertices.size());
  for (const auto& [x, z] : {std::pair{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}) {
    block.OwnRefVertices.push_back({static_cast<int16_t>(x * 256), 0, static_cast<int16_t>(z * 256)});
  }
  block.PolyGroup3.push_back(
      {texture, {first, static_cast<uint8_t>(first + 1), static_cast<uint8_t>(first + 2),
                 static_cast<uint8_t>(first + 3)}});
}

// The road spans X 0..40 and Z 0..20: 12 pixels per unit, so that the map is
// 512 x 272 with the margins, and (x, z) is pixel (16 + 12 x, 16 + 12 (20 - z)).
// A west strip of texture 0 (X 0..10, Z 0..20), a north-east square of
// texture 1 (X 30..40, Z 10..20), and a shape of texture 1 that an object
// placed at X 15..25, Z 2..5, which is not road.
composer::Track KnownTrack(bool isNfs3) {
  composer::Block block;
  AddQuad(block, 0, 0, 10, 20, 0);
  AddQuad(block, 30, 10, 40, 20, 1);
  composer::ShapeRecord sign;
  sign.Vertices = {{0, 0, 0}, {10 * 256, 0, 0}, {10 * 256, 0, 3 * 256}, {0, 0, 3 * 256}};
  sign.Polygons = {{1, {0, 1, 2, 3}}};
  block.ExtraSections = {
      composer::ShapeSection({sign}, isNfs3),
      composer::ObjectSection({composer::ObjectRecord{1, 0, {15 * 65536, 0, 2 * 65536}, {}, {}, {}}})};
  return composer::OneSuperblockTrack(isNfs3, {block});
}

const composer::ColFile kKnownCol{{composer::TextureSection({{0, 0, 200, 0, 0}, {1, 0, 0, 180, 0}})}};

// A picture for texture 0 only, solid blue; in the Need for Speed II
// archive one texel in four is transparent red, which the average leaves out.
composer::Bytes BlueArchive(bool isNfs3) {
  composer::ArchivePicture picture{composer::kBgra8888, 2, 2, {}, 0, 0};
  picture.Texels = {0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0x00FF0000u};
  if (isNfs3) picture = {composer::kPsRgb888, 2, 2, {0x0000FFu, 0x0000FFu, 0x0000FFu, 0x0000FFu}, 0, 0};
  composer::Archive archive;
  archive.IsPlayStation = isNfs3;
  archive.Entries = {{"0000", picture, {}, 0, 0}};
  return composer::ComposeArchive(archive);
}

DecodedMap ConvertWithMap(const testing::TempDir& dir, bool isNfs3, bool withArchive) {
  const std::string stem = isNfs3 ? "ZZZTR00" : "TR00";
  composer::WriteFile(dir / (stem + ".TRK"), composer::ComposeTrk(KnownTrack(isNfs3)));
  composer::WriteFile(dir / (isNfs3 ? "ZTR00.COL" : "TR00.COL"), composer::ComposeCol(kKnownCol));
  if (withArchive) composer::WriteFile(dir / (isNfs3 ? "ZTR000.PSH" : "TR000.QFS"), BlueArchive(isNfs3));
  const TrackJob job = ResolveTrackJob(dir / (stem + ".TRK"));
  const LogSink log = [](const std::string&) {};
  std::shared_ptr<TrackPictures> pictures;
  if (job.Archive) pictures = std::make_shared<TrackPictures>(log, *job.Archive);
  TopDownMapOutput map(pictures);
  OutputSink* const outputs[] = {&map};
  ConvertTrack(job, log, outputs);
  return ReadPng(job.Names.Folder / (stem + "-map.png"));
}

constexpr Rgba kBackground = {40, 44, 48, 255};
constexpr Rgba kRecordRed = {200, 0, 0, 255};
constexpr Rgba kRecordGreen = {0, 180, 0, 255};
constexpr Rgba kPictureBlue = {0, 0, 255, 255};

struct ExpectedPixel {
  const char* where;
  int x;
  int y;
  bool texture0;  // the west strip's colour, else the given colour
  Rgba colour;
};

TEST(TopDownMap, RoadPixelsLieWhereTheRoadIsNorthUp) {
  const std::vector<ExpectedPixel> expected = {
      {"west strip, north end", 20, 20, true, {}},
      {"west strip, south end", 130, 250, true, {}},
      {"north-east square", 400, 30, false, kRecordGreen},
      {"north-east square's south-west corner", 377, 135, false, kRecordGreen},
      {"south-east, below the square", 400, 200, false, kBackground},
      {"just east of the strip", 137, 100, false, kBackground},
      {"the placed shape", 250, 230, false, kBackground},
      {"top-left margin", 5, 5, false, kBackground},
      {"bottom-right margin", 505, 265, false, kBackground},
  };
  for (const bool isNfs3 : {false, true}) {
    for (const bool withArchive : {false, true}) {
      SCOPED_TRACE(std::string(isNfs3 ? "PlayStation" : "Need for Speed II") +
                   (withArchive ? ", with pictures" : ", without pictures"));
      testing::TempDir dir;
      const DecodedMap map = ConvertWithMap(dir, isNfs3, withArchive);
      ASSERT_EQ(map.Width, kMapLongestSide);
      ASSERT_EQ(map.Height, 272);
      for (const ExpectedPixel& pixel : expected) {
        const Rgba colour = pixel.texture0 ? (withArchive ? kPictureBlue : kRecordRed) : pixel.colour;
        EXPECT_EQ(map.At(pixel.x, pixel.y), colour) << pixel.where;
      }
    }
  }
}

TEST(TopDownMap, AverageColourWeighsTexelsByTheirAlpha) {
  struct Case {
    const char* name;
    std::vector<uint8_t> rgba;
    std::optional<std::array<int32_t, 3>> average;
  };
  const std::vector<Case> cases = {
      {"one opaque texel", {10, 20, 30, 255}, std::array<int32_t, 3>{10, 20, 30}},
      {"two opaque texels", {0, 0, 0, 255, 100, 200, 255, 255}, std::array<int32_t, 3>{50, 100, 128}},
      {"a half-transparent texel counts half", {0, 0, 0, 255, 255, 255, 255, 128},
       std::array<int32_t, 3>{85, 85, 85}},
      {"transparent texels count not at all", {9, 9, 9, 255, 255, 0, 0, 0}, std::array<int32_t, 3>{9, 9, 9}},
      {"all transparent", {255, 255, 255, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    const RgbaImage image{static_cast<int32_t>(c.rgba.size() / 4), 1, c.rgba};
    const std::optional<Colour> average = AverageColour(image);
    ASSERT_EQ(average.has_value(), c.average.has_value()) << c.name;
    if (average) {
      EXPECT_EQ((std::array<int32_t, 3>{average->Red, average->Green, average->Blue}), *c.average)
          << c.name;
    }
  }
}

TEST(TopDownMap, ATrackWithoutPolygonsIsBackgroundAlone) {
  TopDownMap map;
  const RgbaImage image = map.Draw([](int32_t, const Colour& colour) { return colour; });
  ASSERT_GT(image.Width, 0);
  for (std::size_t at = 0; at < image.Rgba.size(); at += 4) {
    ASSERT_EQ((Rgba{image.Rgba[at], image.Rgba[at + 1], image.Rgba[at + 2], image.Rgba[at + 3]}),
              kBackground);
  }
}

}  // namespace
}  // namespace morvane
