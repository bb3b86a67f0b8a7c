#include "app/ProgressLine.h"

#include <utility>

#include "model/Errors.h"
#include "model/FileAccess.h"

namespace morvane {
namespace {

// The terminal's control sequences: back to the line's start, and erase to
// its end.
constexpr const char* kReturn = "\r";
constexpr const char* kEraseToEnd = "\x1b[K";
// Longer lines would wrap on an 80-column terminal, and a wrapped line
// cannot be redrawn in place.
constexpr std::size_t kMaxColumns = 79;

class ProgressOutput final : public OutputSink {
 public:
  explicit ProgressOutput(ProgressLine& line) : line_(line) {}

  void BeginTrack(const TrackInfo& track) override {
    name_ = UntrustedText(PathText(track.TrkFileName.filename()));
    superblocks_ = std::to_string(track.SuperblockCount);
  }
  void Superblock(const SuperblockResult& result) override {
    line_.ShowCurrent(name_ + ": superblock " + std::to_string(result.Mesh.Superblock) + " of " +
                      superblocks_);
  }
  void EndTrack() override {}

 private:
  ProgressLine& line_;
  std::string name_;
  std::string superblocks_;
};

}  // namespace

ProgressLine::ProgressLine(std::ostream& terminal, std::size_t trackCount, bool shown)
    : terminal_(terminal), trackCount_(trackCount), shown_(shown) {}

std::unique_ptr<OutputSink> ProgressLine::Watch() {
  if (!shown_) return nullptr;
  return std::make_unique<ProgressOutput>(*this);
}

void ProgressLine::ShowCurrent(std::string current) {
  const std::lock_guard lock(mutex_);
  current_ = std::move(current);
  Draw();
}

void ProgressLine::PrintTrackEnd(const std::function<void()>& print) {
  const std::lock_guard lock(mutex_);
  Erase();
  print();
  ++done_;
  current_.clear();  // until a track still converting reports again
  Draw();
}

void ProgressLine::Clear() {
  const std::lock_guard lock(mutex_);
  Erase();
}

void ProgressLine::Draw() {
  if (!shown_) return;
  std::string text = std::to_string(done_) + " of " + std::to_string(trackCount_) + " tracks done";
  if (!current_.empty()) text += "; " + current_;
  terminal_ << kReturn << text.substr(0, kMaxColumns) << kEraseToEnd << std::flush;
}

void ProgressLine::Erase() {
  if (!shown_) return;
  terminal_ << kReturn << kEraseToEnd << std::flush;
}

}  // namespace morvane
