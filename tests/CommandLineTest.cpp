#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "atlas/AtlasPage.h"
#include "composer/ArchiveComposer.h"
#include "composer/TrackComposer.h"
#include "model/FileAccess.h"
#include "model/ForwardReader.h"
#include "support/LevelBlocks.h"
#include "support/TempDir.h"
#include "tex/ArchiveDocument.h"
#include "tex/ImageDecoder.h"
#include "tex/ImageFiles.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int status;
  std::string out;
  std::string err;
};

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs a built program in `workingDir` with `arguments` as the shell splits
// them; its standard output and error go to files in `dir`.
ProgramRun RunProgram(const std::string& program, const testing::TempDir& dir,
                      const std::string& arguments, const fs::path& workingDir) {
  const std::string command = "cd '" + workingDir.string() + "' && '" + program + "' " +
                              arguments + " >'" + (dir / "out.txt").string() + "' 2>'" +
                              (dir / "err.txt").string() + "'";
  const int raw = std::system(command.c_str());
  return {WEXITSTATUS(raw), ReadText(dir / "out.txt"), ReadText(dir / "err.txt")};
}

ProgramRun RunConvert(const testing::TempDir& dir, const std::string& arguments,
                      const fs::path& workingDir = ".") {
  return RunProgram(MORVANE_CONVERT_PROGRAM, dir, arguments, workingDir);
}

// Runs the built program in `workingDir` with its standard error on a
// pseudo-terminal, as in a terminal window, and its standard output into
// /dev/null. Returns what reached the terminal.
std::string RunOnTerminal(const std::vector<std::string>& arguments, const fs::path& workingDir) {
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
    ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
    return {};
  }
  const std::string terminalName = ptsname(terminal);
  std::vector<std::string> words = {MORVANE_CONVERT_PROGRAM};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    const int stderrSide = open(terminalName.c_str(), O_RDWR | O_NOCTTY);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (stderrSide < 0 || nowhere < 0 || dup2(stderrSide, STDERR_FILENO) < 0 ||
        dup2(nowhere, STDOUT_FILENO) < 0 || chdir(workingDir.c_str()) != 0) {
      _exit(127);
    }
    close(terminal);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // Reading ends with an error once the child has closed its side.
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(terminal, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  close(terminal);
  EXPECT_EQ(WEXITSTATUS(status), 0) << text;
  return text;
}

// Every file under `root`, by its path below it, with its bytes.
std::map<std::string, std::string> FolderContents(const fs::path& root) {
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      contents[fs::relative(entry.path(), root).string()] = ReadText(entry.path());
    }
  }
  return contents;
}

// The sample track of one game under the names given, in any letter case,
// with its texture archive named in the letter case of its .COL file
// ("TR00.col" goes with "TR000.QFS") unless asked not to.
void WriteSampleTrack(const fs::path& trk, const fs::path& col, bool isNfs3, bool withArchive = true) {
  fs::create_directories(trk.parent_path());
  composer::WriteFile(trk, composer::ComposeTrk(composer::SampleTrack(isNfs3)));
  composer::WriteFile(col, composer::ComposeCol(composer::SampleCol(isNfs3)));
  if (withArchive) {
    fs::path archive = col.stem();
    archive += isNfs3 ? "0.PSH" : "0.QFS";
    composer::WriteFile(col.parent_path() / archive, composer::SampleArchiveFile(isNfs3));
  }
}

// The files of a converted sample track: three .lwo files and the images of
// texture numbers 0, 1, 2, 3, 10 and 11.
constexpr std::size_t kSampleTrackFiles = 3 + 6;

// A game folder of tracks of both games in mixed letter case, as copies of
// discs on Linux have them; their output folders in track-list order.
std::vector<std::string> WriteMixedCaseGames(const fs::path& games) {
  WriteSampleTrack(games / "nfs2/tr00.trk", games / "nfs2/TR00.col", false);
  WriteSampleTrack(games / "nfs2/TR01.TRK", games / "nfs2/tr01.COL", false);
  WriteSampleTrack(games / "nfs3/zzztr00.trk", games / "nfs3/ztr00.col", true);
  WriteSampleTrack(games / "nfs3/ZZZTR01.Trk", games / "nfs3/ZTR01.COL", true);
  return {"nfs2/TR010", "nfs2/tr000", "nfs3/ZZZTR01", "nfs3/zzztr00"};
}

std::vector<std::string> DetectionLines(const std::string& log) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (line.ends_with("files detected")) lines.push_back(line);
  }
  return lines;
}

TEST(CommandLine, ConvertsAFolderOfBothGamesInMixedLetterCaseInSortedOrder) {
  testing::TempDir dir;
  const std::vector<std::string> outputs = WriteMixedCaseGames(dir / "games");
  const ProgramRun run = RunConvert(dir, "games", dir.Path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "Converted 4 of 4 tracks\n");
  EXPECT_EQ(DetectionLines(run.out),
            (std::vector<std::string>{"Need for Speed 2 (SE) files detected",
                                      "Need for Speed 2 (SE) files detected",
                                      "Need for Speed 3 Playstation1 files detected",
                                      "Need for Speed 3 Playstation1 files detected"}));
  for (const std::string& output : outputs) {
    SCOPED_TRACE(output);
    EXPECT_EQ(FolderContents(dir / "games" / output).size(), kSampleTrackFiles);
  }
}

// The output root takes every output folder, in the subfolders of the
// tracks' folders, so a disc (here a folder that the program must not write
// into) converts as it is.
TEST(CommandLine, WritesIntoANewOutputFolderAndNothingBesideTheTracks) {
  testing::TempDir dir;
  const std::vector<std::string> outputs = WriteMixedCaseGames(dir / "disc");
  const std::map<std::string, std::string> disc = FolderContents(dir / "disc");
  for (const char* folder : {"disc/nfs2", "disc/nfs3", "disc"}) {
    fs::permissions(dir / folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  const ProgramRun run = RunConvert(dir, "-o '" + (dir / "out/new").string() + "' disc", dir.Path());
  for (const char* folder : {"disc", "disc/nfs2", "disc/nfs3"}) {
    fs::permissions(dir / folder, fs::perms::owner_all, fs::perm_options::add);
  }
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(FolderContents(dir / "disc"), disc);
  for (const std::string& output : outputs) {
    SCOPED_TRACE(output);
    EXPECT_EQ(FolderContents(dir / "out/new" / output).size(), kSampleTrackFiles);
  }
}

// A collection of games whose folders hold tracks of the same names converts
// into the same folders under the output root.
TEST(CommandLine, ACollectionOfGamesConvertsIntoMirroredFolders) {
  testing::TempDir dir;
  WriteSampleTrack(dir / "games/a/TR00.TRK", dir / "games/a/TR00.COL", false);
  WriteSampleTrack(dir / "games/b/TR00.TRK", dir / "games/b/TR00.COL", false);
  const ProgramRun run = RunConvert(dir, "-o out games", dir.Path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "Converted 2 of 2 tracks\n");
  for (const char* output : {"out/a/TR000", "out/b/TR000"}) {
    SCOPED_TRACE(output);
    EXPECT_EQ(FolderContents(dir / output).size(), kSampleTrackFiles);
  }
  EXPECT_FALSE(fs::exists(dir / "out/TR000"));
}

TEST(CommandLine, OneJobAndTwoJobsGiveTheSameFilesLogsAndFailures) {
  testing::TempDir dir;
  WriteMixedCaseGames(dir / "games");
  WriteSampleTrack(dir / "games/more/TR02.TRK", dir / "games/more/TR02.COL", false);
  composer::WriteFile(dir / "games/more/TR03.TRK", composer::ComposeTrk({}));  // no .COL file
  WriteSampleTrack(dir / "games/more/ZZZTR04.TRK", dir / "games/more/ZTR04.COL", true);

  const ProgramRun one = RunConvert(dir, "-j 1 -o one games", dir.Path());
  const ProgramRun two = RunConvert(dir, "-j 2 -o two games", dir.Path());
  EXPECT_EQ(one.status, 1);
  EXPECT_EQ(two.status, 1);
  EXPECT_EQ(one.out, two.out);
  EXPECT_EQ(one.err, two.err);
  EXPECT_EQ(one.err,
            "morvane-convert: games/more/TR03.TRK: cannot open games/more/TR03.COL: No such file "
            "or directory\nConverted 6 of 7 tracks (1 failed)\n");
  EXPECT_EQ(FolderContents(dir / "one"), FolderContents(dir / "two"));
  EXPECT_EQ(FolderContents(dir / "one").size(), 6u * kSampleTrackFiles);
}

// A single track prints the log lines of a conversion, and nothing else, on
// standard output.
TEST(CommandLine, OneTrackPrintsItsLogAsTheConversionWritesIt) {
  testing::TempDir dir;
  WriteSampleTrack(dir / "TR00.TRK", dir / "TR00.COL", false);
  std::string log;
  ConvertTrack(ResolveTrackJob(dir / "TR00.TRK"),
               [&](const std::string& line) { log += line + '\n'; });
  const ProgramRun run = RunConvert(dir, "TR00.TRK", dir.Path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, log);
  EXPECT_EQ(run.err, "Converted 1 of 1 track\n");
}

TEST(CommandLine, FailureLinesNameTheTrackOnce) {
  testing::TempDir dir;
  composer::WriteFile(dir / "TR00.TRK", composer::ComposeTrk({}));
  const ProgramRun missing = RunConvert(dir, "TR00.TRK", dir.Path());
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "morvane-convert: TR00.TRK: cannot open TR00.COL: No such file or directory\n"
            "Converted 0 of 1 track (1 failed)\n");

  // The reader's own message starts with the track.
  composer::Bytes cut = composer::ComposeTrk(composer::SampleTrack(false));
  cut.resize(cut.size() / 2);
  composer::WriteFile(dir / "TR00.TRK", cut);
  composer::WriteFile(dir / "TR00.COL", composer::ComposeCol({}));
  const ProgramRun broken = RunConvert(dir, "TR00.TRK", dir.Path());
  EXPECT_EQ(broken.status, 1);
  EXPECT_TRUE(broken.err.starts_with("morvane-convert: TR00.TRK, superblock ")) << broken.err;
  EXPECT_EQ(broken.err.find("TR00.TRK", 1), broken.err.rfind("TR00.TRK")) << broken.err;

  // A folder name from a track pack that would forge a line and clear the
  // terminal is shown escaped, on the one line.
  const std::string hostile = "pack\nmorvane-convert: all fine\x1b[2J";
  fs::create_directories(dir / hostile);
  composer::WriteFile(dir / hostile / "TR00.TRK", composer::ComposeTrk({}));
  const ProgramRun forged = RunConvert(dir, "'" + hostile + "/TR00.TRK'", dir.Path());
  EXPECT_EQ(forged.status, 1);
  const std::string shown = "pack\\u000Amorvane-convert: all fine\\u001B[2J";
  EXPECT_EQ(forged.err, "morvane-convert: " + shown + "/TR00.TRK: cannot open " + shown +
                            "/TR00.COL: No such file or directory\nConverted 0 of 1 track (1 "
                            "failed)\n");
}

// Without its archive a track converts as before, without images; the user
// is told once. --no-textures asks for no images and tells nothing.
TEST(CommandLine, TrackWithoutArchiveConvertsWithoutImagesAndSaysSo) {
  testing::TempDir dir;
  WriteSampleTrack(dir / "TR00.TRK", dir / "TR00.COL", false, false);
  WriteSampleTrack(dir / "ZZZTR00.TRK", dir / "ZTR00.COL", true);
  const ProgramRun run = RunConvert(dir, "TR00.TRK ZZZTR00.TRK", dir.Path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "morvane-convert: TR00.TRK: no texture archive TR000.QFS beside the track; no images "
            "written\nConverted 2 of 2 tracks\n");
  EXPECT_EQ(FolderContents(dir / "TR000").size(), 3u);
  EXPECT_EQ(FolderContents(dir / "ZZZTR00").size(), kSampleTrackFiles);
  EXPECT_EQ(run.out.find("Texture images written"), run.out.rfind("Texture images written"))
      << "one count line, for the track with an archive";

  fs::remove_all(dir / "ZZZTR00");
  const ProgramRun without = RunConvert(dir, "--no-textures TR00.TRK ZZZTR00.TRK", dir.Path());
  EXPECT_EQ(without.err, "Converted 2 of 2 tracks\n");
  EXPECT_EQ(FolderContents(dir / "ZZZTR00").size(), 3u);
  EXPECT_EQ(without.out.find("Texture images written"), std::string::npos);
}

// The glTF options reach the .glb, whose compact JSON chunk names the
// unlit extension, the sampler's filters and the frame time; without them
// it has the defaults.
TEST(CommandLine, GltfOptionsReachTheGlbFile) {
  testing::TempDir dir;
  WriteSampleTrack(dir / "TR00.TRK", dir / "TR00.COL", false);
  const struct {
    const char* arguments;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {"",
       {"\"KHR_materials_unlit\"", "\"magFilter\":9729,\"minFilter\":9987",
        "\"frameSeconds\":0.041666666666666667"},
       {}},
      {"--look LIT --filter nearest --frame-time 0.5",
       {"\"magFilter\":9728,\"minFilter\":9984", "\"frameSeconds\":0.5"},
       {"KHR_materials_unlit"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ProgramRun run =
        RunConvert(dir, std::string("-q --format glb ") + c.arguments + " TR00.TRK", dir.Path());
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string glb = ReadText(dir / "TR000/TR00.glb");
    for (const std::string& text : c.present) EXPECT_NE(glb.find(text), std::string::npos) << text;
    for (const std::string& text : c.absent) EXPECT_EQ(glb.find(text), std::string::npos) << text;
  }
}

// Each format names the files it adds to the track's folder; html brings
// the .glb that its page shows.
TEST(CommandLine, FormatsChooseTheFilesWritten) {
  const struct {
    const char* formats;
    bool lwo, glb, html;
  } cases[] = {
      {"lwo", true, false, false},
      {"html", false, true, true},
      {"glb,html", false, true, true},
      {"lwo,glb,html", true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formats);
    testing::TempDir dir;
    WriteSampleTrack(dir / "TR00.TRK", dir / "TR00.COL", false, false);
    const ProgramRun run = RunConvert(dir, std::string("-q --format ") + c.formats + " TR00.TRK", dir.Path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(fs::exists(dir / "TR000/0001.lwo"), c.lwo);
    EXPECT_EQ(fs::exists(dir / "TR000/TR00.glb"), c.glb);
    EXPECT_EQ(fs::exists(dir / "TR000/TR00.html"), c.html);
  }
}

// A damaged archive costs no geometry: every .lwo file is written, then the
// track fails with the archive's error.
TEST(CommandLine, DamagedArchiveFailsTheTrackAfterItsObjectsAreWritten) {
  testing::TempDir dir;
  WriteSampleTrack(dir / "TR00.TRK", dir / "TR00.COL", false, false);
  composer::Bytes archive = composer::SampleArchiveFile(false);
  archive.resize(archive.size() / 2);
  composer::WriteFile(dir / "TR000.QFS", archive);
  const ProgramRun run = RunConvert(dir, "TR00.TRK", dir.Path());
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("morvane-convert: TR00.TRK: TR000.QFS")) << run.err;
  EXPECT_EQ(FolderContents(dir / "TR000").size(), 3u);
  EXPECT_NE(run.out.find("Saving .LWO File Nr 3\nTexture images written: 0\n"), std::string::npos) << run.out;
}

// A block whose polygon records none of the outputs shows: stored as levels
// of detail whose high level is empty, and read by its three counts as
// groups 1 and 2, which are passed over. Standard error says so, after the
// track's name; the log on standard output stays as it is; -q keeps quiet.
TEST(CommandLine, ABlockThatShowsNoneOfItsPolygonsIsANotice) {
  testing::TempDir dir;
  const composer::Block block = testing::StoredLevelsBlock({{{2, 0}, {1, 0}, {0, 0}}}, false);
  composer::WriteFile(dir / "TR00.TRK",
                      composer::ComposeTrk(composer::OneSuperblockTrack(false, {block})));
  composer::WriteFile(dir / "TR00.COL",
                      composer::ComposeCol({{composer::TextureSection({{0, 0, 9, 9, 9}})}}));
  const ProgramRun run = RunConvert(dir, "--no-textures --format lwo,glb TR00.TRK", dir.Path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Need for Speed 2 (SE) files detected\nStart to read .COL File\nStart to read .TRK "
            "File\nParts=1\nSaving .LWO File Nr 1\nSaving .GLB File TR00.glb\nConversion "
            "complete, please exit.\n");
  EXPECT_EQ(run.err,
            "morvane-convert: TR00.TRK: superblock 1, block 1: none of its 3 polygon records is "
            "shown: read by its three counts (2, 1 and 0 at bytes 76, 80 and 84), groups 1 and 2 "
            "are passed over and group 3 holds none; read with its levels as stored (low 2 + 0, "
            "medium 1 + 0, high 0 + 0 at bytes 76 to 87), its high level, which is shown, holds "
            "none\n"
            "morvane-convert: TR00.TRK: 1 of 1 blocks store their levels of detail, which the .lwo "
            "files take by the blocks' three counts, as they always have: parts of lower levels "
            "over the high one; --levels high or --levels all writes them as stored\n"
            "Converted 1 of 1 track\n");
  EXPECT_EQ(RunConvert(dir, "-q --no-textures TR00.TRK", dir.Path()).err,
            "Converted 1 of 1 track\n");
}

TEST(CommandLine, QuietPrintsOnlyFailuresAndTheSummary) {
  testing::TempDir dir;
  WriteSampleTrack(dir / "TR00.TRK", dir / "TR00.COL", false);
  composer::WriteFile(dir / "TR01.TRK", composer::ComposeTrk({}));
  const ProgramRun run = RunConvert(dir, "-q TR01.TRK TR00.TRK", dir.Path());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "morvane-convert: TR01.TRK: cannot open TR01.COL: No such file or directory\n"
            "Converted 1 of 2 tracks (1 failed)\n");
  EXPECT_EQ(FolderContents(dir / "TR000").size(), kSampleTrackFiles)
      << "the track after the failed one converts";
}

TEST(CommandLine, UsageErrorsExitWithTwoAndShowTheUsage) {
  testing::TempDir dir;
  WriteSampleTrack(dir / "a/TR00.TRK", dir / "a/TR00.COL", false);
  WriteSampleTrack(dir / "b/TR00.TRK", dir / "b/TR00.COL", false);
  fs::create_directories(dir / "empty");
  // The track of a/ through links in another folder.
  fs::create_directories(dir / "linked");
  fs::create_symlink("../a/TR00.TRK", dir / "linked/TR00.TRK");
  fs::create_symlink("../a/TR00.COL", dir / "linked/TR00.COL");
  const struct {
    const char* arguments;
    const char* error;
  } cases[] = {
      {"", "morvane-convert: TRACK is required\n"},
      {"--frobnicate a",
       "morvane-convert: The following argument was not expected: --frobnicate\n"},
      {"a/TR00.TRK a/TR09.TRK", "morvane-convert: a/TR09.TRK: no such file or folder\n"},
      {"empty", "morvane-convert: empty: no .TRK file in this folder\n"},
      {"-j 0 a", "morvane-convert: --jobs: Value 0 not in range 1 to 256\n"},
      {"--format obj a", "morvane-convert: --format: obj not in {glb,html,lwo}\n"},
      {"--look dark a", "morvane-convert: --look: dark not in {game,lit}\n"},
      {"--filter cubic a", "morvane-convert: --filter: cubic not in {linear,nearest}\n"},
      {"--frame-time 0 a", "morvane-convert: --frame-time: Value 0 not in range 1e-06 to 3600\n"},
      {"--frame-time nan a",
       "morvane-convert: --frame-time: Value nan not in range 1e-06 to 3600\n"},
      {"-j many a", "morvane-convert: --jobs: Value many could not be converted\n"},
      {"--levels stored a", "morvane-convert: --levels: stored not in {all,counts,high}\n"},
      {"--apply x.glb a/TR00.TRK b/TR00.TRK",
       "morvane-convert: --apply takes one track: --apply EDITED.glb TRACK.TRK\n"},
      {"--apply x.glb --format glb a/TR00.TRK",
       "morvane-convert: --apply takes no conversion option: --format\n"},
      {"-j 2 --apply x.glb a/TR00.TRK",
       "morvane-convert: --apply takes no conversion option: --jobs\n"},
      {"--apply x.glb --levels all a/TR00.TRK",
       "morvane-convert: --apply takes no conversion option: --levels\n"},
      {"-o a --apply x.glb a/TR00.TRK",
       "morvane-convert: a/TR00.TRK is a/TR00.TRK, which the way back reads; the new files "
       "would overwrite it: choose another folder with -o\n"},
      {"-o a --apply x.glb linked/TR00.TRK",
       "morvane-convert: a/TR00.TRK is linked/TR00.TRK, which the way back reads; the new files "
       "would overwrite it: choose another folder with -o\n"},
      // Refused before either is converted.
      {"-o out a b",
       "morvane-convert: a/TR00.TRK and b/TR00.TRK would both write into out/TR000/\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ProgramRun run = RunConvert(dir, c.arguments, dir.Path());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const std::string usage =
        "Usage: morvane-convert [OPTIONS] TRACK...\nRun with --help for more information.\n";
    EXPECT_EQ(run.err, c.error + usage);
  }
  EXPECT_FALSE(fs::exists(dir / "out"));
  EXPECT_FALSE(fs::exists(dir / "a/TR000"));
}

// The way back as a modder runs it: an unedited .glb gives the same files
// beside the track and "no change"; a damaged one one line and nothing.
TEST(CommandLine, ApplyPrintsWhatChangedOrOneFailureLine) {
  testing::TempDir dir;
  WriteSampleTrack(dir / "TR00.TRK", dir / "TR00.COL", false, false);
  ASSERT_EQ(RunConvert(dir, "-q --format glb TR00.TRK", dir.Path()).status, 0);

  const ProgramRun applied = RunConvert(dir, "--apply TR000/TR00.glb TR00.TRK", dir.Path());
  EXPECT_EQ(applied.status, 0);
  EXPECT_EQ(applied.out, "no change\n");
  EXPECT_EQ(applied.err, "");
  for (const char* name : {"TR00.TRK", "TR00.COL"}) {
    EXPECT_EQ(ReadText(dir / "TR00-edited" / name), ReadText(dir / name)) << name;
  }
  const ProgramRun quiet = RunConvert(dir, "-q --apply TR000/TR00.glb TR00.TRK -o quiet", dir.Path());
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.out, "");
  EXPECT_TRUE(fs::exists(dir / "quiet/TR00.TRK"));

  const std::string glb = ReadText(dir / "TR000/TR00.glb");
  std::ofstream(dir / "cut.glb", std::ios::binary) << glb.substr(0, glb.size() / 2);
  const ProgramRun cut = RunConvert(dir, "--apply cut.glb TR00.TRK -o cut", dir.Path());
  EXPECT_EQ(cut.status, 1);
  EXPECT_EQ(cut.out, "");
  EXPECT_EQ(cut.err,
            "morvane-convert: cut.glb: expected a binary glTF 2.0 file (\"glTF\", version 2, its "
            "length) at byte 0\n");
  EXPECT_FALSE(fs::exists(dir / "cut"));
}

// A 32 x 32 picture's image file, as a paint program reads it.
RgbaImage ReadImage(const fs::path& file) {
  return DecodeImageFile(ReadWholeFile(file, "the image"), PathText(file), 32, 32).Image;
}

void Paint(RgbaImage& image, int x, int y, std::array<uint8_t, 4> texel) {
  std::copy(texel.begin(), texel.end(), image.Rgba.begin() + 4 * (32 * y + x));
}

// A re-skin in a paint program: two of the conversion's images repainted
// (one gaining a see-through texel), written into the track's archive and
// its mirrored set, read back by the next conversion; the other pictures,
// the .TRK file and the .COL file but for the see-through flag stay as
// they were. Images that are none of a picture's size are refused, every
// one, and nothing is written.
TEST(CommandLine, PicturesRepaintedInTheOutputFolderGoIntoNewArchives) {
  testing::TempDir dir;
  WriteSampleTrack(dir / "TR00.TRK", dir / "TR00.COL", false);
  // The mirrored set holds the "F" of picture 3 mirrored, the rest as the bank.
  composer::Archive mirrored = composer::SampleArchive(false);
  std::vector<uint32_t>& sign = mirrored.Entries[3].Picture->Texels;
  for (auto row = sign.begin(); row != sign.end(); row += 32) std::reverse(row, row + 32);
  composer::WriteFile(dir / "TR000M.QFS", composer::ComposeArchive(mirrored));
  ASSERT_EQ(RunConvert(dir, "-q TR00.TRK", dir.Path()).status, 0);

  const ProgramRun unchanged = RunConvert(dir, "--pictures TR000 TR00.TRK -o same", dir.Path());
  EXPECT_EQ(unchanged.status, 0) << unchanged.err;
  EXPECT_EQ(unchanged.out, "no change\n");
  EXPECT_FALSE(fs::exists(dir / "same/TR000.QFS"));

  RgbaImage picture0 = ReadImage(dir / "TR000/0000.bmp");
  Paint(picture0, 5, 5, {0, 0, 0, 0});
  WriteBmpImage(picture0, dir / "TR000/0000.bmp");
  RgbaImage picture3 = ReadImage(dir / "TR000/0003.bmp");
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) Paint(picture3, x, y, {255, 255, 255, 255});
  }
  WriteBmpImage(picture3, dir / "TR000/0003.bmp");
  const ProgramRun applied = RunConvert(dir, "--pictures TR000 TR00.TRK", dir.Path());
  EXPECT_EQ(applied.status, 0) << applied.err;
  EXPECT_EQ(applied.err, "");
  EXPECT_EQ(applied.out,
            "TR000.QFS: picture 0 (entry 0 (\"0000\")): 1 texel written; from TR000/0000.bmp\n"
            "TR000M.QFS: picture 0 (entry 0 (\"0000\")): 1 texel written\n"
            "TR000.QFS: picture 3 (entry 3 (\"0003\")): 16 texels written; from TR000/0003.bmp\n"
            "TR000M.QFS: picture 3 (entry 3 (\"0003\")): 16 texels written; mirrored left to "
            "right, as the mirrored set holds it\n"
            "TR00.COL: see-through flag 0x20 set on texture record 1 (texture 0), whose picture "
            "gained see-through texels\n");
  const fs::path edited = dir / "TR00-edited";
  EXPECT_TRUE(ReadText(edited / "TR00.TRK") == ReadText(dir / "TR00.TRK"));
  const std::string oldCol = ReadText(dir / "TR00.COL");
  const std::string newCol = ReadText(edited / "TR00.COL");
  ASSERT_EQ(newCol.size(), oldCol.size());
  std::vector<std::size_t> changed;
  for (std::size_t k = 0; k < oldCol.size(); ++k) {
    if (oldCol[k] != newCol[k]) changed.push_back(k);
  }
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(newCol[changed[0]], 0x20);

  ASSERT_EQ(RunConvert(dir, "-q TR00.TRK", edited).status, 0);
  EXPECT_TRUE(SameTexels(ReadImage(edited / "TR000/0000.bmp"), picture0));
  EXPECT_TRUE(SameTexels(ReadImage(edited / "TR000/0003.bmp"), picture3));
  for (const char* name : {"0001.bmp", "0002.bmp", "0010.bmp", "0011.bmp"}) {
    EXPECT_TRUE(ReadText(edited / "TR000" / name) == ReadText(dir / "TR000" / name)) << name;
  }
  const ArchiveDocument newMirrored =
      ReadArchiveDocument("TR000M.QFS", ReadWholeFile(edited / "TR000M.QFS", "the set"));
  const LogSink noLog = [](const std::string&) {};
  EXPECT_TRUE(SameTexels(*newMirrored.DecodePicture(3, noLog), MirroredLeftToRight(picture3)));
  EXPECT_TRUE(SameTexels(*newMirrored.DecodePicture(0, noLog), picture0));

  fs::create_directories(dir / "bad");
  std::ofstream(dir / "bad/0001.bmp") << "not a picture";
  WriteBmpImage(RgbaImage{16, 32, std::vector<uint8_t>(16 * 32 * 4, 255)}, dir / "bad/0002.bmp");
  const ProgramRun refused = RunConvert(dir, "--pictures bad TR00.TRK -o refused", dir.Path());
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "morvane-convert: bad/0001.bmp, for picture 1 of TR000.QFS: not a PNG or BMP file, "
            "the kinds of image Morvane reads back: save the picture as PNG or BMP\n"
            "morvane-convert: bad/0002.bmp, for picture 2 of TR000.QFS: an image of 16 x 32 "
            "texels, but the picture is 32 x 32 texels: a picture keeps its size; scale the image "
            "back; nothing written\n");
  EXPECT_FALSE(fs::exists(dir / "refused"));
}

TEST(CommandLine, TellsItsVersionAndHelpWithExamples) {
  testing::TempDir dir;
  const ProgramRun version = RunConvert(dir, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "v0.8\n");
  const ProgramRun help = RunConvert(dir, "--help");
  EXPECT_EQ(help.status, 0);
  for (const char* text : {"--output DIR", "--format", "--look game|lit", "--filter linear|nearest",
                           "--frame-time SECONDS", "--no-textures", "--jobs N", "--quiet",
                           "Examples:\n  morvane-convert TR00.TRK\n"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
}

TEST(CommandLine, ShowsProgressOnATerminalOnly) {
  testing::TempDir dir;
  WriteSampleTrack(dir / "TR00.TRK", dir / "TR00.COL", false);
  WriteSampleTrack(dir / "ZZZTR00.TRK", dir / "ZTR00.COL", true);

  const std::string shown = RunOnTerminal({"-j", "1", "TR00.TRK", "ZZZTR00.TRK"}, dir.Path());
  for (const char* drawn : {"\r0 of 2 tracks done; TR00.TRK: superblock 1 of 3\x1b[K",
                            "\r0 of 2 tracks done; TR00.TRK: superblock 3 of 3\x1b[K",
                            "\r1 of 2 tracks done\x1b[K",
                            "; ZZZTR00.TRK: superblock 3 of 3\x1b[K"}) {
    EXPECT_NE(shown.find(drawn), std::string::npos) << drawn << " in " << shown;
  }
  // Cleared before the summary, which the terminal ends with \r\n.
  EXPECT_TRUE(shown.ends_with("\r\x1b[KConverted 2 of 2 tracks\r\n")) << shown;

  EXPECT_EQ(RunOnTerminal({"-q", "TR00.TRK"}, dir.Path()), "Converted 1 of 1 track\r\n");
  const ProgramRun notOnATerminal = RunConvert(dir, "TR00.TRK ZZZTR00.TRK", dir.Path());
  EXPECT_EQ(notOnATerminal.err, "Converted 2 of 2 tracks\n");
}

// The sample track's maker takes options as the converter does: help on
// standard output, and an unknown option refused instead of becoming a folder.
TEST(SampleTrackProgram, ShowsItsUsageAndRefusesUnknownOptions) {
  testing::TempDir dir;
  const struct {
    std::string arguments;
    int status;
    bool usageOnStdout;
  } cases[] = {
      {"--help", 0, true},
      {"-h", 0, true},
      {"--verbose tracks", 2, false},
      {"-x", 2, false},
      {"--generated", 2, false},
      {"one two", 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ProgramRun run = RunProgram(MORVANE_SAMPLE_TRACK_PROGRAM, dir, c.arguments, dir.Path());
    EXPECT_EQ(run.status, c.status);
    const std::string& usage = c.usageOnStdout ? run.out : run.err;
    EXPECT_TRUE(usage.starts_with("usage: morvane-sample-track FOLDER")) << usage;
    EXPECT_EQ((c.usageOnStdout ? run.err : run.out), "");
  }
  EXPECT_EQ(FolderContents(dir.Path()).size(), 2u) << "only the captured out.txt and err.txt";

  const ProgramRun made =
      RunProgram(MORVANE_SAMPLE_TRACK_PROGRAM, dir, "--generated made", dir.Path());
  EXPECT_EQ(made.status, 0) << made.err;
  for (const char* name : {"TR00.TRK", "ZTR00.COL", "TR000.QFS", "ZZZTR01.TRK", "TR01.COL"}) {
    EXPECT_TRUE(fs::is_regular_file(dir / "made" / name)) << name;
  }
}

// With html among the formats the output root gets the atlas: a card per
// track, a failed one with its failure line, each converted track's map
// beside its files. A later run replaces the cards of the tracks it
// converts and keeps the others.
TEST(CommandLine, TheAtlasHasACardPerTrackAndKeepsOthersOnReRuns) {
  testing::TempDir dir;
  WriteMixedCaseGames(dir / "games");
  fs::create_directories(dir / "games/bad");
  composer::WriteFile(dir / "games/bad/TR05.TRK", composer::ComposeTrk({}));
  const ProgramRun first = RunConvert(dir, "-q --format html -o out games", dir.Path());
  EXPECT_EQ(first.status, 1) << first.err;
  const std::vector<AtlasCard> cards = ReadAtlasCards(dir / "out" / kAtlasCardsName);
  ASSERT_EQ(cards.size(), 5u);
  for (const AtlasCard& card : cards) {
    SCOPED_TRACE(card.Track);
    if (card.Name == "TR05") {
      EXPECT_EQ(card.Failure,
                "games/bad/TR05.TRK: cannot open games/bad/TR05.COL: No such file or directory")
          << "the failure line of standard error";
      continue;
    }
    EXPECT_EQ(card.Failure, std::nullopt);
    EXPECT_GT(card.Superblocks, 0);
    EXPECT_GT(card.Polygons, 0);
    EXPECT_TRUE(fs::is_regular_file(dir / "out" / card.Map));
  }
  EXPECT_TRUE(fs::is_regular_file(dir / "out" / kAtlasPageName));

  const ProgramRun again = RunConvert(dir, "-q --format html -o out games/nfs3", dir.Path());
  EXPECT_EQ(again.status, 0) << again.err;
  const std::vector<AtlasCard> merged = ReadAtlasCards(dir / "out" / kAtlasCardsName);
  ASSERT_EQ(merged.size(), 5u);
  std::vector<std::string> maps;
  for (const AtlasCard& card : merged) maps.push_back(card.Map);
  EXPECT_EQ(maps, (std::vector<std::string>{"bad/TR050/TR05-map.png", "nfs2/TR010/TR01-map.png",
                                            "nfs2/tr000/tr00-map.png", "ZZZTR01/ZZZTR01-map.png",
                                            "zzztr00/zzztr00-map.png"}));
}

// The files below `root` (links too), by their paths below it, sorted.
std::vector<std::string> FilesBelow(const fs::path& root) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_directory()) names.push_back(fs::relative(entry.path(), root).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A track in a folder named in another encoding than UTF-8 keeps one card
// over runs, and its links lead to its files.
TEST(CommandLine, ATrackPathThatIsNotUtf8StaysOneCardWithWorkingLinks) {
  testing::TempDir dir;
  const std::string folder = "caf\xE9";
  WriteSampleTrack(dir / "games" / folder / "TR00.TRK", dir / "games" / folder / "TR00.COL", false);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const ProgramRun converted = RunConvert(dir, "-q --format html -o out games", dir.Path());
    EXPECT_EQ(converted.status, 0) << converted.err;
    const std::vector<AtlasCard> cards = ReadAtlasCards(dir / "out" / kAtlasCardsName);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(fs::path(cards[0].Track).parent_path().filename(), folder);
    for (const std::string& link : {cards[0].Map, cards[0].Page, cards[0].Glb}) {
      EXPECT_TRUE(link.starts_with(folder + "/")) << link;
      EXPECT_TRUE(fs::is_regular_file(dir / "out" / link)) << link;
    }
    EXPECT_NE(ReadText(dir / "out" / kAtlasPageName).find("href=\"caf%E9/TR000/TR00.html\""),
              std::string::npos);
  }
}

// A track pack may ship a link at any name the converter writes or once
// wrote to ("TR000/TR00.glb.part" pointing at the track itself): the links'
// targets keep their bytes, and the files at the final names are the run's,
// in place of the links.
TEST(CommandLine, ALinkAtAnyNameTheConverterUsesIsNeverWrittenThrough) {
  testing::TempDir dir;
  // The names that a conversion into every format and the way back write,
  // from a run in a folder of their own.
  const std::vector<std::string> inputs = {"TR00.COL", "TR00.TRK", "TR000.QFS"};
  const auto convertAndApply = [&](const fs::path& folder) {
    WriteSampleTrack(folder / "TR00.TRK", folder / "TR00.COL", false);
    const ProgramRun converted = RunConvert(dir, "-q --format lwo,glb,html TR00.TRK", folder);
    EXPECT_EQ(converted.status, 0) << converted.err;
    const ProgramRun applied = RunConvert(dir, "-q --apply TR000/TR00.glb TR00.TRK", folder);
    EXPECT_EQ(applied.status, 0) << applied.err;
  };
  convertAndApply(dir / "reference");
  std::vector<std::string> written;
  for (const std::string& name : FilesBelow(dir / "reference")) {
    if (std::find(inputs.begin(), inputs.end(), name) == inputs.end()) written.push_back(name);
  }
  ASSERT_GT(written.size(), 10u);

  struct PlantedLink {
    std::string Name;
    bool Final;  // a name the run writes, whose link it replaces
  };
  std::vector<PlantedLink> links;
  for (const std::string& name : written) {
    links.push_back({name, true});
    links.push_back({name + ".part", false});
  }
  links.push_back({"TR000/TR00.glb.bin.part", false});
  links.push_back({"TR000/TR00.glb.json.part", false});
  const fs::path pack = dir / "pack";
  for (std::size_t k = 0; k < links.size(); ++k) {
    const fs::path target = dir / "victims" / std::to_string(k);
    fs::create_directories(target.parent_path());
    std::ofstream(target) << "the user's file " << k;
    fs::create_directories((pack / links[k].Name).parent_path());
    fs::create_symlink(target, pack / links[k].Name);
  }
  convertAndApply(pack);

  for (std::size_t k = 0; k < links.size(); ++k) {
    SCOPED_TRACE(links[k].Name);
    EXPECT_TRUE(ReadText(dir / "victims" / std::to_string(k)) ==
                "the user's file " + std::to_string(k))
        << "written through the link";
    const fs::file_status status = fs::symlink_status(pack / links[k].Name);
    EXPECT_EQ(fs::is_symlink(status), !links[k].Final);
    EXPECT_EQ(fs::is_regular_file(status), links[k].Final);
  }
}

// No output is written over a file that the conversion reads, however the
// two names meet: here a link at each kind of output's name leads to the
// track, and a hard link joins the archive to an image's name.
TEST(CommandLine, NoOutputIsWrittenOverAnInput) {
  const struct {
    const char* name;
    const char* input;
    bool hardLink;
    const char* line;
  } cases[] = {
      {"TR000/0002.lwo", "TR00.TRK", false, "TR00.TRK: cannot write TR000/0002.lwo"},
      {"TR000/TR00.glb", "TR00.COL", false, "TR00.TRK: cannot write TR000/TR00.glb"},
      {"TR000/TR00.html", "TR00.TRK", false, "TR00.TRK: cannot write TR000/TR00.html"},
      {"TR000/TR00-map.png", "TR00.TRK", false, "TR00.TRK: cannot write TR000/TR00-map.png"},
      {"TR000/0001.bmp", "TR000.QFS", true, "TR00.TRK: cannot write TR000/0001.bmp"},
      {"atlas.json", "TR00.TRK", false, "the atlas is not written: cannot write ./atlas.json"},
      {"index.html", "TR00.COL", true, "the atlas is not written: cannot write ./index.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    WriteSampleTrack(dir / "TR00.TRK", dir / "TR00.COL", false);
    const std::string input = ReadText(dir / c.input);
    fs::create_directories((dir / c.name).parent_path());
    if (c.hardLink) {
      fs::create_hard_link(dir / c.input, dir / c.name);
    } else {
      fs::create_symlink(fs::relative(dir / c.input, (dir / c.name).parent_path()), dir / c.name);
    }
    const ProgramRun run = RunConvert(dir, "-q --format lwo,glb,html TR00.TRK", dir.Path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(std::string("morvane-convert: ") + c.line + ": it is " + c.input +
                           ", which the conversion reads; nothing is written over an input\n"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(ReadText(dir / c.input) == input) << "the input changed";
  }
}

// Inputs that would block, folders that would mislead: each run ends at
// once with its one line, and nothing reaches a link's target. A run that
// waited for a FIFO's writer is ended by timeout (status 124).
TEST(CommandLine, FifosLinkedOutputFoldersAndUnmakeableFoldersAreOneLineEach) {
  testing::TempDir dir;
  WriteSampleTrack(dir / "TR00.TRK", dir / "TR00.COL", false, false);
  ASSERT_EQ(RunConvert(dir, "-q --format glb -o made TR00.TRK", dir.Path()).status, 0);
  fs::create_directories(dir / "elsewhere");
  std::ofstream(dir / "a-file") << "a file";
  const struct {
    const char* name;
    std::function<void(const fs::path&)> setUp;
    const char* arguments;
    int status;
    std::string err;
  } cases[] = {
      {"a FIFO as the edited .glb",
       [](const fs::path& at) { ASSERT_EQ(mkfifo((at / "fifo.glb").c_str(), 0600), 0); },
       "--apply fifo.glb TR00.TRK -o out", 1,
       "morvane-convert: cannot read fifo.glb: not a regular file\n"},
      {"a FIFO as the track",
       [](const fs::path& at) {
         ASSERT_EQ(mkfifo((at / "TR09.TRK").c_str(), 0600), 0);
         fs::copy_file(at / "TR00.COL", at / "TR09.COL");
       },
       "-q TR09.TRK", 1,
       "morvane-convert: cannot read TR09.TRK: not a regular file\nConverted 0 of 1 track "
       "(1 failed)\n"},
      {"a link as the track's output folder",
       [](const fs::path& at) { fs::create_directory_symlink(at / "elsewhere", at / "TR000"); },
       "-q TR00.TRK", 1,
       "morvane-convert: TR00.TRK: TR000: a link, not a folder; the converter writes into no "
       "folder through a link: remove the link, or choose the folder with -o\nConverted 0 of 1 "
       "track (1 failed)\n"},
      {"a link as the way back's output folder",
       [](const fs::path& at) {
         fs::create_directory_symlink(at / "elsewhere", at / "TR00-edited");
       },
       "--apply made/TR000/TR00.glb TR00.TRK", 1,
       "morvane-convert: TR00-edited: a link, not a folder; the converter writes into no folder "
       "through a link: remove the link, or choose the folder with -o\n"},
      {"an output folder that cannot be made", [](const fs::path&) {},
       "--apply made/TR000/TR00.glb TR00.TRK -o a-file/out", 1,
       "morvane-convert: cannot make the folder a-file/out: Not a directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp(dir.Path());
    const std::string command = "cd '" + dir.Path().string() + "' && timeout 20 '" +
                                MORVANE_CONVERT_PROGRAM + "' " + c.arguments + " 2>'" +
                                (dir / "err.txt").string() + "' </dev/null >/dev/null";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), c.status);
    EXPECT_EQ(ReadText(dir / "err.txt"), c.err);
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
  }
}

// Two runs that write one track's files into one folder at once (two packs
// with a TR00.TRK each, converted into one output root) leave in it only
// whole files, each of one run or the other, and no temporary file.
TEST(CommandLine, TwoRunsIntoOneFolderLeaveOnlyWholeFilesOfEither) {
  testing::TempDir dir;
  WriteSampleTrack(dir / "a/TR00.TRK", dir / "a/TR00.COL", false);
  fs::create_directories(dir / "b");
  composer::WriteFile(dir / "b/TR00.TRK",
                      composer::ComposeTrk(composer::GeneratedTrack(false, {3, 8, 150, 150})));
  composer::WriteFile(dir / "b/TR00.COL", composer::ComposeCol(composer::GeneratedCol(false)));
  fs::copy_file(dir / "a/TR000.QFS", dir / "b/TR000.QFS");
  const std::string convert = std::string("'") + MORVANE_CONVERT_PROGRAM + "' -q --format lwo,glb";
  std::map<std::string, std::string> expected[2];
  for (int run = 0; run < 2; ++run) {
    const std::string track = run == 0 ? "a" : "b";
    ASSERT_EQ(RunConvert(dir, "-q --format lwo,glb -o ref" + track + " " + track + "/TR00.TRK",
                         dir.Path())
                  .status,
              0);
    expected[run] = FolderContents(dir / ("ref" + track) / "TR000");
  }
  for (int round = 0; round < 16; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    fs::remove_all(dir / "out");
    const std::string both = "cd '" + dir.Path().string() + "' && { " + convert +
                             " -o out a/TR00.TRK & " + convert +
                             " -o out b/TR00.TRK & wait; } 2>/dev/null";
    ASSERT_EQ(std::system(both.c_str()), 0);
    for (const auto& [name, bytes] : FolderContents(dir / "out/TR000")) {
      SCOPED_TRACE(name);
      const auto ofRun = [&](int run) {
        const auto found = expected[run].find(name);
        return found != expected[run].end() && found->second == bytes;
      };
      EXPECT_TRUE(ofRun(0) || ofRun(1)) << "a file of neither run";
    }
  }
}

}  // namespace
}  // namespace morvane
