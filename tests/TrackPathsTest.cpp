#include <gtest/gtest.h>

#include "app/TrackPaths.h"

namespace morvane {
namespace {

struct PathCase {
  const char* chosen;
  bool isNfs3;
  const char* colFileName;
  const char* outputDir;
};

TEST(TrackPaths, DeriveGameColFileAndOutputFolder) {
  const PathCase cases[] = {
      {"/tracks/ZZZTR00A.TRK", true, "/tracks/ZTR00A.COL", "/tracks/ZZZTR00A/"},
      {"/tracks/TR00.TRK", false, "/tracks/TR00.COL", "/tracks/TR000/"},
      // Lower-case letters select the game but are not replaced.
      {"/tracks/zzztr01.trk", true, "/tracks/zzztr01.COL", "/tracks/zzztr01/"},
      {"/tracks/ZzZtR02.TRK", true, "/tracks/ZzZtR02.COL", "/tracks/ZzZtR02/"},
      // Every "ZZZ" of the name, left to right, without rescanning.
      {"/t/ZZZZZZTR03.TRK", true, "/t/ZZTR03.COL", "/t/ZZZZZZTR03/"},
      {"/t/ZZZZTR04.TRK", true, "/t/ZZTR04.COL", "/t/ZZZZTR04/"},
      // The extension is not examined: the last four characters go.
      {"/t/TR05.BAK", false, "/t/TR05.COL", "/t/TR050/"},
      {"/t/TR06", false, "/t/.COL", "/t/0/"},
      {"TR07.TRK", false, "TR07.COL", "TR070/"},
      // Folders neither select the game nor change where the .COL file is.
      {"/games/ZZZTR00/TR00.TRK", false, "/games/ZZZTR00/TR00.COL", "/games/ZZZTR00/TR000/"},
      {"/ZZZ/ZZZTR01.TRK", true, "/ZZZ/ZTR01.COL", "/ZZZ/ZZZTR01/"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.chosen);
    const TrackPaths paths = DeriveTrackPaths(c.chosen);
    EXPECT_EQ(paths.TrkFileName, c.chosen);
    EXPECT_EQ(paths.IsNfs3, c.isNfs3);
    EXPECT_EQ(paths.ColFileName, c.colFileName);
    EXPECT_EQ(paths.OutputDir, c.outputDir);
  }
}

}  // namespace
}  // namespace morvane
