#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/TrackFiles.h"
#include "app/TrackJob.h"
#include "model/FileAccess.h"
#include "model/ForwardReader.h"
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

// The mirrored set is found as the archive is, and only for the game that
// has one.
TEST(TrackFiles, MirroredSetIsFoundBesideANeedForSpeedIITrackInAnyCase) {
  const struct {
    const char* Track;
    std::vector<std::string> Entries;
    const char* Mirrored;  // nullptr: none found
  } kCases[] = {
      {"TR00.TRK", {"TR00.COL", "TR000.QFS", "TR000M.QFS"}, "TR000M.QFS"},
      {"tr00.trk", {"tr00.col", "tr000.qfs", "tr000m.qfs"}, "tr000m.qfs"},
      {"TR01.TRK", {"TR01.COL", "TR010.QFS"}, nullptr},
      {"TR02.TRK", {"TR02.COL", "TR020M.QFS/"}, nullptr},
      {"ZZZTR00.TRK", {"ZTR00.COL", "ZTR000.PSH", "ZTR000M.QFS", "ZTR000M.PSH"}, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Track);
    testing::TempDir dir;
    MakeEntries(dir, c.Entries);
    const std::optional<fs::path> found = FindMirroredArchive(dir / c.Track);
    if (c.Mirrored == nullptr) {
      EXPECT_EQ(found, std::nullopt);
    } else {
      ASSERT_NE(found, std::nullopt);
      ExpectSameFile(*found, dir / c.Mirrored);
    }
  }
}

struct JobCase {
  const char* track;
  std::vector<std::string> entries;
  const char* col;
  const char* archive;  // nullptr: none found
  const char* archiveName;
  bool isNfs3;
};

TEST(TrackJob, ResolvesCompanionsInAnyCaseTheGameAndTheArchive) {
  const JobCase cases[] = {
      {"TR00.TRK", {"TR00.COL", "TR000.QFS"}, "TR00.COL", "TR000.QFS", "TR000.QFS", false},
      {"tr00.trk", {"TR00.COL", "tr000.qfs"}, "TR00.COL", "tr000.qfs", "TR000.QFS", false},
      {"ZZZTR00.TRK", {"ztr00.col", "Ztr000.Psh"}, "ztr00.col", "Ztr000.Psh", "ZTR000.PSH", true},
      {"zzztr01.trk", {"ztr01.col"}, "ztr01.col", nullptr, "ZTR010.PSH", true},
      // An archive of the other game is not this track's.
      {"TR02.TRK", {"TR02.COL", "TR020.PSH"}, "TR02.COL", nullptr, "TR020.QFS", false},
      // No .COL file: the derived name, whose opening then fails.
      {"tr03.trk", {}, "tr03.COL", nullptr, "TR030.QFS", false},
  };
  for (const JobCase& c : cases) {
    SCOPED_TRACE(c.track);
    testing::TempDir dir;
    MakeEntries(dir, c.entries);
    const TrackJob job = ResolveTrackJob(dir / c.track);
    EXPECT_EQ(job.TrkFile, dir / c.track);
    ExpectSameFile(job.ColFile, dir / c.col);
    if (c.archive == nullptr) {
      EXPECT_EQ(job.Archive, std::nullopt);
    } else {
      ASSERT_NE(job.Archive, std::nullopt);
      ExpectSameFile(*job.Archive, dir / c.archive);
    }
    EXPECT_EQ(job.ArchiveName, c.archiveName);
    EXPECT_EQ(job.Game.IsNfs3(), c.isNfs3);
  }
}

TEST(TrackJob, NamesTheOutputFolderAndTheGlbFile) {
  const struct {
    const char* track;
    const char* outputRoot;
    const char* outputDir;
    const char* glb;
  } cases[] = {
      {"/cd/TR00.TRK", "", "/cd/TR000/", "TR00.glb"},
      {"/cd/zzztr00.trk", "", "/cd/zzztr00/", "zzztr00.glb"},
      {"/cd/sub/TR00.TRK", "/home/out", "/home/out/TR000/", "TR00.glb"},
      {"/cd/ZZZTR00.TRK", "out", "out/ZZZTR00/", "ZZZTR00.glb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.track);
    const TrackJob job = ResolveTrackJob(c.track, c.outputRoot);
    EXPECT_EQ(job.Names.Folder, fs::path(c.outputDir));
    EXPECT_EQ(job.Names.Glb, fs::path(c.glb));
  }
}

std::vector<fs::path> TrackFilesOf(const std::vector<TrackJob>& jobs) {
  std::vector<fs::path> tracks;
  for (const TrackJob& job : jobs) tracks.push_back(job.TrkFile);
  return tracks;
}

TEST(TrackJob, FoldersGiveTheirTrackFilesInAnyCaseRecursivelyAndSorted) {
  testing::TempDir dir;
  MakeEntries(dir, {"games/nfs3/zzztr01.trk", "games/nfs3/ztr01.col", "games/nfs3/ZZZTR00.TRK",
                    "games/nfs2/TR00.TRK", "games/nfs2/tr02.Trk", "games/nfs2/TR00.COL",
                    "games/nfs2/TR00.TRK.bak", "games/nfs2/notes.txt", "games/odd.TRK/",
                    "games/TR09.TRK", "single/TR05.BAK"});
  const std::vector<fs::path> arguments = {dir / "single/TR05.BAK", dir / "games"};
  EXPECT_EQ(TrackFilesOf(ListJobs(arguments, {})),
            (std::vector<fs::path>{dir / "single/TR05.BAK", dir / "games/TR09.TRK",
                                   dir / "games/nfs2/TR00.TRK", dir / "games/nfs2/tr02.Trk",
                                   dir / "games/nfs3/ZZZTR00.TRK", dir / "games/nfs3/zzztr01.trk"}));
}

// With an output root, a folder's tracks keep their places below the folder;
// a track given as a file goes straight into the root.
TEST(TrackJob, OutputFoldersMirrorTheFolderSearched) {
  testing::TempDir dir;
  MakeEntries(dir, {"games/TR00.TRK", "games/nfs2/TR00.TRK", "games/nfs2/se/tr01.trk",
                    "games/nfs3/ZZZTR00.TRK", "loose/TR02.TRK"});
  const struct {
    std::vector<fs::path> arguments;
    fs::path outputRoot;
    std::vector<fs::path> outputDirs;
  } cases[] = {
      {{dir / "games", dir / "loose/TR02.TRK"},
       dir / "out",
       {dir / "out/TR000/", dir / "out/nfs2/TR000/", dir / "out/nfs2/se/tr010/",
        dir / "out/nfs3/ZZZTR00/", dir / "out/TR020/"}},
      // A folder named with a closing separator mirrors the same way.
      {{dir / "games/nfs2/"}, dir / "out", {dir / "out/TR000/", dir / "out/se/tr010/"}},
      {{dir / "games/nfs2", dir / "loose"},
       {},
       {dir / "games/nfs2/TR000/", dir / "games/nfs2/se/tr010/", dir / "loose/TR020/"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    std::vector<fs::path> outputDirs;
    for (const TrackJob& job : ListJobs(c.arguments, c.outputRoot)) {
      outputDirs.push_back(job.Names.Folder);
    }
    EXPECT_EQ(outputDirs, c.outputDirs);
  }
}

TEST(TrackJob, ArgumentsThatNameNoTrackAreUsageErrors) {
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
    EXPECT_EQ(testing::MessageOf<UsageError>([&] { ListJobs(arguments, {}); }), c.message);
  }
}

struct SharedCase {
  std::vector<const char*> arguments;
  const char* outputRoot;
  bool refused;
};

TEST(TrackJob, TracksThatWouldWriteIntoOneFolderAreRefused) {
  const SharedCase cases[] = {
      {{"a/TR00.TRK", "b/TR00.TRK", "a/ZZZTR00.TRK", "a/TR01.TRK"}, "", false},
      {{"a/TR00.TRK", "b/TR00.TRK"}, "out", true},
      // Each lies directly in the folder searched: both go into out/TR000/.
      {{"a", "b"}, "out", true},
      // Found in one folder, they mirror into different folders.
      {{""}, "out", false},
      {{"a", "b/TR00.TRK"}, "out", true},
      {{"a/TR00.TRK", "a"}, "", true},
      // The extension is not part of the output folder's name.
      {{"a/TR00.TRK", "a/TR00.BAK"}, "", true},
      {{"a/TR00.TRK", "a/../a/TR00.TRK"}, "", true},
      // The same name in another letter case is another folder here.
      {{"a/TR00.TRK", "a/tr00.trk"}, "", false},
  };
  testing::TempDir dir;
  const bool apart = TellsLetterCaseApart(dir);
  MakeEntries(dir, {"a/TR00.TRK", "a/ZZZTR00.TRK", "a/TR01.TRK", "a/TR00.BAK", "b/TR00.TRK"});
  if (apart) MakeEntries(dir, {"a/tr00.trk"});
  for (const SharedCase& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    if (!apart && std::string(c.arguments.back()) == "a/tr00.trk") continue;
    std::vector<fs::path> arguments;
    for (const char* argument : c.arguments) arguments.push_back(dir / argument);
    const fs::path root = *c.outputRoot == '\0' ? fs::path() : dir / c.outputRoot;
    if (c.refused) {
      EXPECT_THROW(ListJobs(arguments, root), UsageError);
    } else {
      EXPECT_NO_THROW(ListJobs(arguments, root));
    }
  }
  const std::vector<fs::path> arguments = {dir / "a/TR00.TRK", dir / "b/TR00.TRK"};
  EXPECT_EQ(testing::MessageOf<UsageError>([&] { ListJobs(arguments, dir / "out"); }),
            (dir / "a/TR00.TRK").string() + " and " + (dir / "b/TR00.TRK").string() +
                " would both write into " + (dir / "out" / "TR000" / "").string());
}

// The error that `action` throws.
template <typename Action>
Error ErrorOf(Action action) {
  try {
    action();
  } catch (const Error& error) {
    return error;
  }
  ADD_FAILURE() << "no error thrown";
  return Error("");
}

// The failure line names the track once: the errors of the track's own file
// name it already, every other error gets the track's name in front.
TEST(TrackJob, FailureTextNamesTheTrackUnlessTheErrorIsInTheTrackFile) {
  testing::TempDir dir;
  MakeEntries(dir, {"TR01.TRK"});
  const TrackJob missing = ResolveTrackJob(dir / "TR00.TRK");
  const TrackJob present = ResolveTrackJob(dir / "TR01.TRK");
  const std::string track = PathText(present.TrkFile);
  const uint8_t bytes[4] = {};
  const struct {
    const char* name;
    const TrackJob& job;
    Error error;
    bool namedByMessage;
  } cases[] = {
      {"the track cannot be opened", missing,
       ErrorOf([&] { ForwardReader reader(missing.TrkFile); }), true},
      {"the track is cut short", present, ErrorOf([&] {
         ForwardReader reader(track, bytes);
         reader.SetContext("superblock 2");
         reader.Read(8, "the block header");
       }),
       true},
      {"the .COL file is missing", present,
       ErrorOf([&] { ForwardReader reader(present.ColFile); }), false},
      {"another file is cut short", present, ErrorOf([&] {
         ForwardReader reader(PathText(dir / "TR010.QFS"), bytes);
         reader.Read(8, "the archive header");
       }),
       false},
      {"an error of no file", present, Error(track + ": made up"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string message = c.error.what();
    const std::string expected =
        c.namedByMessage ? message : PathText(c.job.TrkFile) + ": " + message;
    EXPECT_EQ(FailureText(c.job, message, c.error.Place()), expected);
  }
}

}  // namespace
}  // namespace morvane
