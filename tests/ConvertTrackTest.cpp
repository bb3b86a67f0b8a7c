#include <gtest/gtest.h>

#include <algorithm>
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

// Converts with the default output, which writes the .lwo files. An exception passes through and
// the lines gathered so far are lost, so tests that check the log after a failure keep a Log of
// their own.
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
    // Overwrites the superblock count, stored at byte 24 of the .TRK file. 0xFFFFFFFF read as a
    // signed 32-bit number is -1, hence the line Parts=-1.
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
  // One reference point for each of the five blocks, 2 + 0 + 3.
  track.RefPoints.resize(5);
  uint32_t serial = 0;
  auto block = [&] {
    composer::Block b;
    // The serial runs on across superblocks. It is raised before the next line uses it, so the
    // block with serial 0 gets 1 vertex and the block with serial 4 gets 5.
    b.Serial = serial++;
    b.OwnRefVertices.resize(serial);
    // All four corners name the block's vertex 0, which exists even in the first block with its
    // single vertex.
    b.PolyGroup3 = {{0, {0, 0, 0, 0}}};
    return b;
  };
  // Elements of a braced list are evaluated from left to right, so the first superblock gets
  // serials 0 and 1 and the third gets 2 to 4. The vertex counts that the tests expect depend on
  // this order.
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
    testing::RecordingOutput recorded;
    OutputSink* const outputs[] = {&recorded};
    TrackInfo info;
    info.Game = Game(isNfs3);
    ConvertTrkFile(t.reader, {}, info, t.Log(), outputs);
    ASSERT_EQ(recorded.Superblocks.size(), 3u);
    // Points and polygons of each superblock.
    const auto sizes = [&](std::size_t k) {
      const SuperblockMesh& mesh = recorded.Superblocks[k].Mesh;
      return std::array{mesh.Points.size(), mesh.Polygons.size()};
    };
    EXPECT_EQ(sizes(0), (std::array<std::size_t, 2>{1 + 2, 2}));
    EXPECT_EQ(sizes(1), (std::array<std::size_t, 2>{0, 0}));
    EXPECT_EQ(sizes(2), (std::array<std::size_t, 2>{3 + 4 + 5, 3}));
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
  EXPECT_EQ(track.Names.Folder, dir / "ZZZTR00/");
  EXPECT_TRUE(track.Game.IsNfs3());
  EXPECT_EQ(track.SuperblockCount, 3);
  ForwardReader col(dir / "ZTR00.COL");
  const TextureTable textures = BuildColTrack(ReadColDocument(col, true), "ZTR00.COL", {}).Textures;
  EXPECT_EQ(textures.Count, 2);
  const TextureEntry& record2 = textures.Record(2);
  EXPECT_EQ((std::array{record2.TextureNumber, int32_t{record2.Flags}, record2.Rgb.Red, record2.Rgb.Blue}),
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
  // Corner 200 counts from 0 in the superblock's first block, so it names vertex 201 counted from
  // 1. The superblock has only 3 + 4 + 5 = 12 vertices.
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
  // The check comes before the saving line as well as before the file: number 3 is never
  // announced.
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
  // The cut leaves the object's first two frames whole, so their lines are logged before the
  // reader runs out of bytes in the third.
  trk.resize(trk.size() - 10);  // into the animated object's third frame, the file's last bytes
  testing::TempDir dir;
  composer::WriteFile(dir / "TR00.TRK", trk);
  composer::WriteFile(dir / "TR00.COL", composer::ComposeCol({}));
  Log log;
  EXPECT_THROW(ConvertTrack(ResolveTrackJob(dir / "TR00.TRK"),
                            [&](const std::string& line) { log.push_back(line); }),
               InputOutputError);
  // The object's lines must follow the saving of superblock 2, although the reading thread may
  // have met them earlier. The last six lines are that saving line, the object's heading and two
  // lines for each whole frame.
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
    // Throws at the first superblock, while the broken corner set below sits in the third. If the
    // reading error won, MessageOf would meet a CorruptFileError instead of this one.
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
  // Parts=3 is logged before any superblock is handed out, and nothing may follow it, neither a
  // reading error's lines nor the completion line.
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
  // Fixes the order of the first steps: the game is detected and the folder is made before the
  // .COL file is opened, and the line about reading it comes only after a successful opening.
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
               [](const std::string&) {}, ConvertOptions{}, &recording);
  // Windows finds the file under the derived name, ZTR00.COL.
  EXPECT_TRUE(std::filesystem::equivalent(recording.Track.ColFileName, dir / "ztr00.col"));
  EXPECT_EQ(recording.Track.Names.Folder, dir / "out/tracks/zzztr00/");
  EXPECT_EQ(recording.Calls.size(), 5u) << "the watcher gets every call";
  for (const char* file : {"0001.lwo", "0002.lwo", "0003.lwo"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "out/tracks/zzztr00" / file)) << file;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "zzztr00"));
}

TEST(ConvertTrack, MakesEachFormatsOutputOnceAndOnePictureService) {
  testing::TempDir dir;
  composer::WriteFile(dir / "TR000.QFS", composer::SampleArchiveFile(false));
  ConvertOptions options;
  options.Formats = {OutputFormat::Lwo, OutputFormat::Lwo};
  // TR00.TRK is not written in this test: resolving the job and making the outputs work without
  // it. The two sinks are one for LWO2, though it is asked for twice, and one for the texture
  // images.
  EXPECT_EQ(MakeOutputs(options, {}, ResolveTrackJob(dir / "TR00.TRK")).Sinks.size(), 2u)
      << "a second LWO2 output would write every file twice";
  options.Formats = {OutputFormat::Glb, OutputFormat::Lwo};
  const TrackOutputs outputs = MakeOutputs(options, {}, ResolveTrackJob(dir / "TR00.TRK"));
  ASSERT_EQ(outputs.Sinks.size(), 3u);
  EXPECT_TRUE(outputs.Pictures);
  EXPECT_EQ(std::count_if(outputs.Sinks.begin(), outputs.Sinks.end(),
                          [](const auto& sink) { return dynamic_cast<TextureOutput*>(sink.get()) != nullptr; }),
            1);
  // Without textures the image sink and the picture service both go, leaving one sink for each of
  // the two formats.
  options.Textures = false;
  const TrackOutputs without = MakeOutputs(options, {}, ResolveTrackJob(dir / "TR00.TRK"));
  EXPECT_EQ(without.Sinks.size(), 2u);
  EXPECT_FALSE(without.Pictures);
}

// The sample track of Need for Speed II beside `archive`, converted to LWO2
// and glTF with outputs that MakeOutputs made, in reverse when asked.
struct PictureRun {
  // Members are destroyed in reverse order, so the folder outlives the outputs that were made for
  // it.
  testing::TempDir Dir;
  Log Lines;
  TrackOutputs Outputs;
  std::string Error;

  PictureRun(const composer::Bytes& archive, bool reversed) {
    composer::WriteFile(Dir / "TR00.TRK", composer::ComposeTrk(composer::SampleTrack(false)));
    composer::WriteFile(Dir / "TR00.COL", composer::ComposeCol(composer::SampleCol(false)));
    composer::WriteFile(Dir / "TR000.QFS", archive);
    ConvertOptions options;
    options.Formats = {OutputFormat::Lwo, OutputFormat::Glb};
    // MakeOutputs and ConvertTrack get the same sink, so lines from the outputs and from the
    // driver land in Lines in the order they were logged.
    const LogSink log = [this](const std::string& line) { Lines.push_back(line); };
    Outputs = MakeOutputs(options, log, ResolveTrackJob(Dir / "TR00.TRK"));
    if (reversed) std::reverse(Outputs.Sinks.begin(), Outputs.Sinks.end());
    // The error is kept as text so that a test can still look at the log and the files after a
    // failed run; an empty Error means success. The type is written morvane::Error because the
    // member Error hides it here.
    try {
      ConvertTrack(ResolveTrackJob(Dir / "TR00.TRK"), log, Outputs, nullptr);
    } catch (const morvane::Error& error) {
      Error = error.what();
    }
  }

  // Counts lines that contain the text, so a result of 1 means logged exactly once and 0 means not
  // at all.
  std::ptrdiff_t LinesWith(const std::string& text) const {
    return std::count_if(Lines.begin(), Lines.end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }
};

// The image files and the .glb share the pictures: each is decoded once,
// and a texture number past the archive's pictures is logged once.
TEST(ConvertTrack, BothOutputsShareEachDecodedPicture) {
  composer::Archive archive = composer::SampleArchive(false);
  archive.Entries.erase(archive.Entries.begin() + 10, archive.Entries.begin() + 12);  // pictures 10 and 11
  const PictureRun run(composer::ComposeArchive(archive), false);
  EXPECT_EQ(run.Error, "");
  // The folder also holds three .lwo files and the .glb; these 4 are taken off to leave the number
  // of images.
  const std::ptrdiff_t written = std::distance(std::filesystem::directory_iterator(run.Dir / "TR000"), {}) - 4;
  EXPECT_EQ(run.LinesWith("Texture images written: " + std::to_string(written)), 1);
  // Counts attempts, the two missing pictures included. If the .glb decoded pictures again for
  // itself, the count would be higher.
  EXPECT_EQ(run.Outputs.Pictures->PicturesDecoded(), written + 2) << "the missing 10 and 11 once each";
  EXPECT_EQ(run.LinesWith("texture 10 is beyond"), 1);
  EXPECT_EQ(run.LinesWith("texture 11 is beyond"), 1);
}

// A damaged picture fails the track only once every output has ended,
// whatever their order: the .glb and the other images are written first.
TEST(ConvertTrack, DamagedPictureFailsTheTrackAfterEveryOutputInAnyOrder) {
  composer::Bytes archive = composer::ComposeArchive(composer::SampleArchive(false));
  // Picture 10 claims to be 200 texels wide, more than its entry holds.
  const std::size_t picture10 = archive[16 + 8 * 10 + 4] | archive[16 + 8 * 10 + 5] << 8;
  composer::PatchU16(archive, picture10 + 4, 200);
  // Both orders are run so that a different output is the first to meet the damaged picture;
  // neither may keep the other from finishing.
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed);
    const PictureRun run(archive, reversed);
    EXPECT_TRUE(run.Error.starts_with("TR000.QFS")) << run.Error;
    EXPECT_EQ(run.LinesWith("Saving .GLB File TR00.glb"), 1);
    // The image output still reports its total after the damaged picture, while the completion
    // line is held back because the track fails.
    EXPECT_EQ(run.LinesWith("Texture images written: "), 1);
    EXPECT_EQ(run.LinesWith("Conversion complete"), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(run.Dir / "TR000" / "TR00.glb"));
    EXPECT_TRUE(std::filesystem::is_regular_file(run.Dir / "TR000" / "0003.lwo"));
    EXPECT_TRUE(std::filesystem::is_regular_file(run.Dir / "TR000" / "0000.bmp"));
  }
}

// The outputs write where the job says, not where the .TRK file's name
// would put them.
TEST(ConvertTrack, WritesIntoTheJobsOutputFolderUnderTheJobsFileNames) {
  testing::TempDir dir;
  composer::WriteFile(dir / "TR00.TRK", composer::ComposeTrk(ThreeSuperblocks(false)));
  composer::WriteFile(dir / "TR00.COL", composer::ComposeCol({}));
  TrackJob job = ResolveTrackJob(dir / "TR00.TRK");
  job.Names.Folder = dir / "elsewhere" / "";
  job.Names.Glb = "track.glb";
  job.Names.Page = "page.html";
  job.Names.Map = "map.png";
  ConvertOptions options;
  options.Formats = {OutputFormat::Lwo, OutputFormat::Html};
  ConvertTrack(job, [](const std::string&) {}, options);
  for (const char* file : {"0001.lwo", "0003.lwo", "track.glb", "page.html", "map.png"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "elsewhere" / file)) << file;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "elsewhere"), {}), 6)
      << "the three .lwo files, the .glb, the page and the map";
  EXPECT_FALSE(std::filesystem::exists(dir / "TR000"));
}

TEST(ConvertTrack, MissingTrackFileFails) {
  testing::TempDir dir;
  // Only the type of the error is checked, as the folder holds neither TR01.TRK nor TR01.COL.
  EXPECT_THROW(Convert(dir / "TR01.TRK"), InputOutputError);
}

}  // namespace
}  // namespace morvane
