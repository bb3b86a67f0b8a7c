#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/TrackFiles.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Empty files, and folders for names that end in '/'.
void MakeEntries(const testing::TempDir& dir, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (name.ends_with('/')) {
      fs::create_directories(dir / name);
    } else {
      fs::create_directories((dir / name).parent_path());
      std::ofstream(dir / name).put('x');
    }
  }
}

// On a file system that ignores letter case, names that differ only in case
// are one file: the cases that need two such files cannot be set up there.
bool TellsLetterCaseApart(const testing::TempDir& dir) {
  MakeEntries(dir, {"probe"});
  const bool apart = !fs::exists(dir / "PROBE");
  fs::remove(dir / "probe");
  return apart;
}

// The file found is the one expected. A file system that does not tell
// letter case apart (Windows') finds it under the name asked for.
void ExpectSameFile(const fs::path& found, const fs::path& expected) {
  std::error_code error;
  if (!fs::equivalent(found, expected, error)) {
    EXPECT_EQ(found, expected);
  }
}

struct FindCase {
  std::vector<std::string> entries;
  const char* wanted;
  const char* found;  // nullptr: nothing
};

TEST(TrackFiles, FindInAnyCaseTakesTheNameAsItIsOrTheFirstInAnotherLetterCase) {
  const FindCase cases[] = {
      {{"tr00.col"}, "TR00.COL", "tr00.col"},
      {{"TR00.COL", "tr00.col"}, "tr00.col", "tr00.col"},
      {{"tr00.col", "Tr00.Col", "TR00.COL"}, "tR00.cOL", "TR00.COL"},
      {{"TR00.COL"}, "TR01.COL", nullptr},
      {{"TR00.COL.part", "TR00.CO"}, "TR00.COL", nullptr},
      // A folder is no companion file.
      {{"tr00.col/"}, "TR00.COL", nullptr},
      {{}, "TR00.COL", nullptr},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.wanted);
    testing::TempDir dir;
    if (c.entries.size() > 1 && !TellsLetterCaseApart(dir)) continue;
    MakeEntries(dir, c.entries);
    const std::optional<fs::path> found = FindInAnyCase(dir.Path(), c.wanted);
    if (c.found == nullptr) {
      EXPECT_EQ(found, std::nullopt);
    } else {
      ASSERT_NE(found, std::nullopt);
      ExpectSameFile(*found, dir / c.found);
    }
  }
  EXPECT_EQ(FindInAnyCase("/no/such/folder", "TR00.COL"), std::nullopt);
}

struct CompanionCase {
  const char* track;
  std::vector<std::string> entries;
  const char* col;
};

TEST(TrackFiles, ColFileIsTheDerivedOneElseTheUpperCaseDerivedOneInAnyCase) {
  const CompanionCase cases[] = {
      {"tr00.trk", {"tr00.col"}, "tr00.col"},
      {"zzztr00.trk", {"ztr00.col"}, "ztr00.col"},
      {"ZZZTR00.TRK", {"ztr00.col"}, "ztr00.col"},
      {"zzztr00.trk", {"ZTR00.COL"}, "ZTR00.COL"},
      {"Tr01.Trk", {"TR01.COL"}, "TR01.COL"},
      // The name derived as it is comes first.
      {"zzztr00.trk", {"zzztr00.COL", "ztr00.col"}, "zzztr00.COL"},
      // Nothing found: the derived name, for the error of opening it.
      {"zzztr00.trk", {"zzztr00.col"}, "zzztr00.COL"},
      {"TR00.TRK", {"TR01.COL"}, "TR00.COL"},
  };
  for (const CompanionCase& c : cases) {
    SCOPED_TRACE(c.track);
    testing::TempDir dir;
    MakeEntries(dir, c.entries);
    ExpectSameFile(LocateCompanion(dir / c.track, &TrackPaths::ColFileName), dir / c.col);
  }
}

TEST(TrackFiles, FoldersGiveTheirTrackFilesInAnyCaseRecursivelyAndSorted) {
  testing::TempDir dir;
  MakeEntries(dir, {"games/nfs3/zzztr01.trk", "games/nfs3/ztr01.col", "games/nfs3/ZZZTR00.TRK",
                    "games/nfs2/TR00.TRK", "games/nfs2/tr02.Trk", "games/nfs2/TR00.COL",
                    "games/nfs2/TR00.TRK.bak", "games/nfs2/notes.txt", "games/odd.TRK/",
                    "games/TR09.TRK", "single/TR05.BAK"});
  const std::vector<fs::path> arguments = {dir / "single/TR05.BAK", dir / "games"};
  EXPECT_EQ(ListTracks(arguments),
            (std::vector<fs::path>{dir / "single/TR05.BAK", dir / "games/TR09.TRK",
                                   dir / "games/nfs2/TR00.TRK", dir / "games/nfs2/tr02.Trk",
                                   dir / "games/nfs3/ZZZTR00.TRK", dir / "games/nfs3/zzztr01.trk"}));
}

TEST(TrackFiles, ArgumentsThatNameNoTrackAreUsageErrors) {
  testing::TempDir dir;
  MakeEntries(dir, {"empty/", "other/TR00.COL", "TR00.TRK"});
  const struct {
    fs::path argument;
    std::string message;
  } cases[] = {
      {dir / "TR01.TRK", (dir / "TR01.TRK").string() + ": no such file or folder"},
      {dir / "empty", (dir / "empty").string() + ": no .TRK file in this folder"},
      {dir / "other", (dir / "other").string() + ": no .TRK file in this folder"},
  };
  for (const auto& c : cases) {
    const std::vector<fs::path> arguments = {dir / "TR00.TRK", c.argument};
    EXPECT_EQ(testing::MessageOf<UsageError>([&] { ListTracks(arguments); }), c.message);
  }
}

struct SharedCase {
  std::vector<const char*> tracks;
  const char* outputRoot;
  bool refused;
};

TEST(TrackFiles, TracksThatWouldWriteIntoOneFolderAreRefused) {
  const SharedCase cases[] = {
      {{"a/TR00.TRK", "b/TR00.TRK", "a/ZZZTR00.TRK", "a/TR01.TRK"}, "", false},
      {{"a/TR00.TRK", "b/TR00.TRK"}, "out", true},
      // The extension is not part of the output folder's name.
      {{"a/TR00.TRK", "a/TR00.BAK"}, "", true},
      {{"a/TR00.TRK", "a/../a/TR00.TRK"}, "", true},
      // The same name in another letter case is another folder here.
      {{"a/TR00.TRK", "a/tr00.trk"}, "", false},
  };
  testing::TempDir dir;
  MakeEntries(dir, {"a/", "b/"});
  for (const SharedCase& c : cases) {
    SCOPED_TRACE(c.tracks.back());
    std::vector<fs::path> tracks;
    for (const char* track : c.tracks) tracks.push_back(dir / track);
    const fs::path root = *c.outputRoot == '\0' ? fs::path() : dir / c.outputRoot;
    if (c.refused) {
      EXPECT_THROW(RefuseSharedOutputFolders(tracks, root), UsageError);
    } else {
      EXPECT_NO_THROW(RefuseSharedOutputFolders(tracks, root));
    }
  }
  const std::vector<fs::path> tracks = {dir / "a/TR00.TRK", dir / "b/TR00.TRK"};
  EXPECT_EQ(testing::MessageOf<UsageError>([&] { RefuseSharedOutputFolders(tracks, dir / "out"); }),
            (dir / "a/TR00.TRK").string() + " and " + (dir / "b/TR00.TRK").string() +
                " would both write into " + (dir / "out" / "TR000" / "").string());
}

}  // namespace
}  // namespace morvane
