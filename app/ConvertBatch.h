#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "app/TrackJob.h"
#include "model/Errors.h"

namespace morvane {

// What became of one track of a batch.
struct TrackOutcome {
  std::vector<std::string> Log;        // every log line of the track, in order
  std::vector<std::string> Notices;    // what the track gives to know beyond its log, in order
  std::optional<std::string> Failure;  // the error's message when the track failed
  std::optional<ErrorPlace> FailurePlace;  // where it failed, when its error tells
  // The texture archive that was asked for and not found: the track
  // converted without images.
  std::optional<std::filesystem::path> MissingArchive;
  // The converted track's superblocks and their polygons, counted for the
  // atlas when html is among the formats (0 when it failed).
  int32_t Superblocks = 0;
  int64_t Polygons = 0;
};

// Gives the output that watches track `index` of a batch (a progress
// display), or nullptr. Called on the thread that converts the track.
using WatchTrack = std::function<std::unique_ptr<OutputSink>(std::size_t index)>;
// Receives the outcome of track `index` of a batch.
using TrackEnded = std::function<void(std::size_t index, const TrackOutcome& outcome)>;

// Converts the tracks of `jobs` with the outputs that `options` asks for,
// up to `parallel` (at least 1) at once, each conversion on a thread of its
// own with its own state. `ended` gets every track's outcome on the calling
// thread, in the order of `jobs`, as soon as the track and all before it
// have ended, so that what a caller prints does not depend on `parallel`. A
// track that fails does not stop the others: its error's message is its
// outcome's Failure.
void ConvertBatch(std::span<const TrackJob> jobs, const ConvertOptions& options,
                  unsigned parallel, const TrackEnded& ended, const WatchTrack& watch = {});

}  // namespace morvane
