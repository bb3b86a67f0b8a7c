#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "gltf/GlbOutput.h"
#include "model/Conversion.h"
#include "model/OutputSink.h"

namespace morvane {

enum class OutputFormat {
  Lwo,  // one LWO2 file per superblock
  Glb,  // one binary glTF file for the track
};

// What a conversion makes and where it puts it.
struct ConvertOptions {
  std::vector<OutputFormat> Formats = {OutputFormat::Lwo};
  bool Textures = true;  // the track's texture images beside the objects
  // Where each track's output folder is made; empty: beside the track.
  std::filesystem::path OutputRoot;
  // Seconds from one frame of an animated object to the next, in the glTF
  // output.
  double FrameSeconds = kDefaultFrameSeconds;
  // How the glTF output's materials look and its textures are sampled.
  MaterialLook Look = MaterialLook::Game;
  TextureFilter Filter = TextureFilter::Linear;
};

// The outputs that `options` asks for to convert the track `trkFileName`,
// each format once, logging to `log`, and the track's texture images when
// asked for and its archive is found (FindTextureArchive). The one place
// where outputs are made: every front end gets its outputs here.
std::vector<std::unique_ptr<OutputSink>> MakeOutputs(const ConvertOptions& options,
                                                     const LogSink& log,
                                                     const std::filesystem::path& trkFileName);

// Converts one track: reads the chosen .TRK file and its .COL file (found as
// LocateCompanion finds it) and hands the results to `outputs`, writing
// into the track's output folder, which is made (with `outputRoot` when
// that is missing) if need be. Every log line goes to `log` as it is
// written; the last is "Conversion complete, please exit.". A failure
// throws one of the errors of model/Errors.h and leaves the files already
// written in place.
void ConvertTrack(const std::filesystem::path& trkFileName, const LogSink& log,
                  std::span<OutputSink* const> outputs,
                  const std::filesystem::path& outputRoot = {});

// The same with the outputs that `options` asks for (by default the LWO2
// output alone: one .lwo file per superblock, beside the track), and
// `watcher`, when given, after them (a progress display).
void ConvertTrack(const std::filesystem::path& trkFileName, const LogSink& log,
                  const ConvertOptions& options = {}, OutputSink* watcher = nullptr);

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
