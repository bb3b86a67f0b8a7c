#include "app/ConvertTrack.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include "app/SuperblockQueue.h"
#include "app/TrackFiles.h"
#include "app/TrackPaths.h"
#include "col/ColFile.h"
#include "app/TrackFiles.h"
#include "lwo/LwoOutput.h"
#include "gltf/GlbOutput.h"
#include "tex/PngEncoder.h"
#include "tex/TextureOutput.h"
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

// Reads superblock sb, block by block with their extra sections.
SuperblockResult ReadSuperblockResult(Conversion& c, int32_t sb) {
  BeginSuperblock(c, sb);
  const int32_t blocks = SuperblockBlockCount(c.Model, sb);
  for (int32_t b = 1; b <= blocks; ++b) {
    ReadBlock(c, sb, b);
    ReadExtraSections(c, sb, b);
  }
  // The scenery moves into the result: the next superblock starts its own.
  SuperblockResult result{BuildSuperblockMesh(c.Model, sb, c.IsNfs3, c.In().FileName()),
                          std::move(c.Model.SbScenery)};
  c.Model.SbScenery = {};
  return result;
}

// The reading thread: every superblock in order into the queue, each with
// the log lines its reading wrote. An error ends the reading; it travels
// through the queue so that it arrives after the superblocks read before it.
void ReadSuperblocks(Conversion& c, SuperblockQueue& queue) {
  for (int32_t sb = 1; sb <= c.Model.SuperblockCount; ++sb) {
    ReadSuperblock item;
    c.Log = [&item](const std::string& line) { item.Log.push_back(line); };
    try {
      item.Result = ReadSuperblockResult(c, sb);
    } catch (...) {
      item.Error = std::current_exception();
    }
    const bool failed = item.Error != nullptr;
    if (!queue.Push(std::move(item)) || failed) break;
  }
  queue.Finish();
}

// Superblocks waiting between the reading thread and the outputs.
constexpr std::size_t kReadAhead = 2;

// Superblock n + 1 is read on a thread of its own while the outputs write
// superblock n on the calling thread, which also writes every log line, so
// that the log keeps the order of a conversion on one thread and a window
// can show each line as it comes.
void ConvertSuperblocks(Conversion& c, std::span<OutputSink* const> outputs) {
  const LogSink log = c.Log;
  SuperblockQueue queue(kReadAhead);
  {
    std::jthread reader([&] { ReadSuperblocks(c, queue); });
    // Destroyed before the thread is joined: an output's error stops the
    // reading instead of waiting for the whole track.
    const struct StopReading {
      SuperblockQueue& Queue;
      ~StopReading() { Queue.Stop(); }
    } stopReading{queue};
    while (std::optional<ReadSuperblock> item = queue.Pop()) {
      for (const std::string& line : item->Log) log(line);
      if (item->Error) std::rethrow_exception(item->Error);
      for (OutputSink* output : outputs) output->Superblock(*item->Result);
    }
  }
  c.Log = log;
}

}  // namespace

void ConvertTrkFile(Conversion& c, std::span<OutputSink* const> outputs) {
  ReadTrkHead(c);
  const TrackInfo track = DescribeTrack(c);
  for (OutputSink* output : outputs) output->BeginTrack(track);
  ConvertSuperblocks(c, outputs);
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

namespace {

// The track's pictures as PNG files for the glTF output to embed.
ImageSource EmbeddedPictures(TextureOutput& textures) {
  return [&textures](int32_t textureNumber) -> std::optional<EmbeddedImage> {
    const std::optional<RgbaImage> picture = textures.Picture(textureNumber);
    if (!picture) return std::nullopt;
    return EmbeddedImage{EncodePng(*picture), picture->HasTransparentTexels()};
  };
}

}  // namespace

std::vector<std::unique_ptr<OutputSink>> MakeOutputs(const ConvertOptions& options,
                                                     const LogSink& log,
                                                     const std::filesystem::path& trkFileName) {
  const auto wants = [&](OutputFormat format) {
    return std::find(options.Formats.begin(), options.Formats.end(), format) != options.Formats.end();
  };
  std::unique_ptr<TextureOutput> textures;
  if (options.Textures) {
    if (const std::optional<std::filesystem::path> archive = FindTextureArchive(trkFileName)) {
      // Its image files name the surfaces of the .lwo files.
      textures = std::make_unique<TextureOutput>(log, *archive, wants(OutputFormat::Lwo));
    }
  }
  std::vector<std::unique_ptr<OutputSink>> outputs;
  if (wants(OutputFormat::Lwo)) outputs.push_back(std::make_unique<LwoOutput>(log));
  if (wants(OutputFormat::Glb)) {
    GlbOptions glb;
    glb.FrameSeconds = options.FrameSeconds;
    glb.Look = options.Look;
    glb.Filter = options.Filter;
    if (textures) glb.Images = EmbeddedPictures(*textures);
    outputs.push_back(std::make_unique<GlbOutput>(log, glb));
  }
  // Last, so that its error about a damaged archive comes once every other
  // output, the glTF output with the pictures that decoded among them, has
  // finished.
  if (textures) outputs.push_back(std::move(textures));
  return outputs;
}

void ConvertTrack(const std::filesystem::path& trkFileName, const LogSink& log,
                  const ConvertOptions& options, OutputSink* watcher) {
  const std::vector<std::unique_ptr<OutputSink>> made = MakeOutputs(options, log, trkFileName);
  std::vector<OutputSink*> outputs;
  for (const std::unique_ptr<OutputSink>& output : made) outputs.push_back(output.get());
  if (watcher != nullptr) outputs.push_back(watcher);
  ConvertTrack(trkFileName, log, outputs, options.OutputRoot);
}

}  // namespace morvane
