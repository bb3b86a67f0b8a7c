// Whether a block bears out the levels of detail as the games store them,
// read from composed blocks of every layout.
#include <gtest/gtest.h>

#include "support/LevelBlocks.h"
#include "support/OpenInput.h"
#include "support/TrkParts.h"
#include "trk/BlockLevels.h"

namespace morvane {
namespace {

using testing::GroupCounts;

TEST(BlockLevels, AreReadWhereTheBlockBearsThemOut) {
  for (const testing::LevelBlockCase& test : testing::LevelBlockCases()) {
    SCOPED_TRACE(test.Name);
    testing::OpenInput input(test.Track);
    testing::TrkParts parts(input);
    const SuperblockPart part = parts.Read(1);
    ASSERT_EQ(part.Blocks.size(), 1u);
    const BlockPart& block = part.Blocks.front();
    const std::optional<StoredLevels> levels = ReadStoredLevels(block, input.isNfs3);
    ASSERT_EQ(levels.has_value(), test.Stored.has_value());
    const BlockReading reading = ReadingOf(block, 1, levels);
    EXPECT_EQ(reading.StoresLevels, levels.has_value());
    EXPECT_EQ(reading.Records, AreaRecordCount(block));
    if (!levels) continue;

    // Each group holds its own records, one after another in the area.
    int32_t next = 0;
    for (int level = 0; level < 3; ++level) {
      for (int group = 0; group < 2; ++group) {
        SCOPED_TRACE(::testing::Message() << "level " << level << ", group " << group);
        const AreaRange& range =
            levels->Group(static_cast<StoredLevel>(level), static_cast<LevelGroup>(group));
        EXPECT_EQ(range.First, next);
        EXPECT_EQ(range.Count, (*test.Stored)[level][group]);
        for (int32_t i = range.First; i < range.First + range.Count; ++i) {
          EXPECT_EQ(AreaRecord(block, i).Texture, testing::GroupTexture(level, group));
        }
        next += range.Count;
      }
    }
    const GroupCounts& counts = *test.Stored;
    const std::array<int, 2> none{};
    EXPECT_EQ(reading.HighRecords, counts[2][0] + counts[2][1]);
    EXPECT_EQ(reading.StoresThreeCountLayout(),
              counts[0] == none && counts[1] == none && counts[2][1] == 0);
    EXPECT_EQ(reading.StoresLowerLevels(), counts[0] != none || counts[1] != none);
  }
}

}  // namespace
}  // namespace morvane
