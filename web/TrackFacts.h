#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "model/Game.h"
#include "model/OutputSink.h"

namespace morvane {

// What a page says about a converted track.
struct TrackFacts {
  std::string Name;  // "TR00": the .TRK file's name without its extension
  morvane::Game Game;
  int32_t Superblocks = 0;
  int64_t Polygons = 0;  // every polygon of the track's superblocks and shapes
  int32_t Textures = 0;  // distinct texture numbers, one material each in the .glb
  // The blocks read with their levels of detail as stored, and by their
  // three counts.
  int32_t StoredLevelBlocks = 0;
  int32_t ThreeCountBlocks = 0;
};

// Counts a track's facts from what a conversion hands its outputs, once for
// every page and card that shows them, as the .glb of `levels` shows the
// track. They are complete once every superblock is handed over, before any
// output ends the track.
class TrackFactsCounter final : public OutputSink {
 public:
  explicit TrackFactsCounter(LevelChoice levels = LevelChoice::All) : levels_(levels) {}

  void BeginTrack(const TrackInfo& track) override;
  void Superblock(const SuperblockResult& result) override;
  void EndTrack() override {}
  std::optional<LevelChoice> Levels() const override { return levels_; }
  TrackFacts Facts() const;

 private:
  LevelChoice levels_;
  TrackFacts facts_;
  std::set<int32_t> textureNumbers_;
};

}  // namespace morvane
