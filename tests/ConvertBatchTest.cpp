/*
 * Converts three small composed tracks in one batch and checks the order and content of the
 * outcomes. The watch callback supplies a watcher for a track: for track 0 it first blocks on a
 * latch, which track 1's EndSignal releases at EndTrack. Outcomes are copied into Ended entries as
 * they arrive and are checked once the batch has returned.
 */
#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <string>
#include <vector>

#include "app/ConvertBatch.h"
#include "composer/TrackComposer.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Counts a latch down when its track has been converted.
class EndSignal final : public OutputSink {
 public:
  explicit EndSignal(std::latch& ended) : ended_(ended) {}
  void BeginTrack(const TrackInfo&) override {}
  void Superblock(const SuperblockResult&) override {}
  void EndTrack() override { ended_.count_down(); }

 private:
  std::latch& ended_;
};

struct Ended {
  std::size_t index;
  TrackOutcome outcome;
};

// The first track starts only once the second has been converted, so its
// outcome is ready last; the third fails for want of its .COL file.
TEST(ConvertBatch, HandsOutOutcomesInTrackOrderAndGoesOnAfterAFailure) {
  testing::TempDir dir;
  for (const char* name : {"TR00", "TR01", "TR02"}) {
    composer::WriteFile(dir / (name + std::string(".TRK")), composer::ComposeTrk({}));
  }
  for (const char* name : {"TR00", "TR01"}) {
    composer::WriteFile(dir / (name + std::string(".COL")), composer::ComposeCol({}));
  }
  std::vector<TrackJob> jobs;
  for (const char* name : {"TR00.TRK", "TR01.TRK", "TR02.TRK"}) {
    jobs.push_back(ResolveTrackJob(dir / name));
  }

  std::latch secondConverted(1);
  const WatchTrack watch = [&](std::size_t index) -> std::unique_ptr<OutputSink> {
    // Blocks the thread that starts track 0, so track 1 has to be converted on another thread
    // meanwhile; with a single thread the batch would never end.
    if (index == 0) secondConverted.wait();
    if (index == 1) return std::make_unique<EndSignal>(secondConverted);
    return nullptr;
  };
  std::vector<Ended> ended;
  ConvertBatch(jobs, {}, 2, [&](std::size_t index, const TrackOutcome& outcome) {
    // There is no lock here: the test relies on outcome calls not overlapping.
    ended.push_back({index, outcome});
  }, watch);

  ASSERT_EQ(ended.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(ended[i].index, i);
    EXPECT_EQ(ended[i].outcome.Failure, std::nullopt);
    EXPECT_EQ(ended[i].outcome.Log.back(), "Conversion complete, please exit.");
  }
  EXPECT_EQ(ended[2].index, 2u);
  EXPECT_EQ(ended[2].outcome.Failure,
            "cannot open " + (dir / "TR02.COL").string() + ": No such file or directory");
  ASSERT_NE(ended[2].outcome.FailurePlace, std::nullopt) << "the error's place travels with it";
  EXPECT_EQ(ended[2].outcome.FailurePlace->File, (dir / "TR02.COL").string());
  // Detection is the only line logged, because opening the .COL file fails before the line that
  // announces reading it.
  EXPECT_EQ(ended[2].outcome.Log, std::vector<std::string>{"Need for Speed 2 (SE) files detected"});
  EXPECT_TRUE(fs::exists(dir / "TR010"));
}

}  // namespace
}  // namespace morvane
