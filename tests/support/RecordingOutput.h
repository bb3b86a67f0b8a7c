#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/OutputSink.h"

namespace morvane::testing {

// An output that keeps everything a conversion hands out, with the order of
// the calls, so that tests see the results as every real output sees them.
class RecordingOutput final : public OutputSink {
 public:
  void BeginTrack(const TrackInfo& track) override {
    Calls.push_back("BeginTrack");
    Track = track;
  }
  void Superblock(const SuperblockResult& result) override {
    Calls.push_back("Superblock " + std::to_string(result.Mesh.Superblock));
    Superblocks.push_back(result);
  }
  void EndTrack() override { Calls.push_back("EndTrack"); }

  std::vector<std::string> Calls;
  TrackInfo Track;
  std::vector<SuperblockResult> Superblocks;
};

}  // namespace morvane::testing
