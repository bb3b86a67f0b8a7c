#include "lwo/LwoOutput.h"

#include <optional>
#include <string>
#include <utility>

#include "lwo/WriteSuperblockFile.h"
#include "model/Errors.h"
#include "model/OutputFile.h"
#include "model/PartPipeline.h"
#include "model/UsableCores.h"

namespace morvane {
namespace {

// Superblocks unfinished at once beyond one per thread.
constexpr std::size_t kJobsBeyondThreads = 1;
// A superblock of fewer points and polygons is written on the calling
// thread: its file takes less time to write than to hand to a thread (a
// real game's track's superblocks all do).
constexpr std::size_t kHandedFrom = 4096;

bool WorthHanding(const SuperblockMesh& mesh) {
  return mesh.Points.size() + mesh.Polygons.size() >= kHandedFrom;
}

// A superblock's file, written under its temporary name, then given its
// own in superblock order.
class LwoFileJob final : public PartJob {
 public:
  LwoFileJob(std::shared_ptr<const SuperblockResult> result, std::filesystem::path path,
             const std::vector<std::filesystem::path>& inputs)
      : result_(std::move(result)), path_(std::move(path)), inputs_(inputs) {}

  void Make() override {
    file_.emplace(path_, inputs_);
    WriteSuperblockForm(result_->Mesh, *file_);
    file_->Close();
    result_.reset();
  }
  void Link() override {}
  void Write() override {}
  void Keep() override { file_->Commit(); }

 private:
  std::shared_ptr<const SuperblockResult> result_;
  std::filesystem::path path_;
  const std::vector<std::filesystem::path>& inputs_;
  std::optional<OutputFile> file_;
};

}  // namespace

unsigned DefaultLwoThreads() { return UsableCores() > 2 ? 2 : 1; }

LwoOutput::LwoOutput(LogSink log, LevelChoice levels, unsigned threads)
    : log_(std::move(log)), levels_(levels), threads_(threads) {}

LwoOutput::~LwoOutput() { FinishFiles(); }

void LwoOutput::FinishFiles() noexcept {
  inTrack_ = false;
  if (!pipeline_) return;
  try {
    pipeline_->Finish();
  } catch (...) {
    // The track has failed already; this file's error comes after it.
  }
  pipeline_.reset();
}

void LwoOutput::BeginTrack(const TrackInfo& track) {
  FinishFiles();
  names_ = track.Names;
  inputs_ = track.InputFiles;
  inTrack_ = true;
}

void LwoOutput::Superblock(const SuperblockResult& result) {
  if (threads_ == 0 || !WorthHanding(result.Mesh)) {
    // Written before this call returns: no copy is needed.
    KeepSuperblock(std::shared_ptr<const SuperblockResult>(std::shared_ptr<void>(), &result));
  } else {
    KeepSuperblock(std::make_shared<const SuperblockResult>(result));
  }
}

void LwoOutput::KeepSuperblock(std::shared_ptr<const SuperblockResult> result) {
  if (!inTrack_) throw Error("the LWO2 output was handed a superblock outside a track");
  const int32_t sb = result->Mesh.Superblock;
  log_("Saving .LWO File Nr " + std::to_string(sb));
  if (threads_ == 0 || !WorthHanding(result->Mesh)) {
    // After the files handed before it, which take their names first.
    if (pipeline_) pipeline_->Finish();
    WriteSuperblockFile(result->Mesh, names_.Lwo(sb), inputs_);
    return;
  }
  // The threads start at the first superblock worth them.
  if (!pipeline_)
    pipeline_ = std::make_unique<PartPipeline>(threads_, threads_ + kJobsBeyondThreads);
  pipeline_->Submit(std::make_unique<LwoFileJob>(std::move(result), names_.Lwo(sb), inputs_));
}

void LwoOutput::EndTrack() {
  inTrack_ = false;
  if (!pipeline_) return;
  pipeline_->Finish();
  pipeline_.reset();
}

}  // namespace morvane
