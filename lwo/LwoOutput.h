#pragma once

#include <filesystem>
#include <vector>

#include "model/LogSink.h"
#include "model/OutputSink.h"

namespace morvane {

// The LWO2 output: one .lwo file per superblock, named as the track's names
// name it (ProductNames::Lwo), each announced in the log with "Saving .LWO File Nr " and its
// number.
class LwoOutput final : public OutputSink {
 public:
  explicit LwoOutput(LogSink log) : log_(std::move(log)) {}

  void BeginTrack(const TrackInfo& track) override;
  void Superblock(const SuperblockResult& result) override;
  void EndTrack() override {}

 private:
  LogSink log_;
  ProductNames names_;
  std::vector<std::filesystem::path> inputs_;
};

}  // namespace morvane
