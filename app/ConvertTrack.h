#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/TrackJob.h"
#include "col/ColTrack.h"
#include "gltf/GlbOutput.h"
#include "model/ForwardReader.h"
#include "model/LogSink.h"
#include "model/OutputSink.h"
#include "tex/TrackPictures.h"
#include "web/TrackFacts.h"

namespace morvane {

enum class OutputFormat {
  Lwo,   // one LWO2 file per superblock
  Glb,   // one binary glTF file for the track
  Html,  // a viewer page of the track's binary glTF file, which it implies, and
         // the track's map for the atlas of the converted tracks
};

// What a conversion makes.
struct ConvertOptions {
  std::vector<OutputFormat> Formats = {OutputFormat::Lwo};
  bool Textures = true;  // the track's texture images beside the objects
  // Seconds from one frame of an animated object to the next, in the glTF
  // output.
  double FrameSeconds = kDefaultFrameSeconds;
  // How the glTF output's materials look and its textures are sampled.
  MaterialLook Look = MaterialLook::Game;
  TextureFilter Filter = TextureFilter::Linear;
  // The glTF output's worker threads (GlbOptions::Threads).
  unsigned GlbThreads = DefaultGlbThreads();
  // The levels of detail that every output takes from the blocks that store
  // them; by default the .lwo files (and their images) read every block by
  // its three counts, and the .glb, its page and map take every level.
  std::optional<LevelChoice> Levels = std::nullopt;

  bool Wants(OutputFormat format) const {
    return std::find(Formats.begin(), Formats.end(), format) != Formats.end();
  }
};

// The outputs of one track, the picture service they share (none when the
// pictures are not asked for or the job found no archive), and the track's
// facts, counted once for its viewer page and its atlas card (when html is
// asked for).
struct TrackOutputs {
  std::vector<std::unique_ptr<OutputSink>> Sinks;
  std::shared_ptr<TrackPictures> Pictures;
  std::shared_ptr<TrackFactsCounter> Facts;
};

// The track's pictures as PNG files, as the glTF output embeds them.
ImageSource EmbeddedPictures(std::shared_ptr<TrackPictures> pictures);

// The outputs that `options` asks for to convert the track of `job`, each
// format once, logging to `log`, and the track's texture images when asked
// for and the job found its archive; the notices of its levels of detail
// (LevelNotices) go to `notices`, when given. Front ends get their outputs
// here and may add a watcher of their own (a progress display).
TrackOutputs MakeOutputs(const ConvertOptions& options, const LogSink& log, const TrackJob& job,
                         const NoticeSink& notices = {});

// Converts one track: reads the job's .TRK file and .COL file and hands the
// results to `outputs`, writing into the job's output folder, which is made
// (with the folders above it) if need be and refused when it is a link; no
// output is written over one of the job's input files. Every log line goes
// to `log` as it is written; the last is "Conversion complete, please
// exit.". A failure throws one of the errors of model/Errors.h and leaves
// the files already written in place.
void ConvertTrack(const TrackJob& job, const LogSink& log, std::span<OutputSink* const> outputs);

// The same with outputs that MakeOutputs made, and `watcher`, when given,
// after them (a progress display). Once every output has ended, the first
// error the track's pictures kept fails the track.
void ConvertTrack(const TrackJob& job, const LogSink& log, const TrackOutputs& outputs,
                  OutputSink* watcher);

// The same with the outputs that `options` asks for (by default the LWO2
// output alone: one .lwo file per superblock), and `watcher`, when given,
// after them (a progress display).
void ConvertTrack(const TrackJob& job, const LogSink& log, const ConvertOptions& options = {},
                  OutputSink* watcher = nullptr);

// Both files of a track on inputs not yet read: logs "Start to read .COL
// File", reads the .COL file from `col`, then converts the .TRK file from
// `trk` with ConvertTrkFile. `track` names the files and the outputs'
// products; its superblock count comes from the .TRK file's head. When an
// output wants the files' hashes, each file is hashed as it is read, and
// read to its end.
void ConvertInputs(ForwardReader& col, ForwardReader& trk, TrackInfo track, const LogSink& log,
                   std::span<OutputSink* const> outputs);

// The .TRK file, once the .COL file gave `col`: the head, then every
// superblock from 1 to the superblock count (none when the count is 0 or
// less), each read on a thread of its own, built and handed to every output,
// between their BeginTrack and EndTrack. Given the .COL file's hash, the
// .TRK file is hashed as it is read, from its first byte, and the outputs
// get both hashes before EndTrack.
void ConvertTrkFile(ForwardReader& trk, const ColTrack& col, TrackInfo track, const LogSink& log,
                    std::span<OutputSink* const> outputs,
                    std::optional<uint64_t> colHash = std::nullopt);

}  // namespace morvane
