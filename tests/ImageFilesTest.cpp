/*
 * Small generated pictures go through WritePngImage and WriteBmpImage into a temporary directory,
 * and the resulting files are judged mostly by other programs: Pillow, run through a Python
 * script, must return the same texels, and pngfix must find nothing to report. Both tools run
 * through one shell helper that folds failure into the returned text, so a plain comparison of
 * strings catches wrong output and failed runs alike. The BMP header is also decoded field by
 * field, and the last tests cover refused images and paths that cannot be written.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "model/FieldDecoders.h"
#include "support/TempDir.h"
#include "tex/ImageFiles.h"

namespace morvane {
namespace {

// Reads every image with Debian's Pillow, one line per file: format, mode,
// width, height and the texels as RGBA in hexadecimal, top row first.
constexpr const char* kPillowScript = R"(import sys
from PIL import Image
for path in sys.argv[1:]:
    with Image.open(path) as image:
        print(image.format, image.mode, image.size[0], image.size[1],
              image.convert("RGBA").tobytes().hex())
)";

// Returns what the command prints to standard output; callers append "2>&1" to get its errors too.
// A nonzero status is added to the text, so an empty result means both silence and success.
std::string RunCommand(const std::string& command) {
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return "cannot run " + command;
  std::string output;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
  const int status = ::pclose(pipe);
  // This is the status as pclose gives it, not the bare exit code: on Linux an exit code of 1
  // reads as 256.
  if (status != 0) output += "exit status " + std::to_string(status);
  return output;
}

// Gives one element per printed line, in the order of the paths. If Python fails, its error lines
// become elements and show up in the failed comparison. Paths enter the command unquoted, so they
// must hold no spaces or shell characters.
std::vector<std::string> ReadWithPillow(const testing::TempDir& dir,
                                        const std::vector<std::filesystem::path>& paths) {
  const auto script = dir / "read_images.py";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before Python starts.
  std::ofstream(script) << kPillowScript;
  std::string command = std::string(MORVANE_PYTHON) + " " + script.string();
  for (const auto& path : paths) command += " " + path.string();
  std::istringstream lines(RunCommand(command + " 2>&1"));
  std::vector<std::string> result;
  for (std::string line; std::getline(lines, line);) result.push_back(line);
  return result;
}

std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string text;
  // Two digits and the terminating null. The digits are lower case to match Python's hex().
  char pair[3];
  for (uint8_t byte : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", byte);
    text += pair;
  }
  return text;
}

// Texels whose channels all differ, so that a swapped channel or a flipped
// or shifted row shows; alpha 255 everywhere unless `alpha` says otherwise.
RgbaImage Pattern(int32_t width, int32_t height, std::vector<uint8_t> alpha = {}) {
  RgbaImage image{width, height, {}};
  for (int32_t k = 0; k < width * height; ++k) {
    image.Rgba.push_back(static_cast<uint8_t>(10 * k + 1));
    image.Rgba.push_back(static_cast<uint8_t>(255 - 7 * k));
    image.Rgba.push_back(static_cast<uint8_t>(3 * k + 100));
    // A non-empty alpha list needs at least width * height entries, one per texel in row order.
    image.Rgba.push_back(alpha.empty() ? 255 : alpha[static_cast<std::size_t>(k)]);
  }
  return image;
}

struct ImageCase {
  const char* Name;
  RgbaImage Image;
};

std::vector<ImageCase> Images() {
  // Width 3 gives 9 bytes per 24-bit row and width 1 gives 3, so both opaque cases need row
  // padding in a BMP.
  return {
      {"opaque, odd width", Pattern(3, 2)},
      {"one opaque texel", Pattern(1, 1)},
      {"transparent and half-transparent texels", Pattern(5, 3, {255, 0, 128, 255, 1, 0, 0, 0, 0, 0,
                                                                 255, 255, 200, 255, 254})},
      {"one transparent texel", Pattern(1, 1, {0})},
  };
}

// Every image, written as PNG and BMP, reads back in Pillow with the same
// size, texels and alpha; a BMP of opaque texels has no alpha channel.
TEST(ImageFiles, PillowReadsBackEveryTexelAndAlpha) {
  testing::TempDir dir;
  std::vector<std::filesystem::path> paths;
  std::vector<std::string> expected;
  int number = 0;
  for (const ImageCase& c : Images()) {
    const std::string size = std::to_string(c.Image.Width) + " " + std::to_string(c.Image.Height);
    const std::string texels = Hex(c.Image.Rgba);
    const auto png = dir / (std::to_string(number) + ".png");
    // The number advances only here, so both formats of one picture share it, as in 0.png and
    // 0.bmp.
    const auto bmp = dir / (std::to_string(number++) + ".bmp");
    WritePngImage(c.Image, png);
    WriteBmpImage(c.Image, bmp);
    // PNG before BMP, the same order as the two expected lines below, since the results are
    // compared by position.
    paths.insert(paths.end(), {png, bmp});
    expected.push_back("PNG RGBA " + size + " " + texels);
    expected.push_back(std::string("BMP ") + (c.Image.HasTransparentTexels() ? "RGBA " : "RGB ") +
                       size + " " + texels);
  }
  EXPECT_EQ(ReadWithPillow(dir, paths), expected);
}

TEST(ImageFiles, EveryPngPassesPngfix) {
  testing::TempDir dir;
  for (const ImageCase& c : Images()) {
    SCOPED_TRACE(c.Name);
    const auto path = dir / "image.png";
    WritePngImage(c.Image, path);
    // Empty text also requires exit status 0, because RunCommand would otherwise append the
    // status.
    EXPECT_EQ(RunCommand(std::string(MORVANE_PNGFIX) + " --quiet " + path.string() + " 2>&1"), "");
  }
}

// Binary mode keeps every byte as stored. A file that cannot be opened yields an empty result,
// which the size assertion in the header test catches.
composer::Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return composer::Bytes(std::istreambuf_iterator<char>(in), {});
}

// The two BMP layouts, field by field: 24-bit with the 40-byte header for
// opaque pictures, else 32-bit with the 108-byte header and an alpha mask.
TEST(ImageFiles, BmpHeadersAnnounceTheirLayoutAndSize) {
  testing::TempDir dir;
  const struct {
    const char* Name;
    RgbaImage Image;
    int32_t HeaderSize;
    int32_t Bits;
    int32_t Compression;
    // Both layouts reach 12 by different ways: 3 texels of 3 bytes make 9, padded to 12, while 3
    // texels of 4 bytes need no padding.
    int32_t RowBytes;
  } cases[] = {
      {"opaque: 24-bit, rows padded to 4 bytes", Pattern(3, 2), 40, 24, 0, 12},
      {"transparent: 32-bit with bit fields", Pattern(3, 2, {255, 255, 0, 255, 255, 255}), 108, 32, 3,
       12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto path = dir / "image.bmp";
    WriteBmpImage(c.Image, path);
    const composer::Bytes bytes = ReadBytes(path);
    // An assertion rather than an expectation, because it ends the test before the reads below
    // could run past a short file.
    ASSERT_GE(bytes.size(), 14u + static_cast<std::size_t>(c.HeaderSize));
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(DecodeS32At(bytes, 2), static_cast<int32_t>(bytes.size()));
    // Texels start right after the 14-byte file header and the information header: at 54 for the
    // opaque case, at 122 for the other.
    EXPECT_EQ(DecodeS32At(bytes, 10), 14 + c.HeaderSize);
    EXPECT_EQ(DecodeS32At(bytes, 14), c.HeaderSize);
    EXPECT_EQ(DecodeS32At(bytes, 22), 2);  // positive height: bottom row first
    EXPECT_EQ(DecodeU16At(bytes, 28), c.Bits);
    EXPECT_EQ(DecodeS32At(bytes, 30), c.Compression);
    EXPECT_EQ(DecodeS32At(bytes, 34), 2 * c.RowBytes);
    EXPECT_EQ(bytes.size(), 14u + static_cast<std::size_t>(c.HeaderSize + 2 * c.RowBytes));
    // The red and alpha masks lie in the longer header only; in the 24-bit file, offset 54 already
    // holds texels.
    if (c.Bits == 32) {
      EXPECT_EQ(DecodeU32At(bytes, 54), 0x00FF0000u);
      EXPECT_EQ(DecodeU32At(bytes, 66), 0xFF000000u);
    }
  }
}

TEST(ImageFiles, ImagesWhoseBytesDoNotMatchTheirSizeAreRefused) {
  testing::TempDir dir;
  RgbaImage shortOfBytes = Pattern(2, 2);
  shortOfBytes.Rgba.pop_back();
  // The first image has 15 bytes instead of 16. The second has no bytes, which agrees with 0 * 3,
  // yet must be refused for its zero width.
  for (const RgbaImage& image : {shortOfBytes, RgbaImage{0, 3, {}}}) {
    EXPECT_THROW(WritePngImage(image, dir / "0008.png"), RangeError);
    EXPECT_THROW(WriteBmpImage(image, dir / "0008.bmp"), RangeError);
  }
  // Refusal must leave nothing behind, not even an empty file.
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(ImageFiles, AFailedWriteLeavesNoFile) {
  testing::TempDir dir;
  const auto path = dir / "missing" / "0008.png";
  EXPECT_THROW(WritePngImage(Pattern(2, 2), path), InputOutputError);
  EXPECT_THROW(WriteBmpImage(Pattern(2, 2), dir / "missing" / "0008.bmp"), InputOutputError);
  // The writers must not create the parent directory themselves.
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

}  // namespace
}  // namespace morvane
