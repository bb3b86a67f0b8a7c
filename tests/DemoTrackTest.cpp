// The demo circuit of both games, converted as a newcomer converts it: a
// closed loop whose every .lwo is sound, whose pictures come out of the
// game's archive, and whose signs, gantry and balloon are in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/DemoTrack.h"
#include "support/Lwo2Checker.h"
#include "support/RecordingOutput.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using Point = std::array<float, 3>;

// Where the converter places a vertex record: offsets in 1/256 unit from a
// 16.16 reference point.
Point Placed(const composer::VertexRecord& v, const composer::Position& from) {
  const auto place = [](int16_t offset, int32_t reference) {
    return static_cast<float>((offset * 256.0 + reference) / 65536.0);
  };
  return {place(v.X, from.X), place(v.Y, from.Y), place(v.Z, from.Z)};
}

bool Holds(const std::vector<Point>& points, const Point& point) {
  return std::find(points.begin(), points.end(), point) != points.end();
}

struct Converted {
  testing::RecordingOutput Recording;
  std::filesystem::path OutputDir;
};

Converted ConvertDemo(const testing::TempDir& dir, bool isNfs3) {
  const composer::DemoFileNames names = composer::DemoFiles(isNfs3);
  composer::WriteFile(dir / names.Trk, composer::ComposeTrk(composer::DemoTrack(isNfs3)));
  composer::WriteFile(dir / names.Col, composer::ComposeCol(composer::DemoCol(isNfs3)));
  composer::WriteFile(dir / names.Archive, composer::DemoArchiveFile(isNfs3));
  Converted converted;
  const TrackJob job = ResolveTrackJob(dir / names.Trk);
  const ConvertOptions options{.Formats = {OutputFormat::Lwo, OutputFormat::Glb}};
  const auto quiet = [](const std::string&) {};
  ConvertTrack(job, quiet, MakeOutputs(options, quiet, job), &converted.Recording);
  converted.OutputDir = converted.Recording.Track.Names.Folder;
  return converted;
}

std::filesystem::path LwoOf(const Converted& converted, int superblock) {
  return converted.OutputDir / ("000" + std::to_string(superblock) + ".lwo");
}

// Every seam of the loop, the last block's onto the first included: a
// block's stick-to-next row is the next block's own row, record for record.
TEST(DemoTrack, EveryBlockEndsWhereTheNextBegins) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    const composer::Track track = composer::DemoTrack(isNfs3);
    std::vector<composer::Block> blocks;
    for (const composer::Superblock& superblock : track.Superblocks) {
      blocks.insert(blocks.end(), superblock.Blocks.begin(), superblock.Blocks.end());
    }
    ASSERT_EQ(blocks.size(), static_cast<std::size_t>(composer::kDemoBlocks));
    ASSERT_EQ(track.RefPoints.size(), blocks.size());
    for (std::size_t k = 0; k < blocks.size(); ++k) {
      SCOPED_TRACE(k);
      const composer::Block& next = blocks[(k + 1) % blocks.size()];
      ASSERT_EQ(blocks[k].NextRefVertices.size(), next.OwnRefVertices.size());
      for (std::size_t v = 0; v < next.OwnRefVertices.size(); ++v) {
        const composer::VertexRecord& seam = blocks[k].NextRefVertices[v];
        const composer::VertexRecord& own = next.OwnRefVertices[v];
        EXPECT_EQ((std::array{seam.X, seam.Y, seam.Z}), (std::array{own.X, own.Y, own.Z}));
      }
    }
  }
}

TEST(DemoTrack, ConvertsToSoundFilesWithAClosedLoopAndItsScenery) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    testing::TempDir dir;
    const Converted converted = ConvertDemo(dir, isNfs3);
    ASSERT_EQ(converted.Recording.Superblocks.size(), static_cast<std::size_t>(composer::kDemoSuperblocks));

    // Every superblock's .lwo is sound and names pictures that were written.
    std::vector<testing::Lwo2File> files;
    for (int sb = 1; sb <= composer::kDemoSuperblocks; ++sb) {
      SCOPED_TRACE(sb);
      files.push_back(testing::CheckLwo2File(LwoOf(converted, sb)));
      ASSERT_FALSE(files.back().Clips.empty());
      for (const testing::Lwo2Clip& clip : files.back().Clips) {
        EXPECT_TRUE(std::filesystem::exists(converted.OutputDir / clip.Image)) << clip.Image;
      }
    }
    const std::string glbName = isNfs3 ? "ZZZTR02.glb" : "TR02.glb";
    const std::vector<uint8_t> glb = testing::ReadFileBytes(converted.OutputDir / glbName);
    ASSERT_GE(glb.size(), 12u);
    EXPECT_EQ(std::string(glb.begin(), glb.begin() + 4), "glTF");

    // The loop closes: the last block's stick-to-next vertices, placed from
    // the first block's point, are the first block's own row, in the last
    // superblock's file and in the first's.
    const composer::Track track = composer::DemoTrack(isNfs3);
    const composer::Block& first = track.Superblocks.front().Blocks.front();
    const composer::Block& last = track.Superblocks.back().Blocks.back();
    for (std::size_t v = 0; v < first.OwnRefVertices.size(); ++v) {
      SCOPED_TRACE(v);
      const Point seam = Placed(last.NextRefVertices[v], track.RefPoints.front());
      EXPECT_EQ(seam, Placed(first.OwnRefVertices[v], track.RefPoints.front()));
      EXPECT_TRUE(Holds(files.back().Points, seam));
      EXPECT_TRUE(Holds(files.front().Points, seam));
    }

    // Chevron signs beside the turns, the start gantry and one balloon on
    // its way round, each object on its shape.
    int placed = 0;
    int animated = 0;
    for (const SuperblockResult& result : converted.Recording.Superblocks) {
      for (const ObjectRecord& object : result.Scenery.Objects) {
        EXPECT_TRUE(object.Placed.has_value());
        placed += object.Kind == kPlacedObject;
        animated += object.Kind == kAnimatedObject;
        if (object.Kind == kAnimatedObject) {
          EXPECT_EQ(object.Frames.size(), 8u);
        }
      }
    }
    EXPECT_GE(placed, 5) << "the gantry and signs in several turns";
    EXPECT_EQ(animated, 1);
  }
}

}  // namespace
}  // namespace morvane
