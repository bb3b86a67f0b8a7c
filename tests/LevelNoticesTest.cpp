// What a track's levels of detail give its user to know: the notices of
// blocks that show none of their polygon records, as each output reads
// them, and of stored levels that the .lwo files read by three counts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/LevelNotices.h"

namespace morvane {
namespace {

// A block of 3 records: `stored` with the high level's records `high`, and
// the records that its three counts convert.
BlockReading Block(bool stored, int32_t high, int32_t threeCounts,
                   std::array<int32_t, 6> counts = {1, 0, 2, 0, 0, 0}) {
  BlockReading block;
  block.Block = 2;
  block.Records = 3;
  block.ThreeCountRecords = threeCounts;
  block.StoresLevels = stored;
  block.HighRecords = high;
  block.Counts = counts;
  return block;
}

constexpr const char* kThreeCounts =
    "read by its three counts (1, 2 and 0 at bytes 76, 80 and 84), groups 1 and 2 are passed "
    "over and group 3 holds none";
constexpr const char* kStored =
    "read with its levels as stored (low 1 + 0, medium 2 + 0, high 0 + 0 at bytes 76 to 87), its "
    "high level, which is shown, holds none";
const std::string kBlock = "superblock 4, block 2: none of its 3 polygon records is shown: ";
const std::string kOverlapped =
    "1 of 1 blocks store their levels of detail, which the .lwo files take by the blocks' three "
    "counts, as they always have: parts of lower levels over the high one; --levels high or "
    "--levels all writes them as stored";

TEST(LevelNotices, TellOfBlocksThatShowNothingAsEachOutputReadsThem) {
  using enum LevelChoice;
  const struct {
    const char* name;
    BlockReading block;
    std::vector<LevelChoice> choices;
    std::optional<LevelChoice> lwo;
    std::vector<std::string> notices;
  } cases[] = {
      {"three counts that convert none",
       Block(false, 0, 0),
       {ThreeCounts},
       ThreeCounts,
       {kBlock + kThreeCounts}},
      {"stored levels read by three counts alone",
       Block(true, 0, 0),
       {ThreeCounts},
       ThreeCounts,
       {kBlock + kThreeCounts, kOverlapped}},
      {"an empty high level where the three counts convert some",
       Block(true, 0, 1),
       {ThreeCounts, All},
       ThreeCounts,
       {kBlock + kStored, kOverlapped}},
      {"both readings, none shown",
       Block(true, 0, 0),
       {ThreeCounts, All},
       ThreeCounts,
       {kBlock + kThreeCounts + "; " + kStored, kOverlapped}},
      {"the .lwo files with every level", Block(true, 0, 1), {All}, All, {kBlock + kStored}},
      {"no .lwo files", Block(true, 2, 1), {All}, std::nullopt, {}},
      {"a high level shown", Block(true, 2, 0), {High}, High, {}},
      {"stored as three counts would read them",
       Block(true, 3, 3, {0, 0, 0, 0, 3, 0}),
       {ThreeCounts, All},
       ThreeCounts,
       {}},
      {"an empty polygon area",
       [] {
         BlockReading empty = Block(false, 0, 0);
         empty.Records = 0;
         return empty;
       }(),
       {ThreeCounts},
       ThreeCounts,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> notices;
    LevelNotices watcher([&](const std::string& notice) { notices.push_back(notice); }, c.choices,
                         c.lwo);
    watcher.BeginTrack({});
    SuperblockResult result;
    result.Mesh.Superblock = 4;
    result.Blocks = {c.block};
    watcher.Superblock(result);
    watcher.EndTrack();
    EXPECT_EQ(notices, c.notices);
  }
}

}  // namespace
}  // namespace morvane
