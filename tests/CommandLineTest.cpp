#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "composer/TrackComposer.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

struct ProgramRun {
  int status;
  std::string out;
  std::string err;
};

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

ProgramRun RunConvert(const testing::TempDir& dir, const std::string& arguments) {
  const std::string command = std::string("'") + MORVANE_CONVERT_PROGRAM + "' " + arguments + " >'" +
                              (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() + "'";
  const int raw = std::system(command.c_str());
  return {WEXITSTATUS(raw), ReadText(dir / "out.txt"), ReadText(dir / "err.txt")};
}

TEST(CommandLine, ConvertsEveryTrackAndFailsIfOneFailed) {
  testing::TempDir dir;
  composer::WriteFile(dir / "TR00.TRK", composer::ComposeTrk({}));
  composer::WriteFile(dir / "TR00.COL", composer::ComposeCol({}));
  const std::string missing = (dir / "TR01.TRK").string();

  // The missing track comes first: the good one after it is still converted.
  const ProgramRun run = RunConvert(dir, "'" + missing + "' '" + (dir / "TR00.TRK").string() + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("Conversion complete, please exit.\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "morvane-convert: " + missing + ": cannot open " + missing +
                         ": No such file or directory\n");

  const ProgramRun good = RunConvert(dir, "'" + (dir / "TR00.TRK").string() + "'");
  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.err, "");
}

TEST(CommandLine, TellsItsVersionAndUsage) {
  testing::TempDir dir;
  const ProgramRun version = RunConvert(dir, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "v0.8\n");
  const ProgramRun help = RunConvert(dir, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("tracks"), std::string::npos);
  EXPECT_NE(RunConvert(dir, "").status, 0) << "a track is required";
}

}  // namespace
}  // namespace morvane
