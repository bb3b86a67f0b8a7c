#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/ArchiveComposer.h"
#include "composer/TrackComposer.h"
#include "tex/TextureOutput.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/OpenInput.h"
#include "support/RecordingOutput.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using Log = std::vector<std::string>;

Log Convert(const std::filesystem::path& trk) {
  Log log;
  ConvertTrack(ResolveTrackJob(trk), [&](const std::string& line) { log.push_back(line); });
  return log;
}

TEST(ConvertTrack, TrackWithoutSuperblocksLogsEveryDriverLine) {
  // A count with its top bit set is negative: no superblock either.
  for (const auto& [count, parts] : {std::pair<uint32_t, const char*>{0, "Parts=0"}, {0xFFFFFFFF, "Parts=-1"}}) {
    testing::TempDir dir;
    composer::Bytes trk = composer::ComposeTrk({});
    composer::PatchU32(trk, 24, count);
    composer::WriteFile(dir / "TR00.TRK", trk);
    composer::WriteFile(dir / "TR00.COL", composer::ComposeCol({}));
    EXPECT_EQ(Convert(dir / "TR00.TRK"),
              (Log{"Need for Speed 2 (SE) files detected", "Start to read .COL File",
                   "Start to read .TRK File", parts, "Conversion complete, please exit."}));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "TR000"));
  }
}

// Three superblocks of 2, 0 and 3 blocks; block k (from 1) has k vertices and
// one polygon, and the first superblock's last block has an extra section.
composer::Track ThreeSuperblocks(bool isNfs3) {
  composer::Track track;
  track.IsNfs3 = isNfs3;
  track.RefPoints.resize(5);
  uint32_t serial = 0;
  auto block = [&] {
    composer::Block b;
    b.Serial = serial++;
    b.OwnRefVertices.resize(serial);
    b.PolyGroup3 = {{0, {0, 0, 0, 0}}};
    return b;
  };
  track.Superblocks = {{{block(), block()}}, {}, {{block(), block(), block()}}};
  track.Superblocks[0].Blocks[1].ExtraSections = {
      composer::OtherSection(composer::kType11Section, 1, composer::Bytes(20, 0xAB))};
  return track;
}

TEST(ConvertTrack, EverySuperblockRunsThroughTheReaders) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    const std::string name = isNfs3 ? "ZZZTR00" : "TR00";
    testing::TempDir dir;
    composer::WriteFile(dir / (name + ".TRK"), composer::ComposeTrk(ThreeSuperblocks(isNfs3)));
    composer::WriteFile(dir / ((isNfs3 ? "ZTR00" : "TR00") + std::string(".COL")), composer::ComposeCol({}));
    const Log log = Convert(dir / (name + ".TRK"));
    EXPECT_EQ(std::vector<std::string>(log.begin() + 1, log.end()),
              (Log{"Start to read .COL File", "Start to read .TRK File", "Parts=3",
                   "Saving .LWO File Nr 1", "Saving .LWO File Nr 2", "Saving .LWO File Nr 3",
                   "Conversion complete, please exit."}));
    const std::filesystem::path output = dir / (isNfs3 ? "ZZZTR00" : "TR000");
    for (const char* file : {"0001.lwo", "0002.lwo", "0003.lwo"}) {
      EXPECT_TRUE(std::filesystem::is_regular_file(output / file)) << file;
    }

    testing::OpenInput t(ThreeSuperblocks(isNfs3));
    t.ConvertTrkToLwo();
    const TrackModel& model = t.c.Model;
    EXPECT_EQ(model.BlocksSoFar, 5);
    EXPECT_EQ(model.SbVertexCount[1], 1 + 2);
    EXPECT_EQ(model.SbPolygonCount[1], 2);
    EXPECT_EQ(model.SbVertexCount[2], 0);
    EXPECT_EQ(model.SbVertexCount[3], 3 + 4 + 5);
    EXPECT_EQ(model.SbPolygonCount[3], 3);
    EXPECT_EQ(t.reader.BytesLeft(), 0) << "the last block ends the file";
  }
}

// Every output gets the same results in the same order: the track once both
// heads are read, each superblock once read, the end before the last line.
TEST(ConvertTrack, HandsEveryOutputTheTrackThenEachSuperblockThenTheEnd) {
  testing::TempDir dir;
  composer::WriteFile(dir / "ZZZTR00.TRK", composer::ComposeTrk(ThreeSuperblocks(true)));
  composer::WriteFile(dir / "ZTR00.COL",
                      composer::ComposeCol({{composer::TextureSection({{7, 9, 1, 2, 3}, {8, 68, 4, 5, 6}})}}));
  Log log;
  testing::RecordingOutput first;
  testing::RecordingOutput second;
  OutputSink* const outputs[] = {&first, &second};
  ConvertTrack(ResolveTrackJob(dir / "ZZZTR00.TRK"),
               [&](const std::string& line) { log.push_back(line); },
               outputs);

  const std::vector<std::string> calls = {"BeginTrack", "Superblock 1", "Superblock 2", "Superblock 3",
                                          "EndTrack"};
  EXPECT_EQ(first.Calls, calls);
  EXPECT_EQ(second.Calls, calls);
  const TrackInfo& track = first.Track;
  EXPECT_EQ(track.TrkFileName, dir / "ZZZTR00.TRK");
  EXPECT_EQ(track.ColFileName, dir / "ZTR00.COL");
  EXPECT_EQ(track.OutputDir, dir / "ZZZTR00/");
  EXPECT_TRUE(track.IsNfs3);
  EXPECT_EQ(track.SuperblockCount, 3);
  ASSERT_EQ(track.Textures.size(), 2u);
  EXPECT_EQ((std::array{track.Textures[1].TextureNumber, track.Textures[1].Flags, track.Textures[1].Rgb.Red,
                        track.Textures[1].Rgb.Blue}),
            (std::array{8, 68, 4, 6}));
  EXPECT_EQ(first.Superblocks[2].Mesh.Points.size(), 3u + 4 + 5);
  EXPECT_EQ(first.Superblocks[2].Mesh.Polygons.size(), 3u);
  EXPECT_EQ(first.Superblocks[2].Mesh.Surfaces.at(0).ImageFileName, "0007.png");
  EXPECT_EQ(log.back(), "Conversion complete, please exit.");
  EXPECT_FALSE(std::filesystem::exists(dir / "ZZZTR00" / "0001.lwo")) << "no LWO2 output was asked for";
}

// A polygon corner beyond the superblock's vertices once made a file that no
// LWO2 reader loads, and the conversion succeeded.
TEST(ConvertTrack, CornerBeyondTheVerticesFailsBeforeTheSuperblocksFileAndKeepsTheEarlierOnes) {
  composer::Track track = ThreeSuperblocks(false);
  track.Superblocks[2].Blocks[0].PolyGroup3 = {{0, {0, 200, 0, 0}}};
  testing::TempDir dir;
  composer::WriteFile(dir / "TR00.TRK", composer::ComposeTrk(track));
  composer::WriteFile(dir / "TR00.COL", composer::ComposeCol({}));
  Log log;
  const std::string message = testing::MessageOf<CorruptFileError>([&] {
    ConvertTrack(ResolveTrackJob(dir / "TR00.TRK"),
                 [&](const std::string& line) { log.push_back(line); });
  });
  EXPECT_EQ(message, (dir / "TR00.TRK").string() +
                         ", superblock 3: polygon 1, corner 2 names vertex 201, but the superblock "
                         "has 12 vertices (1 to 12)");
  EXPECT_EQ(log.back(), "Saving .LWO File Nr 2");
  EXPECT_TRUE(std::filesystem::exists(dir / "TR000" / "0002.lwo"));
  EXPECT_FALSE(std::filesystem::exists(dir / "TR000" / "0003.lwo"));
}

// Superblocks are read ahead on a thread of their own while the outputs
// write the ones before; what the user sees stays that of a conversion that
// does one thing after the other.
TEST(ConvertTrack, ReadingErrorComesAfterTheSuperblocksReadBeforeItWithItsOwnLogLines) {
  composer::Track track = ThreeSuperblocks(false);
  track.Superblocks[2].Blocks[2].ExtraSections = {
      composer::ObjectSection({composer::ObjectRecord{3, 0, {}, {{}, {}, {}}, {}, {}}})};
  composer::Bytes trk = composer::ComposeTrk(track);
  trk.resize(trk.size() - 10);  // into the animated object's third frame, the file's last bytes
  testing::TempDir dir;
  composer::WriteFile(dir / "TR00.TRK", trk);
  composer::WriteFile(dir / "TR00.COL", composer::ComposeCol({}));
  Log log;
  EXPECT_THROW(ConvertTrack(ResolveTrackJob(dir / "TR00.TRK"),
                            [&](const std::string& line) { log.push_back(line); }),
               InputOutputError);
  EXPECT_EQ(Log(log.end() - 6, log.end()),
            (Log{"Saving .LWO File Nr 2", "Animated Object in Superblock 3, Block 3 :", "X,Y,Z 1 = 0; 0; 0",
                 "A,B,C 1 = 0; 0; 0 + V1 = 0", "X,Y,Z 2 = 0; 0; 0", "A,B,C 2 = 0; 0; 0 + V2 = 0"}));
  EXPECT_TRUE(std::filesystem::exists(dir / "TR000" / "0002.lwo"));
  EXPECT_FALSE(std::filesystem::exists(dir / "TR000" / "0003.lwo"));
}

// An output that fails ends the conversion with its own error, even when the
// reading ahead has met a broken superblock further on.
TEST(ConvertTrack, OutputErrorEndsTheConversionBeforeLaterReadingErrors) {
  class FailingOutput final : public OutputSink {
   public:
    void BeginTrack(const TrackInfo&) override {}
    void Superblock(const SuperblockResult&) override { throw InputOutputError("disk full"); }
    void EndTrack() override {}
  };
  composer::Track track = ThreeSuperblocks(false);
  track.Superblocks[2].Blocks[0].PolyGroup3 = {{0, {0, 200, 0, 0}}};
  testing::TempDir dir;
  composer::WriteFile(dir / "TR00.TRK", composer::ComposeTrk(track));
  composer::WriteFile(dir / "TR00.COL", composer::ComposeCol({}));
  FailingOutput failing;
  OutputSink* const outputs[] = {&failing};
  Log log;
  EXPECT_EQ(testing::MessageOf<InputOutputError>([&] {
              ConvertTrack(ResolveTrackJob(dir / "TR00.TRK"),
                           [&](const std::string& line) { log.push_back(line); }, outputs);
            }),
            "disk full");
  EXPECT_EQ(log.back(), "Parts=3");
}

TEST(ConvertTrack, MissingColFileFailsAfterTheFolderIsCreated) {
  testing::TempDir dir;
  composer::WriteFile(dir / "ZZZTR00.TRK", composer::ComposeTrk({}));
  Log log;
  try {
    ConvertTrack(ResolveTrackJob(dir / "ZZZTR00.TRK"),
                 [&](const std::string& line) { log.push_back(line); });
    FAIL() << "conversion without a .COL file succeeded";
  } catch (const InputOutputError& error) {
    EXPECT_EQ(std::string(error.what()),
              "cannot open " + (dir / "ZTR00.COL").string() + ": No such file or directory");
  }
  EXPECT_EQ(log, Log{"Need for Speed 3 Playstation1 files detected"});
  EXPECT_TRUE(std::filesystem::is_directory(dir / "ZZZTR00"));
}

// A copy of a disc in lower-case names, converted into an output root that
// does not exist yet.
TEST(ConvertTrack, FindsTheColFileInAnyCaseAndWritesUnderTheOutputRoot) {
  testing::TempDir dir;
  composer::WriteFile(dir / "zzztr00.trk", composer::ComposeTrk(ThreeSuperblocks(true)));
  composer::WriteFile(dir / "ztr00.col", composer::ComposeCol({}));
  testing::RecordingOutput recording;
  ConvertTrack(ResolveTrackJob(dir / "zzztr00.trk", dir / "out" / "tracks"),
               [](const std::string&) {}, {}, &recording);
  // Windows finds the file under the derived name, ZTR00.COL.
  EXPECT_TRUE(std::filesystem::equivalent(recording.Track.ColFileName, dir / "ztr00.col"));
  EXPECT_EQ(recording.Track.OutputDir, dir / "out/tracks/zzztr00/");
  EXPECT_EQ(recording.Calls.size(), 5u) << "the watcher gets every call";
  for (const char* file : {"0001.lwo", "0002.lwo", "0003.lwo"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "out/tracks/zzztr00" / file)) << file;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "zzztr00"));
}

TEST(ConvertTrack, MakesEachFormatsOutputOnceWithTheTextureOutputLast) {
  testing::TempDir dir;
  composer::WriteFile(dir / "TR000.QFS", composer::SampleArchiveFile(false));
  ConvertOptions options;
  options.Formats = {OutputFormat::Lwo, OutputFormat::Lwo};
  EXPECT_EQ(MakeOutputs(options, {}, ResolveTrackJob(dir / "TR00.TRK")).size(), 2u)
      << "a second LWO2 output would write every file twice";
  options.Formats = {OutputFormat::Glb, OutputFormat::Lwo};
  const auto outputs = MakeOutputs(options, {}, ResolveTrackJob(dir / "TR00.TRK"));
  ASSERT_EQ(outputs.size(), 3u);
  EXPECT_NE(dynamic_cast<TextureOutput*>(outputs.back().get()), nullptr);
  options.Textures = false;
  EXPECT_EQ(MakeOutputs(options, {}, ResolveTrackJob(dir / "TR00.TRK")).size(), 2u);
}

// The outputs write where the job says, not where the .TRK file's name
// would put them.
TEST(ConvertTrack, WritesIntoTheJobsOutputFolderUnderTheJobsFileNames) {
  testing::TempDir dir;
  composer::WriteFile(dir / "TR00.TRK", composer::ComposeTrk(ThreeSuperblocks(false)));
  composer::WriteFile(dir / "TR00.COL", composer::ComposeCol({}));
  TrackJob job = ResolveTrackJob(dir / "TR00.TRK");
  job.OutputDir = dir / "elsewhere" / "";
  job.GlbFileName = "track.glb";
  ConvertOptions options;
  options.Formats = {OutputFormat::Lwo, OutputFormat::Glb};
  ConvertTrack(job, [](const std::string&) {}, options);
  for (const char* file : {"0001.lwo", "0003.lwo", "track.glb"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "elsewhere" / file)) << file;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "TR000"));
}

TEST(ConvertTrack, MissingTrackFileFails) {
  testing::TempDir dir;
  EXPECT_THROW(Convert(dir / "TR01.TRK"), InputOutputError);
}

}  // namespace
}  // namespace morvane
