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
ImageSource EmbeddedPictures(std::shared_ptr<TrackPictures> pictures) {
  return [pictures = std::move(pictures)](int32_t textureNumber) -> std::optional<EmbeddedImage> {
    const RgbaImage* picture = pictures->Picture(textureNumber);
    if (picture == nullptr) return std::nullopt;
    return EmbeddedImage{EncodePng(*picture), picture->HasTransparentTexels()};
  };
}

// The last of a track's outputs, after every other has ended: fails the
// track with the first error its pictures kept.
class PictureErrorCheck final : public OutputSink {
 public:
  explicit PictureErrorCheck(const TrackPictures& pictures) : pictures_(pictures) {}

  void BeginTrack(const TrackInfo&) override {}
  void Superblock(const SuperblockResult&) override {}
  void EndTrack() override {
    if (const std::exception_ptr error = pictures_.FirstError()) std::rethrow_exception(error);
  }

 private:
  const TrackPictures& pictures_;
};

}  // namespace

TrackOutputs MakeOutputs(const ConvertOptions& options, const LogSink& log,
                         const std::filesystem::path& trkFileName) {
  const auto wants = [&](OutputFormat format) {
    return std::find(options.Formats.begin(), options.Formats.end(), format) != options.Formats.end();
  };
  TrackOutputs made;
  if (options.Textures) {
    if (const std::optional<std::filesystem::path> archive = FindTextureArchive(trkFileName)) {
      made.Pictures = std::make_shared<TrackPictures>(log, *archive);
    }
  }
  if (wants(OutputFormat::Lwo)) made.Sinks.push_back(std::make_unique<LwoOutput>(log));
  if (wants(OutputFormat::Glb)) {
    GlbOptions glb;
    glb.FrameSeconds = options.FrameSeconds;
    if (made.Pictures) glb.Images = EmbeddedPictures(made.Pictures);
    made.Sinks.push_back(std::make_unique<GlbOutput>(log, glb));
  }
  if (made.Pictures) {
    // Its image files name the surfaces of the .lwo files.
    made.Sinks.push_back(std::make_unique<TextureOutput>(log, made.Pictures, wants(OutputFormat::Lwo)));
  }
  return made;
}

void ConvertTrack(const std::filesystem::path& trkFileName, const LogSink& log,
                  const TrackOutputs& made, OutputSink* watcher,
                  const std::filesystem::path& outputRoot) {
  std::vector<OutputSink*> outputs;
  for (const std::unique_ptr<OutputSink>& output : made.Sinks) outputs.push_back(output.get());
  if (watcher != nullptr) outputs.push_back(watcher);
  std::optional<PictureErrorCheck> pictureErrors;
  if (made.Pictures) outputs.push_back(&pictureErrors.emplace(*made.Pictures));
  ConvertTrack(trkFileName, log, outputs, outputRoot);
}

void ConvertTrack(const std::filesystem::path& trkFileName, const LogSink& log,
                  const ConvertOptions& options, OutputSink* watcher) {
  ConvertTrack(trkFileName, log, MakeOutputs(options, log, trkFileName), watcher, options.OutputRoot);
}

}  // namespace morvane
