#include "app/ConvertTrack.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

#include "app/LevelNotices.h"
#include "app/SuperblockQueue.h"
#include "atlas/TopDownMap.h"
#include "gltf/GlbOutput.h"
#include "lwo/LwoOutput.h"
#include "model/Errors.h"
#include "model/FileAccess.h"
#include "model/ForwardReader.h"
#include "tex/TextureOutput.h"
#include "trk/BuildSuperblock.h"
#include "trk/TrkDocument.h"
#include "web/ViewerPage.h"

namespace morvane {
namespace {

// Runs `read`, then `enter` on what it read, also when the read failed part
// way: entering goes in file order, so its log lines and its errors come as
// they arise in the bytes before the failure, and the read's error after
// them.
template <typename Read, typename Enter>
void ReadThenEnter(Read&& read, Enter&& enter) {
  std::exception_ptr failedRead;
  try {
    read();
  } catch (...) {
    failedRead = std::current_exception();
  }
  enter(failedRead != nullptr);
  if (failedRead) std::rethrow_exception(failedRead);
}

// The levels of detail that the outputs choose, each once, in the order of
// the outputs; three counts when none chooses.
std::vector<LevelChoice> ChoicesOf(std::span<OutputSink* const> outputs) {
  std::vector<LevelChoice> choices;
  for (const OutputSink* output : outputs) {
    const std::optional<LevelChoice> choice = output->Levels();
    if (choice && std::find(choices.begin(), choices.end(), *choice) == choices.end()) {
      choices.push_back(*choice);
    }
  }
  if (choices.empty()) choices.push_back(LevelChoice::ThreeCounts);
  return choices;
}

// Reads superblock sb and builds its results for `choices`; the log lines of
// its building go to `log`.
SuperblockResults ReadSuperblockResults(TrkReader& reader, const TrackContext& track,
                                        std::span<const LevelChoice> choices,
                                        SuperblockTables tables, int32_t sb, const LogSink& log) {
  SuperblockPart part;
  std::optional<SuperblockResults> results;
  const auto verticesBefore = static_cast<int32_t>(tables.Vertices.size());
  ReadThenEnter([&] { reader.ReadSuperblock(sb, verticesBefore, part); },
                [&](bool cutShort) {
                  if (cutShort) {
                    TrackContext first = track;
                    first.Levels = choices.front();
                    EnterSuperblock(part, first, tables, log);
                  } else {
                    results = BuildSuperblockChoices(part, track, choices, tables, log);
                  }
                });
  return std::move(*results);
}

// The reading thread: every superblock in order into the queue, each with
// the log lines its reading wrote. An error ends the reading; it travels
// through the queue so that it arrives after the superblocks read before it.
// Superblock 1 starts with what the .COL file leaves it.
void ReadSuperblocks(TrkReader& reader, const TrackContext& track,
                     std::span<const LevelChoice> choices, const ColTrack& col,
                     SuperblockQueue& queue) {
  for (int32_t sb = 1; sb <= track.Head.SuperblockCount; ++sb) {
    ReadSuperblock item;
    const LogSink log = [&item](const std::string& line) { item.Log.push_back(line); };
    try {
      item.Results = std::make_shared<const SuperblockResults>(ReadSuperblockResults(
          reader, track, choices, sb == 1 ? col.FirstSuperblock : SuperblockTables{}, sb, log));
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
void ConvertSuperblocks(TrkReader& reader, const TrackContext& track, const ColTrack& col,
                        const LogSink& log, std::span<OutputSink* const> outputs) {
  const std::vector<LevelChoice> choices = ChoicesOf(outputs);
  // By output: its choice's place among `choices`; the first for an output
  // that takes any.
  std::vector<std::size_t> choiceOf;
  for (const OutputSink* output : outputs) {
    const std::optional<LevelChoice> choice = output->Levels();
    choiceOf.push_back(
        choice ? static_cast<std::size_t>(std::find(choices.begin(), choices.end(), *choice) -
                                          choices.begin())
               : 0);
  }
  SuperblockQueue queue(kReadAhead);
  std::jthread thread([&] { ReadSuperblocks(reader, track, choices, col, queue); });
  // Destroyed before the thread is joined: an output's error stops the
  // reading instead of waiting for the whole track.
  const struct StopReading {
    SuperblockQueue& Queue;
    ~StopReading() { Queue.Stop(); }
  } stopReading{queue};
  while (std::optional<ReadSuperblock> item = queue.Pop()) {
    for (const std::string& line : item->Log) log(line);
    if (item->Error) std::rethrow_exception(item->Error);
    // Each output keeps its choice's result, with the others, for as long
    // as it needs it.
    const std::shared_ptr<const SuperblockResults>& results = item->Results;
    for (std::size_t o = 0; o < outputs.size(); ++o) {
      outputs[o]->KeepSuperblock(std::shared_ptr<const SuperblockResult>(
          results, &results->Built[results->OfChoice[choiceOf[o]]]));
    }
  }
}

}  // namespace

void ConvertTrkFile(ForwardReader& trk, const ColTrack& col, TrackInfo track, const LogSink& log,
                    std::span<OutputSink* const> outputs, std::optional<uint64_t> colHash) {
  log("Start to read .TRK File");
  if (colHash) trk.HashAsRead();
  TrkReader reader(trk, track.Game.IsNfs3());
  reader.ReadCounts();
  log("Parts=" + std::to_string(reader.Head().SuperblockCount));
  reader.ReadDirectory();
  track.TrkFileName = trk.FileName();
  track.SuperblockCount = reader.Head().SuperblockCount;
  for (OutputSink* output : outputs) output->BeginTrack(track);
  const TrackContext context{reader.Head(), col.Textures, track.Game.IsNfs3(), trk.FileName()};
  ConvertSuperblocks(reader, context, col, log, outputs);
  if (colHash) {
    const FileHashes hashes{trk.HashToEnd(), *colHash};
    for (OutputSink* output : outputs) output->FilesHashed(hashes);
  }
  for (OutputSink* output : outputs) output->EndTrack();
}

void ConvertTrack(const TrackJob& job, const LogSink& log, std::span<OutputSink* const> outputs) {
  log(std::string(job.Game.DetectedLine()));

  // An existing folder is reused; the track's output folder is named by the
  // converter, so a link at its name (shipped beside the track) is refused.
  MakeFolder(job.Names.Folder, LinkedFolder::Refused);

  ForwardReader trk(job.TrkFile);
  ForwardReader col(job.ColFile);
  TrackInfo track;
  track.ColFileName = job.ColFile;
  track.Game = job.Game;
  track.Names = job.Names;
  track.InputFiles = job.InputFiles();
  ConvertInputs(col, trk, track, log, outputs);
  trk.Close();
  col.Close();
  log("Conversion complete, please exit.");
}

void ConvertInputs(ForwardReader& col, ForwardReader& trk, TrackInfo track, const LogSink& log,
                   std::span<OutputSink* const> outputs) {
  log("Start to read .COL File");
  const bool hashing = std::any_of(outputs.begin(), outputs.end(), [](const OutputSink* output) {
    return output->WantsFileHashes();
  });
  if (hashing) col.HashAsRead();
  ColDocument document;
  ColTrack colTrack;
  ReadThenEnter([&] { ReadColSections(col, track.Game.IsNfs3(), document); },
                [&](bool) { colTrack = BuildColTrack(document, col.FileName(), log); });
  const std::optional<uint64_t> colHash =
      hashing ? std::optional<uint64_t>(col.HashToEnd()) : std::nullopt;
  ConvertTrkFile(trk, colTrack, std::move(track), log, outputs, colHash);
}

namespace {

// The viewer page, which embeds the glTF output's copy of the track made
// for looking at.
GlbDestination ViewerPage(std::shared_ptr<const TrackFactsCounter> facts, LogSink log) {
  return [facts = std::move(facts), log = std::move(log)](const TrackInfo& track) {
    return std::unique_ptr<ByteSink>(std::make_unique<ViewerPageSink>(
        track.Names.Folder / track.Names.Page, facts->Facts(), log, track.InputFiles));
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

ImageSource EmbeddedPictures(std::shared_ptr<TrackPictures> pictures) {
  return [pictures = std::move(pictures)](int32_t textureNumber) -> std::optional<EmbeddedImage> {
    const RgbaImage* picture = pictures->Picture(textureNumber);
    if (picture == nullptr) return std::nullopt;
    return EmbeddedImage{*pictures->Png(textureNumber), picture->HasTransparentTexels()};
  };
}

TrackOutputs MakeOutputs(const ConvertOptions& options, const LogSink& log, const TrackJob& job,
                         const NoticeSink& notices) {
  TrackOutputs made;
  if (options.Textures && job.Archive) {
    made.Pictures = std::make_shared<TrackPictures>(log, *job.Archive);
  }
  // The .lwo files keep the three-count reading unless asked; what shows a
  // track in a viewer takes every level.
  const LevelChoice lwoLevels = options.Levels.value_or(LevelChoice::ThreeCounts);
  const LevelChoice glbLevels = options.Levels.value_or(LevelChoice::All);
  const bool lwo = options.Wants(OutputFormat::Lwo);
  if (lwo) made.Sinks.push_back(std::make_unique<LwoOutput>(log, lwoLevels));
  // The viewer page shows the track's scene, so the .glb comes with it: the
  // glTF output hands the page its copy made for looking at.
  const bool page = options.Wants(OutputFormat::Html);
  const bool glb = options.Wants(OutputFormat::Glb) || page;
  if (page) made.Facts = std::make_shared<TrackFactsCounter>(glbLevels);
  if (glb) {
    GlbOptions glbOptions;
    glbOptions.FrameSeconds = options.FrameSeconds;
    glbOptions.Look = options.Look;
    glbOptions.Filter = options.Filter;
    glbOptions.Levels = glbLevels;
    glbOptions.Threads = options.GlbThreads;
    if (made.Pictures) glbOptions.Images = EmbeddedPictures(made.Pictures);
    if (page) glbOptions.ViewerCopy = ViewerPage(made.Facts, log);
    made.Sinks.push_back(std::make_unique<GlbOutput>(log, glbOptions));
  }
  if (page) made.Sinks.push_back(std::make_unique<TopDownMapOutput>(made.Pictures, glbLevels));
  if (made.Pictures) {
    // Its image files name the surfaces of the .lwo files.
    made.Sinks.push_back(std::make_unique<TextureOutput>(log, made.Pictures, lwo, lwoLevels));
  }
  if (notices) {
    std::vector<LevelChoice> choices;
    if (lwo) choices.push_back(lwoLevels);
    if (glb) choices.push_back(glbLevels);
    made.Sinks.push_back(std::make_unique<LevelNotices>(
        notices, choices, lwo ? std::optional(lwoLevels) : std::nullopt));
  }
  return made;
}

void ConvertTrack(const TrackJob& job, const LogSink& log, const TrackOutputs& made,
                  OutputSink* watcher) {
  std::vector<OutputSink*> outputs;
  for (const std::unique_ptr<OutputSink>& output : made.Sinks) outputs.push_back(output.get());
  if (made.Facts) outputs.push_back(made.Facts.get());
  if (watcher != nullptr) outputs.push_back(watcher);
  std::optional<PictureErrorCheck> pictureErrors;
  if (made.Pictures) outputs.push_back(&pictureErrors.emplace(*made.Pictures));
  ConvertTrack(job, log, outputs);
}

void ConvertTrack(const TrackJob& job, const LogSink& log, const ConvertOptions& options,
                  OutputSink* watcher) {
  ConvertTrack(job, log, MakeOutputs(options, log, job), watcher);
}

}  // namespace morvane
