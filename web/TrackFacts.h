#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "model/OutputSink.h"

namespace morvane {

// What a page says about a converted track.
struct TrackFacts {
  std::string Name;  // "TR00": the .TRK file's name without its extension
  bool IsNfs3 = false;
  int32_t Superblocks = 0;
  int64_t Polygons = 0;  // every polygon of the track's superblocks and shapes
  int32_t Textures = 0;  // distinct texture numbers, one material each in the .glb
};

// "Need for Speed II" or "Need for Speed 3 PlayStation".
const char* GameName(bool isNfs3);

// Gathers a track's facts from what a conversion hands its outputs.
class TrackFactsCounter {
 public:
  void BeginTrack(const TrackInfo& track);
  void Superblock(const SuperblockResult& result);
  TrackFacts Facts() const;

 private:
  TrackFacts facts_;
  std::set<int32_t> textureNumbers_;
};

}  // namespace morvane
