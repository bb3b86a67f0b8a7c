#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using Log = std::vector<std::string>;

Log Convert(const std::filesystem::path& trk) {
  Log log;
  ConvertTrack(trk.string(), [&](const std::string& line) { log.push_back(line); });
  return log;
}

TEST(ConvertTrack, TrackWithoutSuperblocksLogsEveryDriverLine) {
  testing::TempDir dir;
  composer::WriteFile(dir / "TR00.TRK", composer::ComposeTrk({}));
  composer::WriteFile(dir / "TR00.COL", composer::ComposeCol({}));
  EXPECT_EQ(Convert(dir / "TR00.TRK"),
            (Log{"Need for Speed 2 (SE) files detected", "Start to read .COL File",
                 "Conversion complete, please exit."}));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "TR000"));
}

TEST(ConvertTrack, MissingColFileFailsAfterTheFolderIsCreated) {
  testing::TempDir dir;
  composer::WriteFile(dir / "ZZZTR00.TRK", composer::ComposeTrk({}));
  Log log;
  try {
    ConvertTrack((dir / "ZZZTR00.TRK").string(), [&](const std::string& line) { log.push_back(line); });
    FAIL() << "conversion without a .COL file succeeded";
  } catch (const InputOutputError& error) {
    EXPECT_EQ(std::string(error.what()),
              "cannot open " + (dir / "ZTR00.COL").string() + ": No such file or directory");
  }
  EXPECT_EQ(log, Log{"Need for Speed 3 Playstation1 files detected"});
  EXPECT_TRUE(std::filesystem::is_directory(dir / "ZZZTR00"));
}

TEST(ConvertTrack, MissingTrackFileFails) {
  testing::TempDir dir;
  EXPECT_THROW(Convert(dir / "TR01.TRK"), InputOutputError);
}

}  // namespace
}  // namespace morvane
