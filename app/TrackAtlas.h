#pragma once

#include <filesystem>
#include <span>

#include "app/ConvertBatch.h"
#include "app/TrackJob.h"
#include "atlas/AtlasPage.h"

namespace morvane {

// The atlas's folder: `outputRoot` when one is given, else the folder that
// holds the first track's output folder ("games/" for "games/TR000/", "."
// for "TR000/").
std::filesystem::path AtlasFolder(const std::filesystem::path& outputRoot,
                                  std::span<const TrackJob> jobs);

// The atlas card of a track of a batch: its name, game, counts and error
// line from `outcome`, its files as links relative to `atlasFolder`.
AtlasCard CardOf(const TrackJob& job, const TrackOutcome& outcome,
                 const std::filesystem::path& atlasFolder);

}  // namespace morvane
