#pragma once

#include <filesystem>
#include <vector>

#include "model/LogSink.h"
#include "model/OutputSink.h"

namespace morvane {

// The LWO2 output: one .lwo file per superblock, named as the track's names
// name it (ProductNames::Lwo), each announced in the log with "Saving .LWO
// File Nr " and its number. It reads every block by its three counts unless
// told another choice of levels: then the blocks that store their levels
// give their high level, or every level a layer of its own.
class LwoOutput final : public OutputSink {
 public:
  explicit LwoOutput(LogSink log, LevelChoice levels = LevelChoice::ThreeCounts)
      : log_(std::move(log)), levels_(levels) {}

  void BeginTrack(const TrackInfo& track) override;
  void Superblock(const SuperblockResult& result) override;
  void EndTrack() override {}
  std::optional<LevelChoice> Levels() const override { return levels_; }

 private:
  LogSink log_;
  LevelChoice levels_;
  ProductNames names_;
  std::vector<std::filesystem::path> inputs_;
};

}  // namespace morvane
