#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/TrackComposer.h"
#include "support/Lwo2Checker.h"
#include "support/RecordingOutput.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using Log = std::vector<std::string>;

// The sample track of each game: a .COL file of four sections (textures,
// shapes, placed and animated objects, one unhandled section) and three
// superblocks of two blocks whose blocks carry shapes, placed and animated
// objects and a type-11 section.
// With its four sections the .COL file's shapes and objects belong to
// superblock 1, ahead of the superblock's own; the other superblocks hold
// only their blocks' shapes and objects.
TEST(SampleTrack, ColSceneryIsPartOfTheFirstSuperblocksResult) {
  testing::TempDir dir;
  composer::WriteFile(dir / "TR00.TRK", composer::ComposeTrk(composer::SampleTrack(false)));
  composer::WriteFile(dir / "TR00.COL", composer::ComposeCol(composer::SampleCol(false)));
  testing::RecordingOutput recording;
  OutputSink* const outputs[] = {&recording};
  ConvertTrack(ResolveTrackJob(dir / "TR00.TRK"), [](const std::string&) {}, outputs);
  ASSERT_EQ(recording.Superblocks.size(), 3u);
  const SceneryRecord& first = recording.Superblocks[0].Scenery;
  ASSERT_GE(first.ShapeSections.size(), 2u);
  EXPECT_EQ(first.ShapeSections[0].Shapes.at(0).FirstVertex, 1) << "the .COL shapes come first";
  EXPECT_EQ(first.Objects.front().Block, 0);
  EXPECT_EQ(first.Objects.back().Block, 2);
  for (const SuperblockResult& later : {recording.Superblocks[1], recording.Superblocks[2]}) {
    ASSERT_FALSE(later.Scenery.Objects.empty());
    EXPECT_NE(later.Scenery.Objects.front().Block, 0);
    EXPECT_EQ(later.Scenery.ShapeSections.at(0).Shapes.at(0).FirstVertex, 5) << "after block 1's road";
  }
}

TEST(SampleTrack, ConvertsWithTheCompleteLogAndSoundFiles) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    testing::TempDir dir;
    const std::string trk = isNfs3 ? "ZZZTR00.TRK" : "TR00.TRK";
    composer::WriteFile(dir / trk, composer::ComposeTrk(composer::SampleTrack(isNfs3)));
    composer::WriteFile(dir / (isNfs3 ? "ZTR00.COL" : "TR00.COL"),
                        composer::ComposeCol(composer::SampleCol(isNfs3)));
    Log log;
    ConvertTrack(ResolveTrackJob(dir / trk),
                 [&](const std::string& line) { log.push_back(line); });

    Log expected = {isNfs3 ? "Need for Speed 3 Playstation1 files detected"
                           : "Need for Speed 2 (SE) files detected",
                    "Start to read .COL File",
                    "Trajectory coordinates of global animated object in COL File:",
                    "X,Y,Z 1 = 0; 10; 0",
                    "A,B,C 1 = 0; 0; 0 + V1 = 7",
                    "X,Y,Z 2 = 1; 11; 0",
                    "A,B,C 2 = 0; 0; 0 + V2 = 7",
                    "Start to read .TRK File",
                    "Parts=3"};
    for (int sb = 1; sb <= 3; ++sb) {
      const std::string n = std::to_string(sb);
      expected.insert(expected.end(),
                      {"Animated Object in Superblock " + n + ", Block 2 :", "X,Y,Z 1 = -8; 1; 0",
                       "A,B,C 1 = 0; 0; 0 + V1 = 1", "X,Y,Z 2 = -8; 2; 1", "A,B,C 2 = 0; 0; 0 + V2 = 2",
                       "X,Y,Z 3 = -8; 3; -1", "A,B,C 3 = 0; 0; 0 + V3 = 3", "Saving .LWO File Nr " + n});
    }
    expected.push_back("Conversion complete, please exit.");
    EXPECT_EQ(log, expected);

    // Superblock 1 holds the .COL shapes first: 8 points and 4 polygons, the
    // first shape placed 10 units along Z, the second at the balloon's first
    // frame, 10 units up. Every block adds 4 road and 4 shape vertices, and
    // 2 road polygons (3 with the Need for Speed II trailing record) and 2
    // shape polygons.
    const std::filesystem::path output = dir / (isNfs3 ? "ZZZTR00" : "TR000");
    const int polygonsPerBlock = isNfs3 ? 4 : 5;
    for (int sb = 1; sb <= 3; ++sb) {
      SCOPED_TRACE(sb);
      const testing::Lwo2File file =
          testing::CheckLwo2File(output / ("000" + std::to_string(sb) + ".lwo"));
      const std::size_t colPoints = sb == 1 ? 8 : 0;
      EXPECT_EQ(file.Points.size(), colPoints + 16);
      EXPECT_EQ(file.Polygons.size(), (sb == 1 ? 4u : 0u) + 2 * polygonsPerBlock);
      ASSERT_FALSE(file.Clips.empty());
      EXPECT_EQ(file.Clips[0].Image.substr(4), isNfs3 ? ".png" : ".bmp");
    }
    const testing::Lwo2File first = testing::CheckLwo2File(output / "0001.lwo");
    EXPECT_EQ(first.Points[1], (std::array<float, 3>{4.0f, 0.0f, 10.0f}));
    EXPECT_EQ(first.Points[6], (std::array<float, 3>{3.0f, 13.0f, 0.0f}));
    EXPECT_EQ(first.Tags.front(), "Surf__010");
  }
}

}  // namespace
}  // namespace morvane
