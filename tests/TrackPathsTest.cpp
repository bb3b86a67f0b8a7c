#include <gtest/gtest.h>

#include "app/TrackPaths.h"

namespace morvane {
namespace {

struct PathCase {
  const char* chosen;
  bool isNfs3;
  const char* colFileName;
  const char* outputDir;
  const char* outputRoot = "";
};

void ExpectDerived(const PathCase& c) {
  SCOPED_TRACE(c.chosen);
  const TrackPaths paths = DeriveTrackPaths(c.chosen, c.outputRoot);
  EXPECT_EQ(paths.TrkFileName, c.chosen);
  EXPECT_EQ(paths.IsNfs3, c.isNfs3);
  // Paths compare element by element, so the output folder's closing
  // separator counts.
  EXPECT_EQ(paths.ColFileName, std::filesystem::path(c.colFileName));
  EXPECT_EQ(paths.OutputDir, std::filesystem::path(c.outputDir));
}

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
      // Non-ASCII folder names pass through untouched.
      {"/home/jos\xC3\xA9/Dokumente/TR08.TRK", false, "/home/jos\xC3\xA9/Dokumente/TR08.COL",
       "/home/jos\xC3\xA9/Dokumente/TR080/"},
      // An output root takes the place of the track's folder for the output
      // folder alone; the .COL file stays beside the track.
      {"/cdrom/ZZZTR00.TRK", true, "/cdrom/ZTR00.COL", "/home/out/ZZZTR00/", "/home/out"},
      {"/cdrom/sub/TR00.TRK", false, "/cdrom/sub/TR00.COL", "out/TR000/", "out"},
      {"TR07.TRK", false, "TR07.COL", "/out/TR070/", "/out/"},
  };
  for (const PathCase& c : cases) ExpectDerived(c);
}

#ifdef _WIN32
// Drive letters and backslashes are folders like any other, so they derive
// the same names as on Linux.
TEST(TrackPaths, DeriveTheSameNamesFromWindowsPaths) {
  const PathCase cases[] = {
      {"C:\\tracks\\TR00.TRK", false, "C:\\tracks\\TR00.COL", "C:\\tracks\\TR000\\"},
      {"C:\\tracks\\ZZZTR00.TRK", true, "C:\\tracks\\ZTR00.COL", "C:\\tracks\\ZZZTR00\\"},
      {"C:\\ZZZ\\ZZZTR01.TRK", true, "C:\\ZZZ\\ZTR01.COL", "C:\\ZZZ\\ZZZTR01\\"},
      {"D:TR02.TRK", false, "D:TR02.COL", "E:\\out\\TR020\\", "E:\\out"},
  };
  for (const PathCase& c : cases) ExpectDerived(c);
}
#endif

TEST(TrackPaths, UpperCaseNamesChangeOnlyAsciiLettersOfTheFileName) {
  EXPECT_EQ(WithUpperCaseName("/games/tracks/zzztr00.trk"), "/games/tracks/ZZZTR00.TRK");
  EXPECT_EQ(WithUpperCaseName("tr00-\xC3\xA9.trk"), "TR00-\xC3\xA9.TRK");
  EXPECT_TRUE(SameNameInAnyCase("tr00.col", "TR00.COL"));
  EXPECT_TRUE(SameNameInAnyCase("Tr00.CoL", "tR00.cOl"));
  EXPECT_FALSE(SameNameInAnyCase("TR00.COL", "TR00.COL "));
  EXPECT_FALSE(SameNameInAnyCase("TR01.COL", "TR00.COL"));
  // Letters beyond ASCII are compared as they are.
  EXPECT_FALSE(SameNameInAnyCase("\xC3\xA9.COL", "\xC3\x89.COL"));
}

}  // namespace
}  // namespace morvane
