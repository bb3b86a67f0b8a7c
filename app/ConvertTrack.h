#pragma once

#include <memory>
#include <span>
#include <vector>

#include "app/TrackJob.h"
#include "gltf/GlbOutput.h"
#include "model/Conversion.h"
#include "model/OutputSink.h"

namespace morvane {

enum class OutputFormat {
  Lwo,  // one LWO2 file per superblock
  Glb,  // one binary glTF file for the track
};

// What a conversion makes.
struct ConvertOptions {
  std::vector<OutputFormat> Formats = {OutputFormat::Lwo};
  bool Textures = true;  // the track's texture images beside the objects
  // Seconds from one frame of an animated object to the next, in the glTF
  // output.
  double FrameSeconds = kDefaultFrameSeconds;
};

// The outputs that `options` asks for to convert the track of `job`, each
// format once, logging to `log`, and the track's texture images when asked
// for and the job found its archive. Every front end gets its outputs here.
std::vector<std::unique_ptr<OutputSink>> MakeOutputs(const ConvertOptions& options,
                                                     const LogSink& log, const TrackJob& job);

// Converts one track: reads the job's .TRK file and .COL file and hands the
// results to `outputs`, writing into the job's output folder, which is made
// (with the folders above it) if need be. Every log line goes to `log` as it
// is written; the last is "Conversion complete, please exit.". A failure
// throws one of the errors of model/Errors.h and leaves the files already
// written in place.
void ConvertTrack(const TrackJob& job, const LogSink& log, std::span<OutputSink* const> outputs);

// The same with the outputs that `options` asks for (by default the LWO2
// output alone: one .lwo file per superblock), and `watcher`, when given,
// after them (a progress display).
void ConvertTrack(const TrackJob& job, const LogSink& log, const ConvertOptions& options = {},
                  OutputSink* watcher = nullptr);

// Both phases of a conversion on open inputs: logs "Start to read .COL
// File", reads the .COL file from `col`, then converts the .TRK file from
// `trk` with ConvertTrkFile.
void ConvertInputs(Conversion& c, ForwardReader& col, ForwardReader& trk,
                   std::span<OutputSink* const> outputs);

// The .TRK phase, with c.Model.Input on the .TRK file: the head, then every
// superblock from 1 to SuperblockCount (none when the count is 0 or less),
// block by block with their extra sections, each superblock then handed to
// every output, between their BeginTrack and EndTrack.
void ConvertTrkFile(Conversion& c, std::span<OutputSink* const> outputs);

}  // namespace morvane
