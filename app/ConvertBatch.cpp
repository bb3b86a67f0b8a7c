#include "app/ConvertBatch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include "model/Errors.h"

namespace morvane {
namespace {

TrackOutcome ConvertOne(const TrackJob& job, std::size_t index, const ConvertOptions& options,
                        const WatchTrack& watch) {
  TrackOutcome outcome;
  if (options.Textures && !job.Archive) outcome.MissingArchive = job.ArchiveName;
  const LogSink log = [&outcome](const std::string& line) { outcome.Log.push_back(line); };
  const NoticeSink notices = [&outcome](const std::string& notice) {
    outcome.Notices.push_back(notice);
  };
  // Here a track's failure ends: it becomes the track's outcome, and the
  // other tracks go on.
  try {
    const std::unique_ptr<OutputSink> watcher = watch ? watch(index) : nullptr;
    const TrackOutputs outputs = MakeOutputs(options, log, job, notices);
    ConvertTrack(job, log, outputs, watcher.get());
    // The atlas's card shows the facts that the viewer page shows.
    if (outputs.Facts) {
      const TrackFacts facts = outputs.Facts->Facts();
      outcome.Superblocks = facts.Superblocks;
      outcome.Polygons = facts.Polygons;
    }
  } catch (const Error& error) {
    outcome.Failure = error.what();
    if (error.Place() != nullptr) outcome.FailurePlace = *error.Place();
  } catch (const std::bad_alloc&) {
    outcome.Failure = "not enough memory to convert the track";
  } catch (const std::exception& error) {
    outcome.Failure = error.what();
  }
  return outcome;
}

// The tracks' outcomes, put in by the workers in any order and taken out in
// the order of the tracks.
class Outcomes {
 public:
  explicit Outcomes(std::size_t count) : outcomes_(count) {}

  void Put(std::size_t index, TrackOutcome outcome) {
    {
      const std::lock_guard lock(mutex_);
      outcomes_[index] = std::move(outcome);
    }
    put_.notify_one();
  }

  // Waits until track `index` has ended.
  TrackOutcome Take(std::size_t index) {
    std::unique_lock lock(mutex_);
    put_.wait(lock, [&] { return outcomes_[index].has_value(); });
    TrackOutcome outcome = std::move(*outcomes_[index]);
    outcomes_[index].reset();
    return outcome;
  }

 private:
  std::mutex mutex_;
  std::condition_variable put_;
  std::vector<std::optional<TrackOutcome>> outcomes_;
};

}  // namespace

void ConvertBatch(std::span<const TrackJob> jobs, const ConvertOptions& options,
                  unsigned parallel, const TrackEnded& ended, const WatchTrack& watch) {
  Outcomes outcomes(jobs.size());
  std::atomic<std::size_t> next = 0;
  const auto convertNextTracks = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      outcomes.Put(i, ConvertOne(jobs[i], i, options, watch));
    }
  };
  const std::size_t workerCount = std::min<std::size_t>(std::max(parallel, 1u), jobs.size());
  // Declared after what they use, so that they are joined before it goes.
  std::vector<std::jthread> workers;
  for (std::size_t w = 0; w < workerCount; ++w) workers.emplace_back(convertNextTracks);
  for (std::size_t i = 0; i < jobs.size(); ++i) ended(i, outcomes.Take(i));
}

}  // namespace morvane
