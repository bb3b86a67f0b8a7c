// The demo circuit of both games, converted as a newcomer converts it: a
// closed loop whose every .lwo is sound, whose pictures come out of the
// game's archive, and whose signs, gantry and balloon are in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/ConvertTrack.h"
#include "col/SectionParts.h"
#include "composer/DemoTrack.h"
#include "model/FieldDecoders.h"
#include "support/Lwo2Checker.h"
#include "support/RecordingOutput.h"
#include "support/TempDir.h"
#include "trk/BlockLevels.h"
#include "trk/TrkDocument.h"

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

// The demo circuit and the generated track with stored levels, as the games
// store them: every block bears its levels out, and its type-13 records,
// one per polygon of the high level's first group as its type-5 section
// says, stand up from their polygons, at right angles to both diagonals.
TEST(DemoTrack, StoresItsLevelsOfDetailAsTheGamesDo) {
  composer::TrackSize generated{.Superblocks = 2,
                                .BlocksPerSuperblock = 4,
                                .VerticesPerBlock = 64,
                                .PolygonsPerBlock = 48,
                                .StoredLevels = true};
  for (bool isNfs3 : {false, true}) {
    for (const bool demo : {true, false}) {
      SCOPED_TRACE(::testing::Message() << (demo ? "demo" : "generated") << ", nfs3 " << isNfs3);
      const composer::Bytes bytes = composer::ComposeTrk(
          demo ? composer::DemoTrack(isNfs3) : composer::GeneratedTrack(isNfs3, generated));
      ForwardReader in("TR02.TRK", bytes);
      const TrkDocument document = ReadTrkDocument(in, isNfs3);
      int blocks = 0;
      for (const SuperblockPart& superblock : document.Superblocks) {
        for (const BlockPart& block : superblock.Blocks) {
          SCOPED_TRACE(blocks++);
          const std::optional<StoredLevels> levels = ReadStoredLevels(block, isNfs3);
          ASSERT_TRUE(levels.has_value());
          EXPECT_TRUE(ReadingOf(block, 1, levels).StoresLowerLevels());
          const AreaRange& ground = levels->Group(StoredLevel::High, LevelGroup::First);
          EXPECT_GT(levels->Group(StoredLevel::High, LevelGroup::Second).Count, 0);
          if (demo) {
            EXPECT_EQ(ground.Count, 5) << "grass, kerb, asphalt, kerb, grass";
            EXPECT_EQ(levels->Group(StoredLevel::Medium, LevelGroup::First).Count, 3);
            EXPECT_EQ(levels->Group(StoredLevel::Low, LevelGroup::First).Count, 1);
          }
          const SectionPart& behaviour = block.Sections.at(0);
          const SectionPart& vectors = block.Sections.at(1);
          ASSERT_EQ(behaviour.Header.Type, kPolygonBehaviourSection);
          ASSERT_EQ(vectors.Header.Type, kPolygonVectorSection);
          ASSERT_EQ(vectors.Header.RecordCount, ground.Count);
          // A block's last section that the reader passes over keeps its
          // body in the part that follows: read both from the file.
          const auto body = [&](const SectionPart& section, std::size_t size) {
            return std::span(bytes).subspan(static_cast<std::size_t>(section.Offset) + 8, size);
          };
          const auto vectorRecords = body(vectors, static_cast<std::size_t>(12 * ground.Count));
          const auto behaviourRecords = body(behaviour, static_cast<std::size_t>(2 * ground.Count));
          for (int32_t q = 0; q < ground.Count; ++q) {
            EXPECT_EQ(behaviourRecords[static_cast<std::size_t>(2 * q)], q) << "its own record";
            const PolygonRecord& polygon = AreaRecord(block, ground.First + q);
            std::array<std::array<double, 3>, 4> corners{};
            for (std::size_t k = 0; k < 4; ++k) {
              const VertexRecord& v = block.Vertices.at(polygon.Corners[k]);
              const FixedPosition& from = document.Head.RefPoints.at(static_cast<std::size_t>(
                  (polygon.Corners[k] < block.Header.NextRefVertexCount ? block.NextRefPoint
                                                                        : block.OwnRefPoint) -
                  1));
              corners[k] = {v.X * 256.0 + from.X, v.Y * 256.0 + from.Y, v.Z * 256.0 + from.Z};
            }
            std::array<double, 3> normal{};
            std::array<double, 3> forward{};
            for (std::size_t k = 0; k < 3; ++k) {
              normal[k] = DecodeS16At(vectorRecords, static_cast<std::size_t>(12 * q) + 2 * k);
              forward[k] = DecodeS16At(vectorRecords, static_cast<std::size_t>(12 * q + 6) + 2 * k);
            }
            const auto dot = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
              return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
            };
            EXPECT_NEAR(std::sqrt(dot(normal, normal)), 32767, 3);
            EXPECT_NEAR(std::sqrt(dot(forward, forward)), 32767, 3);
            EXPECT_GT(normal[1], 0) << "up";
            EXPECT_NEAR(dot(normal, forward) / 32767, 0, 2);
            // At right angles to both diagonals of a polygon of four corners
            // (a generated polygon may name a vertex twice).
            std::set<uint8_t> distinct(polygon.Corners.begin(), polygon.Corners.end());
            if (distinct.size() < 4) continue;
            std::array<std::array<double, 3>, 2> diagonals{};
            for (std::size_t k = 0; k < 3; ++k) {
              diagonals[0][k] = corners[2][k] - corners[0][k];
              diagonals[1][k] = corners[3][k] - corners[1][k];
            }
            const double lengths[] = {std::sqrt(dot(diagonals[0], diagonals[0])),
                                      std::sqrt(dot(diagonals[1], diagonals[1]))};
            for (std::size_t d = 0; d < 2; ++d) {
              EXPECT_NEAR(dot(normal, diagonals[d]) / lengths[d] / 32767, 0, 0.001);
            }
          }
        }
      }
      EXPECT_EQ(blocks, demo ? composer::kDemoBlocks : 8);
    }
  }
}

}  // namespace
}  // namespace morvane
