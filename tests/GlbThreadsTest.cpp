// The glTF output makes its superblocks' parts of the .glb and of the viewer
// page's copy on worker threads: the files are the same, byte for byte, as
// those made on the calling thread alone, whatever the number of threads,
// and a part that fails fails the track as it does on one thread.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/ArchiveComposer.h"
#include "composer/DemoTrack.h"
#include "composer/TrackComposer.h"
#include "gltf/GlbOutput.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Every track the project composes, of both games, with its archive where
// it has one: the sample track, the one with shared shapes, the demo
// circuit, and generated tracks of many superblocks, with shapes and objects
// and with a texture per polygon. Returns the .TRK files.
std::vector<fs::path> WriteComposedTracks(const fs::path& folder) {
  std::vector<fs::path> tracks;
  for (const bool isNfs3 : {false, true}) {
    const auto write = [&](const std::string& name, const composer::Track& track,
                           const composer::ColFile& col, const composer::Bytes* archive) {
      const fs::path at = folder / name;
      fs::create_directories(at);
      const fs::path trk = at / (isNfs3 ? "ZZZTR00.TRK" : "TR00.TRK");
      composer::WriteFile(trk, composer::ComposeTrk(track));
      composer::WriteFile(at / (isNfs3 ? "ZTR00.COL" : "TR00.COL"), composer::ComposeCol(col));
      if (archive != nullptr)
        composer::WriteFile(at / (isNfs3 ? "ZTR000.PSH" : "TR000.QFS"), *archive);
      tracks.push_back(trk);
    };
    const std::string game = isNfs3 ? "nfs3-" : "nfs2-";
    const composer::Bytes sampleArchive = composer::SampleArchiveFile(isNfs3);
    write(game + "sample", composer::SampleTrack(isNfs3), composer::SampleCol(isNfs3),
          &sampleArchive);
    write(game + "shared", composer::SampleTrackWithSharedShapes(isNfs3),
          composer::SampleCol(isNfs3), nullptr);
    const composer::Bytes demoArchive = composer::DemoArchiveFile(isNfs3);
    write(game + "demo", composer::DemoTrack(isNfs3), composer::DemoCol(isNfs3), &demoArchive);
    write(game + "objects", composer::GeneratedTrack(isNfs3, {12, 8, 64, 48, false, true}),
          composer::GeneratedCol(isNfs3), nullptr);
    write(game + "textures", composer::GeneratedTrack(isNfs3, {9, 4, 120, 120, true, false}),
          composer::GeneratedCol(isNfs3), nullptr);
  }
  return tracks;
}

// The .glb and the viewer page of the track, converted as --format html
// does with `threads` worker threads.
std::pair<std::string, std::string> Convert(const fs::path& trk, unsigned threads) {
  ConvertOptions options;
  options.Formats = {OutputFormat::Html};
  options.GlbThreads = threads;
  const TrackJob job = ResolveTrackJob(trk);
  ConvertTrack(
      job, [](const std::string&) {}, options);
  return {ReadBytes(job.Names.Folder / job.Names.Glb),
          ReadBytes(job.Names.Folder / job.Names.Page)};
}

TEST(GlbThreads, EveryComposedTrackGivesTheSameFilesWithAnyNumberOfThreads) {
  testing::TempDir dir;
  for (const fs::path& trk : WriteComposedTracks(dir.Path())) {
    SCOPED_TRACE(trk.parent_path().filename().string());
    const auto [glb, page] = Convert(trk, 0);
    ASSERT_FALSE(glb.empty());
    ASSERT_FALSE(page.empty());
    for (const unsigned threads : {1u, 2u, 8u}) {
      SCOPED_TRACE(std::to_string(threads) + " threads");
      const auto [threadedGlb, threadedPage] = Convert(trk, threads);
      EXPECT_TRUE(threadedGlb == glb) << "the .glb differs";
      EXPECT_TRUE(threadedPage == page) << "the viewer page differs";
    }
  }
}

// A superblock of two points, whose object placed a shape that the
// superblock lacks: its part cannot be made.
SuperblockResult UnplaceableSuperblock(int32_t sb) {
  SuperblockResult result;
  result.Mesh.Superblock = sb;
  ObjectRecord object;
  object.Placed = ShapeReference{0, 0};
  result.Scenery.Objects.push_back(object);
  return result;
}

// The output's threads end, and no file stays in the folder (no .glb, no
// temporary file of its bytes), both when a part fails, which fails the
// track with the part's error, and when the track is left unfinished, as
// the conversion leaves it when reading fails, with parts still in flight.
TEST(GlbThreads, AFailedOrUnfinishedTrackEndsItsThreadsAndLeavesNoFile) {
  for (const bool unfinished : {false, true}) {
    for (const unsigned threads : {0u, 2u}) {
      SCOPED_TRACE(std::string(unfinished ? "unfinished, " : "a part fails, ") +
                   std::to_string(threads) + " threads");
      testing::TempDir dir;
      TrackInfo track;
      track.TrkFileName = dir / "TR00.TRK";
      track.ColFileName = dir / "TR00.COL";
      track.Names = NameProducts(track.TrkFileName, dir.Path());
      track.SuperblockCount = 6;
      GlbOptions options;
      options.Threads = threads;
      {
        GlbOutput glb([](const std::string&) {}, options);
        const auto convert = [&] {
          glb.BeginTrack(track);
          for (int32_t sb = 1; sb <= 6; ++sb) {
            SuperblockResult result =
                !unfinished && sb == 3 ? UnplaceableSuperblock(sb) : SuperblockResult{};
            result.Mesh.Superblock = sb;
            glb.Superblock(result);
          }
          if (!unfinished) glb.EndTrack();
        };
        if (unfinished) {
          convert();
        } else {
          const std::string message = testing::MessageOf<Error>(convert);
          EXPECT_NE(message.find("superblock 3"), std::string::npos) << message;
        }
      }
      EXPECT_TRUE(fs::is_empty(dir.Path()));
    }
  }
}

}  // namespace
}  // namespace morvane
