#pragma once

// What the benchmark programs share: the realistic track's size, and a
// conversion run as morvane-convert runs it.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/TrackComposer.h"
#include "gltf/GlbOutput.h"
#include "lwo/LwoOutput.h"

namespace morvane::bench {

// A track of a real game's size: 65 superblocks of 8 blocks.
inline constexpr composer::TrackSize kRealisticTrack{65, 8, 150, 150, false, true};

// Converts a track file with its companions (the .COL file, the texture
// archive if it lies beside it) to LWO2, glTF or both.
inline void ConvertTrackFile(const std::filesystem::path& trk, bool withLwo, bool withGlb) {
  const LogSink log = [](const std::string&) {};
  LwoOutput lwo(log);
  GlbOutput glb(log);
  std::vector<OutputSink*> outputs;
  if (withLwo) outputs.push_back(&lwo);
  if (withGlb) outputs.push_back(&glb);
  ConvertTrack(ResolveTrackJob(trk), log, std::span<OutputSink* const>(outputs));
}

}  // namespace morvane::bench
