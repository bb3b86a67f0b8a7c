#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "model/OutputSink.h"
#include "model/TrackRecords.h"
#include "tex/RgbaImage.h"
#include "tex/TrackPictures.h"

namespace morvane {

// The map's size: its longer side, and the margin around the track on every side.
inline constexpr int32_t kMapLongestSide = 512;
inline constexpr int32_t kMapMargin = 16;
// Where no road lies: opaque dark grey.
inline constexpr std::array<uint8_t, kRgbaBytes> kMapBackground = {40, 44, 48, 255};

// "TR00-map.png" for ".../TR00.TRK": the .TRK file name's stem and "-map.png".
std::filesystem::path MapFileName(const std::filesystem::path& trkFileName);

// Gives the colour a texture number is drawn in, from its number and the
// colour of its texture record.
using MapColours = std::function<Colour(int32_t textureNumber, const Colour& recordColour)>;

// A track seen from above: the road and ground of its track geometry (not
// the upright things, the lower levels of detail or the shapes that objects
// placed), in the track model's X and Z. North, the
// map's top, is the track's +Z, which is glTF's -Z; east, its right, is +X.
// The track's X and Z extent fills kMapLongestSide less the margins on the
// longer side, at the same scale on the other.
class TopDownMap {
 public:
  // Adds a superblock's track geometry. An object whose shape lies outside
  // the superblock is an Error, as PlacedShapeExtent says.
  void AddSuperblock(const SuperblockResult& result);

  // The map: the background, then every polygon in the order added, filled
  // by scanlines through the pixels' centres in the colour `colours` gives
  // its texture number (once per number). A track without polygons gives a
  // map of the background alone.
  RgbaImage Draw(const MapColours& colours) const;

 private:
  struct Polygon {
    int32_t CornerCount = 0;
    std::array<std::array<float, 2>, 4> Corners{};  // X, Z
    int32_t Paint = 0;  // index into paints_
  };
  struct Paint {
    int32_t TextureNumber = 0;
    Colour RecordColour;  // the first record of that number that a polygon used
  };

  std::vector<Polygon> polygons_;
  std::vector<Paint> paints_;
  std::map<int32_t, int32_t> paintOf_;  // by texture number
};

// The average colour of a picture, each texel weighted by its alpha; none
// when every texel is fully transparent.
std::optional<Colour> AverageColour(const RgbaImage& image);

// The map output: draws the track's map (TopDownMap) and writes it as a PNG
// file beside the other outputs, under the name the track's names give it
// (MapFileName), through OutputFile. Each texture is drawn in its decoded picture's
// average colour, or its texture record's colour where `pictures` is null
// or decoded no picture.
class TopDownMapOutput final : public OutputSink {
 public:
  // `levels`: those of the .glb that the map goes with.
  explicit TopDownMapOutput(std::shared_ptr<TrackPictures> pictures,
                            LevelChoice levels = LevelChoice::All);

  void BeginTrack(const TrackInfo& track) override;
  void Superblock(const SuperblockResult& result) override;
  void EndTrack() override;
  std::optional<LevelChoice> Levels() const override { return levels_; }

 private:
  std::shared_ptr<TrackPictures> pictures_;
  LevelChoice levels_;
  std::filesystem::path path_;
  std::vector<std::filesystem::path> inputs_;
  TopDownMap map_;
};

}  // namespace morvane
