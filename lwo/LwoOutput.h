#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "model/LogSink.h"
#include "model/OutputSink.h"

namespace morvane {

class PartPipeline;

// The LWO2 output's worker threads by default: 2 where the process may use
// more than 2 cores (UsableCores), else 1.
unsigned DefaultLwoThreads();

// The LWO2 output: one .lwo file per superblock, named as the track's names
// name it (ProductNames::Lwo), each announced in the log with "Saving .LWO
// File Nr " and its number. It reads every block by its three counts unless
// told another choice of levels: then the blocks that store their levels
// give their high level, or every level a layer of its own.
//
// The files of large superblocks are written on worker threads while the
// conversion reads on (PartPipeline), a few superblocks at a time, each
// under a temporary name, those of small ones as they come, and all take
// their names in superblock order: a superblock whose file fails
// fails the track with its error, and no later file takes its name. A
// track that fails otherwise still gets the files of the superblocks handed
// before its failure, as when they are written one at a time. With no
// thread, each file is written as its superblock comes.
class LwoOutput final : public OutputSink {
 public:
  explicit LwoOutput(LogSink log, LevelChoice levels = LevelChoice::ThreeCounts,
                     unsigned threads = DefaultLwoThreads());
  ~LwoOutput() override;

  void BeginTrack(const TrackInfo& track) override;
  // A copy of the superblock is kept for the worker threads.
  void Superblock(const SuperblockResult& result) override;
  void KeepSuperblock(std::shared_ptr<const SuperblockResult> result) override;
  void EndTrack() override;
  std::optional<LevelChoice> Levels() const override { return levels_; }

 private:
  // The files handed over, in a track that ended without EndTrack.
  void FinishFiles() noexcept;

  LogSink log_;
  LevelChoice levels_;
  unsigned threads_;
  ProductNames names_;
  std::vector<std::filesystem::path> inputs_;
  bool inTrack_ = false;
  std::unique_ptr<PartPipeline> pipeline_;  // from the first superblock handed to a thread
};

}  // namespace morvane
