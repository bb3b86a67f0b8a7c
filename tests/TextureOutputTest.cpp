#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "composer/ArchiveComposer.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/TempDir.h"
#include "tex/TextureOutput.h"
#include "tex/TrackPictures.h"

namespace morvane {
namespace {

using Log = std::vector<std::string>;

SuperblockResult SuperblockNaming(int32_t sb, const std::vector<int32_t>& textureNumbers, bool isNfs3) {
  SuperblockResult result;
  result.Mesh.Superblock = sb;
  for (int32_t number : textureNumbers) {
    result.Mesh.Surfaces.push_back({number + 1,
                                    number,
                                    {},
                                    SurfaceName(number),
                                    ImageFileName(number, Game(isNfs3).Images())});
  }
  return result;
}

// Returns a set, so the order in which the directory is read does not matter. Subdirectories are
// not searched, but their names would be listed.
std::set<std::string> FilesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// Converts superblocks naming the given texture numbers with a texture
// output over `archive`; the first error the pictures kept, if any, is
// returned.
struct TrackRun {
  // A member, so the tests can look at the written files after the constructor has finished.
  testing::TempDir Dir;
  Log Lines;
  // Stays empty if no error was kept. Inside this struct the name hides the exception class, which
  // is why the catch below has to say morvane::Error.
  std::string Error;

  TrackRun(const composer::Bytes& archive, bool isNfs3, const std::vector<std::vector<int32_t>>& superblocks,
      bool writeImageFiles = true) {
    composer::WriteFile(Dir / "archive", archive);
    std::filesystem::create_directory(Dir / "out");
    const LogSink log = [this](const std::string& line) { Lines.push_back(line); };
    const auto pictures = std::make_shared<TrackPictures>(log, Dir / "archive");
    TextureOutput output(log, pictures, writeImageFiles);
    TrackInfo track;
    track.Names.Folder = Dir / "out";
    track.Game = Game(isNfs3);
    output.BeginTrack(track);
    int32_t sb = 0;
    for (const auto& numbers : superblocks) output.Superblock(SuperblockNaming(++sb, numbers, isNfs3));
    output.EndTrack();
    try {
      if (pictures->FirstError()) std::rethrow_exception(pictures->FirstError());
    } catch (const morvane::Error& error) {
      Error = error.what();
    }
  }
};

TEST(TextureOutput, WritesEachNamedPictureOnceUnderItsSurfacesImageName) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    // Five mentions of three different pictures, over two superblocks, plus a superblock without
    // surfaces. The log must count 3, the images and not the mentions.
    const TrackRun run(composer::SampleArchiveFile(isNfs3), isNfs3, {{0, 10}, {10, 3, 0}, {}});
    const std::string ext = isNfs3 ? ".png" : ".bmp";
    EXPECT_EQ(FilesIn(run.Dir / "out"), (std::set<std::string>{"0000" + ext, "0003" + ext, "0010" + ext}));
    EXPECT_EQ(run.Lines, Log{"Texture images written: 3"});
    EXPECT_EQ(run.Error, "");
  }
}

TEST(TextureOutput, NumbersBeyondThePicturesAreLoggedAndSkipped) {
  // The number without a picture comes first, so the test also shows that picture 1 is still
  // written after it. A missing number is only logged and leaves the error empty.
  const TrackRun run(composer::SampleArchiveFile(false), false, {{12, 1}});
  EXPECT_EQ(FilesIn(run.Dir / "out"), std::set<std::string>{"0001.bmp"});
  ASSERT_EQ(run.Lines.size(), 2u);
  EXPECT_NE(run.Lines[0].find("12"), std::string::npos) << run.Lines[0];
  EXPECT_EQ(run.Lines[1], "Texture images written: 1");
  EXPECT_EQ(run.Error, "");
}

// The offset of picture n's entry in the sample archive of Need for Speed II.
std::size_t PictureOffset(const composer::Bytes& archive, std::size_t n) {
  // The offset is in bytes 4 to 7 of directory entry n, lowest byte first: for n = 10 it starts at
  // byte 16 + 80 + 4 = 100. Only the low two bytes are read, so the entry must start below byte
  // 65536, and picture numbers must equal entry numbers.
  return archive[16 + 8 * n + 4] | archive[16 + 8 * n + 5] << 8;
}

// A picture that cannot be decoded costs only itself: it is written as a
// magenta and black checkerboard under its name, with a log line naming
// it, its type and offset, the others are written, and the end of the
// track brings the error.
TEST(TextureOutput, PictureThatCannotBeDecodedIsWrittenAsAStandInAndFailsAtTheEnd) {
  const composer::Bytes sample = composer::ComposeArchive(composer::SampleArchive(false));
  const std::size_t at = PictureOffset(sample, 10);
  composer::Bytes damaged = sample;
  // The width is at byte 4 of the entry and the type at byte 0. Patching them leaves the directory
  // intact, so the archive still opens.
  composer::PatchU16(damaged, at + 4, 200);  // wider than its entry holds
  composer::Bytes unknownType = sample;
  unknownType[at] = 0x60;  // DXT1, a type of later games
  const struct {
    const char* Name;
    composer::Bytes Archive;
    std::string Type;
    std::string Error;
  } cases[] = {
      {"damaged block", damaged, "0x7D", "needs"},
      {"unknown type", unknownType, "0x60", "picture type 0x60 is not one this converter decodes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TrackRun run(c.Archive, false, {{10, 0}, {3, 10}});
    EXPECT_EQ(FilesIn(run.Dir / "out"), (std::set<std::string>{"0000.bmp", "0003.bmp", "0010.bmp"}));
    EXPECT_EQ(run.Lines, (Log{"archive: picture 10 (entry 10 (\"0010\")) of type " + c.Type + " at byte " +
                                  std::to_string(at) +
                                  " cannot be decoded; a magenta and black checkerboard takes its place",
                              "Texture images written: 3"}));
    // rfind with position 0 finds the text only at the very start, so this checks that the error
    // begins with the file name.
    EXPECT_EQ(run.Error.rfind("archive", 0), 0u) << run.Error;
    EXPECT_NE(run.Error.find(c.Error), std::string::npos) << run.Error;
  }
}

TEST(TrackPictures, StandInIsAMagentaAndBlackCheckerboard) {
  testing::TempDir dir;
  composer::Bytes archive = composer::ComposeArchive(composer::SampleArchive(false));
  // Changes the type byte of picture 2 to one that cannot be decoded.
  archive[PictureOffset(archive, 2)] = 0x01;
  composer::WriteFile(dir / "TR000.QFS", archive);
  TrackPictures pictures([](const std::string&) {}, dir / "TR000.QFS");
  const RgbaImage* standIn = pictures.Picture(2);
  ASSERT_TRUE(standIn);
  ASSERT_EQ(standIn->Width, 64);
  ASSERT_EQ(standIn->Height, 64);
  const auto texel = [&](int x, int y) {
    // Rows follow each other without padding, 4 bytes a texel: (8, 0) starts at byte 32 and (0, 8)
    // at byte 2048.
    const std::size_t k = 4 * static_cast<std::size_t>(y * 64 + x);
    return std::vector<uint8_t>(standIn->Rgba.begin() + k, standIn->Rgba.begin() + k + 4);
  };
  const std::vector<uint8_t> magenta{255, 0, 255, 255};
  const std::vector<uint8_t> black{0, 0, 0, 255};
  // Squares are 8 texels wide, and a texel is magenta when x / 8 + y / 8 is even: (7, 7) gives 0,
  // (8, 0) gives 1 and (63, 63) gives 14.
  EXPECT_EQ(texel(0, 0), magenta);
  EXPECT_EQ(texel(7, 7), magenta);
  EXPECT_EQ(texel(8, 0), black);
  EXPECT_EQ(texel(0, 8), black);
  EXPECT_EQ(texel(8, 8), magenta);
  EXPECT_EQ(texel(63, 63), magenta);
  EXPECT_TRUE(pictures.FirstError());
  EXPECT_EQ(pictures.Picture(2), standIn) << "kept like any picture";
}

TEST(TextureOutput, ArchiveThatCannotBeReadWritesNothingAndFailsAtTheEnd) {
  // The magic is right, but the file ends after 6 bytes, inside the header. The archive fails as a
  // whole, so there is no picture to replace with a checkerboard and nothing is written.
  const TrackRun run(composer::Bytes{'S', 'H', 'P', 'I', 1, 0}, false, {{0}});
  EXPECT_TRUE(FilesIn(run.Dir / "out").empty());
  EXPECT_EQ(run.Lines, Log{"Texture images written: 0"});
  EXPECT_EQ(run.Error.rfind("archive", 0), 0u) << run.Error;
}

TEST(TextureOutput, WithoutImageFilesItOnlyDecodesOnRequest) {
  testing::TempDir dir;
  composer::WriteFile(dir / "ZTR000.PSH", composer::SampleArchiveFile(true));
  Log lines;
  const LogSink log = [&](const std::string& line) { lines.push_back(line); };
  const auto pictures = std::make_shared<TrackPictures>(log, dir / "ZTR000.PSH");
  TextureOutput output(log, pictures, false);
  TrackInfo track;
  track.Names.Folder = dir.Path();
  track.Game = Game(true);
  output.BeginTrack(track);
  output.Superblock(SuperblockNaming(1, {0, 1}, true));
  EXPECT_EQ(pictures->PicturesDecoded(), 0);
  const RgbaImage* sign = pictures->Picture(10);
  ASSERT_TRUE(sign);
  EXPECT_EQ(sign->Width, 32);
  EXPECT_TRUE(sign->HasTransparentTexels());
  EXPECT_FALSE(pictures->Picture(0)->HasTransparentTexels());
  EXPECT_NO_THROW(output.EndTrack());
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(FilesIn(dir.Path()), std::set<std::string>{"ZTR000.PSH"});
}

// However often a picture is asked for, the archive decodes it once, and a
// number beyond its pictures is logged once.
TEST(TrackPictures, DecodesEachPictureOnceAndLogsAMissingPictureOnce) {
  testing::TempDir dir;
  composer::WriteFile(dir / "TR000.QFS", composer::SampleArchiveFile(false));
  Log lines;
  TrackPictures pictures([&](const std::string& line) { lines.push_back(line); }, dir / "TR000.QFS");
  for (int round = 0; round < 3; ++round) {
    const RgbaImage* first = pictures.Picture(3);
    ASSERT_TRUE(first);
    // Compares pointers, not contents: a second request must return the same image, which callers
    // may therefore go on using.
    EXPECT_EQ(pictures.Picture(3), first) << "the same kept image";
    EXPECT_FALSE(pictures.Picture(40));
  }
  // Three rounds with two numbers count as 2, since the failed request for picture 40 is counted
  // once as well.
  EXPECT_EQ(pictures.PicturesDecoded(), 2);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("texture 40"), std::string::npos) << lines[0];
  EXPECT_FALSE(pictures.FirstError());
}

// The error of a damaged archive is kept once, not thrown at the request.
TEST(TrackPictures, DamagedArchiveIsKeptAsTheFirstError) {
  testing::TempDir dir;
  composer::WriteFile(dir / "TR000.QFS", composer::Bytes{'S', 'H', 'P', 'I', 1, 0});
  TrackPictures pictures([](const std::string&) {}, dir / "TR000.QFS");
  // Must return normally although the file is cut short, and the request after it gives a null
  // pointer. The error shows only in FirstError.
  pictures.Open();
  EXPECT_FALSE(pictures.Picture(0));
  EXPECT_EQ(pictures.PicturesDecoded(), 0);
  // Has to stop the test when no error was kept, because the next line rethrows the pointer.
  ASSERT_TRUE(pictures.FirstError());
  EXPECT_THROW(std::rethrow_exception(pictures.FirstError()), morvane::Error);
}

}  // namespace
}  // namespace morvane
