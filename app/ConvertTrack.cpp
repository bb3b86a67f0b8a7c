#include "app/ConvertTrack.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/TrackFiles.h"
#include "app/TrackPaths.h"
#include "col/ColFile.h"
#include "lwo/LwoOutput.h"
#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "model/SuperblockMesh.h"
#include "trk/BlockReader.h"
#include "trk/ExtraSections.h"
#include "trk/TrkHead.h"

namespace morvane {
namespace {

TrackInfo DescribeTrack(const Conversion& c) {
  const TrackModel& m = c.Model;
  TrackInfo track;
  track.TrkFileName = m.Input->FileName();
  track.ColFileName = c.ColFileName;
  track.OutputDir = c.OutputDir;
  track.IsNfs3 = c.IsNfs3;
  track.SuperblockCount = m.SuperblockCount;
  for (int32_t i = 1; i <= m.TextureCount; ++i) {
    track.Textures.push_back({m.TextureNumber[i], m.TextureFlags[i],
                              i <= kTextureColourCapacity ? m.TextureColour[i] : Colour{}});
  }
  return track;
}

void ConvertSuperblock(Conversion& c, int32_t sb, std::span<OutputSink* const> outputs) {
  BeginSuperblock(c, sb);
  const int32_t blocks = SuperblockBlockCount(c.Model, sb);
  for (int32_t b = 1; b <= blocks; ++b) {
    ReadBlock(c, sb, b);
    ReadExtraSections(c, sb, b);
  }
  // The scenery moves into the result: the next superblock starts its own.
  const SuperblockResult result{BuildSuperblockMesh(c.Model, sb, c.IsNfs3, c.In().FileName()),
                                std::move(c.Model.SbScenery)};
  c.Model.SbScenery = {};
  for (OutputSink* output : outputs) output->Superblock(result);
}

}  // namespace

void ConvertTrkFile(Conversion& c, std::span<OutputSink* const> outputs) {
  ReadTrkHead(c);
  const TrackInfo track = DescribeTrack(c);
  for (OutputSink* output : outputs) output->BeginTrack(track);
  for (int32_t sb = 1; sb <= c.Model.SuperblockCount; ++sb) ConvertSuperblock(c, sb, outputs);
  for (OutputSink* output : outputs) output->EndTrack();
}

void ConvertTrack(const std::filesystem::path& trkFileName, const LogSink& log,
                  std::span<OutputSink* const> outputs, const std::filesystem::path& outputRoot) {
  TrackPaths paths = DeriveTrackPaths(trkFileName, outputRoot);
  paths.ColFileName = LocateCompanion(trkFileName, &TrackPaths::ColFileName);
  log(paths.IsNfs3 ? "Need for Speed 3 Playstation1 files detected"
                   : "Need for Speed 2 (SE) files detected");

  // An existing folder is reused; one that cannot be made shows when the
  // first file is written into it.
  std::error_code ignored;
  std::filesystem::create_directories(paths.OutputDir, ignored);

  ForwardReader trk(paths.TrkFileName);
  ForwardReader col(paths.ColFileName);
  Conversion c(paths.IsNfs3, paths.OutputDir, log);
  c.ColFileName = paths.ColFileName;
  ConvertInputs(c, col, trk, outputs);
  trk.Close();
  col.Close();
  log("Conversion complete, please exit.");
}

void ConvertInputs(Conversion& c, ForwardReader& col, ForwardReader& trk,
                   std::span<OutputSink* const> outputs) {
  c.Log("Start to read .COL File");
  c.Model.Input = &col;
  ReadColFile(c);
  c.Model.Input = &trk;
  ConvertTrkFile(c, outputs);
  c.Model.Input = nullptr;
}

std::vector<std::unique_ptr<OutputSink>> MakeOutputs(const ConvertOptions& options,
                                                     const LogSink& log) {
  const auto wants = [&](OutputFormat format) {
    return std::find(options.Formats.begin(), options.Formats.end(), format) != options.Formats.end();
  };
  std::vector<std::unique_ptr<OutputSink>> outputs;
  if (wants(OutputFormat::Lwo)) outputs.push_back(std::make_unique<LwoOutput>(log));
  if (wants(OutputFormat::Glb)) {
    throw UsageError("the glb format (binary glTF) is not available in this version");
  }
  // The texture images come with an output of their own, which this version
  // does not have yet: options.Textures changes nothing so far.
  return outputs;
}

void ConvertTrack(const std::filesystem::path& trkFileName, const LogSink& log,
                  const ConvertOptions& options, OutputSink* watcher) {
  const std::vector<std::unique_ptr<OutputSink>> made = MakeOutputs(options, log);
  std::vector<OutputSink*> outputs;
  for (const std::unique_ptr<OutputSink>& output : made) outputs.push_back(output.get());
  if (watcher != nullptr) outputs.push_back(watcher);
  ConvertTrack(trkFileName, log, outputs, options.OutputRoot);
}

}  // namespace morvane
