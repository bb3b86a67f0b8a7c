#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "composer/ArchiveComposer.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/TempDir.h"
#include "tex/TextureOutput.h"

namespace morvane {
namespace {

using Log = std::vector<std::string>;

SuperblockResult SuperblockNaming(int32_t sb, const std::vector<int32_t>& textureNumbers, bool isNfs3) {
  SuperblockResult result;
  result.Mesh.Superblock = sb;
  for (int32_t number : textureNumbers) {
    result.Mesh.Surfaces.push_back({number + 1, number, {}, SurfaceName(number), ImageFileName(number, isNfs3)});
  }
  return result;
}

std::set<std::string> FilesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// Converts superblocks naming the given texture numbers with a texture
// output over `archive`; the error EndTrack throws, if any, is returned.
struct TrackRun {
  testing::TempDir Dir;
  Log Lines;
  std::string Error;

  TrackRun(const composer::Bytes& archive, bool isNfs3, const std::vector<std::vector<int32_t>>& superblocks,
      bool writeImageFiles = true) {
    composer::WriteFile(Dir / "archive", archive);
    std::filesystem::create_directory(Dir / "out");
    TextureOutput output([this](const std::string& line) { Lines.push_back(line); }, Dir / "archive",
                         writeImageFiles);
    TrackInfo track;
    track.OutputDir = Dir / "out";
    track.IsNfs3 = isNfs3;
    output.BeginTrack(track);
    int32_t sb = 0;
    for (const auto& numbers : superblocks) output.Superblock(SuperblockNaming(++sb, numbers, isNfs3));
    try {
      output.EndTrack();
    } catch (const morvane::Error& error) {
      Error = error.what();
    }
  }
};

TEST(TextureOutput, WritesEachNamedPictureOnceUnderItsSurfacesImageName) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    const TrackRun run(composer::SampleArchiveFile(isNfs3), isNfs3, {{0, 10}, {10, 3, 0}, {}});
    const std::string ext = isNfs3 ? ".png" : ".bmp";
    EXPECT_EQ(FilesIn(run.Dir / "out"), (std::set<std::string>{"0000" + ext, "0003" + ext, "0010" + ext}));
    EXPECT_EQ(run.Lines, Log{"Texture images written: 3"});
    EXPECT_EQ(run.Error, "");
  }
}

TEST(TextureOutput, NumbersBeyondThePicturesAreLoggedAndSkipped) {
  const TrackRun run(composer::SampleArchiveFile(false), false, {{12, 1}});
  EXPECT_EQ(FilesIn(run.Dir / "out"), std::set<std::string>{"0001.bmp"});
  ASSERT_EQ(run.Lines.size(), 2u);
  EXPECT_NE(run.Lines[0].find("12"), std::string::npos) << run.Lines[0];
  EXPECT_EQ(run.Lines[1], "Texture images written: 1");
  EXPECT_EQ(run.Error, "");
}

// A damaged picture costs only itself: the others are written, the count is
// logged, and the end of the track brings the error.
TEST(TextureOutput, DamagedPictureFailsAtTheEndAfterTheOthersAreWritten) {
  composer::Bytes archive = composer::ComposeArchive(composer::SampleArchive(false));
  // Picture 10 claims to be 200 texels wide, more than its entry holds.
  const std::size_t picture10 = archive[16 + 8 * 10 + 4] | archive[16 + 8 * 10 + 5] << 8;
  composer::PatchU16(archive, picture10 + 4, 200);
  const TrackRun run(archive, false, {{10, 0}, {3}});
  EXPECT_EQ(FilesIn(run.Dir / "out"), (std::set<std::string>{"0000.bmp", "0003.bmp"}));
  EXPECT_EQ(run.Lines.back(), "Texture images written: 2");
  EXPECT_EQ(run.Error.rfind("archive", 0), 0u) << run.Error;
}

TEST(TextureOutput, ArchiveThatCannotBeReadWritesNothingAndFailsAtTheEnd) {
  const TrackRun run(composer::Bytes{'S', 'H', 'P', 'I', 1, 0}, false, {{0}});
  EXPECT_TRUE(FilesIn(run.Dir / "out").empty());
  EXPECT_EQ(run.Lines, Log{"Texture images written: 0"});
  EXPECT_EQ(run.Error.rfind("archive", 0), 0u) << run.Error;
}

TEST(TextureOutput, WithoutImageFilesItOnlyDecodesOnRequest) {
  testing::TempDir dir;
  composer::WriteFile(dir / "ZTR000.PSH", composer::SampleArchiveFile(true));
  Log lines;
  TextureOutput output([&](const std::string& line) { lines.push_back(line); }, dir / "ZTR000.PSH", false);
  TrackInfo track;
  track.OutputDir = dir.Path();
  track.IsNfs3 = true;
  output.BeginTrack(track);
  output.Superblock(SuperblockNaming(1, {0, 1}, true));
  const std::optional<RgbaImage> sign = output.Picture(10);
  ASSERT_TRUE(sign);
  EXPECT_EQ(sign->Width, 32);
  EXPECT_TRUE(sign->HasTransparentTexels());
  EXPECT_FALSE(output.Picture(0)->HasTransparentTexels());
  EXPECT_NO_THROW(output.EndTrack());
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(FilesIn(dir.Path()), std::set<std::string>{"ZTR000.PSH"});
}

}  // namespace
}  // namespace morvane
