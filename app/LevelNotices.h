#pragma once

#include <optional>
#include <vector>

#include "model/LogSink.h"
#include "model/OutputSink.h"

namespace morvane {

// What a track's levels of detail give its user to know, as notices: each
// block whose polygon area holds records of which an output shows none,
// with what its counts say, as the block is read; and at the end, when the
// .lwo files read by their three counts blocks that store other levels,
// how many and how to write them as stored. `choices` are the outputs'
// choices of levels; `lwo` that of the .lwo files, when they are written.
class LevelNotices final : public OutputSink {
 public:
  LevelNotices(NoticeSink notices, std::vector<LevelChoice> choices,
               std::optional<LevelChoice> lwo);

  void BeginTrack(const TrackInfo& track) override;
  void Superblock(const SuperblockResult& result) override;
  void EndTrack() override;

 private:
  NoticeSink notices_;
  std::vector<LevelChoice> choices_;
  std::optional<LevelChoice> lwo_;
  int32_t blocks_ = 0;
  int32_t overlapped_ = 0;  // blocks whose three counts read their stored levels otherwise
};

}  // namespace morvane
