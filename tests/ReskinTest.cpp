#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "composer/ArchiveComposer.h"
#include "composer/TrackComposer.h"
#include "edit/Reskin.h"
#include "model/FieldDecoders.h"
#include "model/ForwardReader.h"
#include "support/ArchiveFixtures.h"
#include "support/MessageOf.h"
#include "support/TempDir.h"
#include "tex/ArchiveDocument.h"
#include "tex/ImageFiles.h"
#include "tex/PngEncoder.h"

namespace morvane::edit {
namespace {

using namespace composer;
using testing::PaletteEntry;
using testing::PictureEntry;
using testing::Texel;

const LogSink kNoLog = [](const std::string&) {};

constexpr uint16_t kWidth = 4;
constexpr uint16_t kHeight = 2;
constexpr uint32_t kKey = 0x07C0;  // a see-through 5:6:5 texel

ArchivePicture Rgb565(std::vector<uint32_t> texels) { return {kRgb565, kWidth, kHeight, texels}; }

ArchivePalette Ramp() {
  ArchivePalette palette{kPaletteRgb888, {}};
  for (uint32_t k = 0; k < 256; ++k) palette.Colours.push_back(k << 16 | (255 - k) << 8 | 40);
  return palette;
}

// Rows reversed, as the mirrored set stores a sign.
std::vector<uint32_t> Mirrored(std::vector<uint32_t> texels) {
  for (auto row = texels.begin(); row != texels.end(); row += kWidth)
    std::reverse(row, row + kWidth);
  return texels;
}

const std::vector<uint32_t> kKeyed = {kKey, 0x1234, 0x2345, 0x3456, 0x4567, 0x5678, 0x6789, 0x789A};
const std::vector<uint32_t> kSign = {0xF800, 0xF800, 0x001F, 0x07E0,
                                     0xFFFF, 0x0000, 0x0000, 0x0000};
const std::vector<uint32_t> kIndices = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<uint32_t> kKept = {0x1111, 0x2222, 0x3333, 0x4444,
                                     0x5555, 0x6666, 0x7777, 0x8888};

// The bank (compressed whole, as the games store it) and its mirrored set
// (plain): picture 0, keyed, the same in both; picture 1 a sign the mirrored
// set holds mirrored; picture 2, palette indices, another picture there;
// picture 3 the same in both.
TrackArchives Archives() {
  Archive bank{false, {}, 0, false, {}};
  bank.Entries = {PictureEntry("0000", Rgb565(kKeyed)), PictureEntry("0001", Rgb565(kSign)),
                  PictureEntry("0002", {kIndexed8, kWidth, kHeight, kIndices}),
                  PictureEntry("0003", Rgb565(kKept)), PaletteEntry("!pal", Ramp())};
  Archive mirrored = bank;
  mirrored.Entries[1].Picture = Rgb565(Mirrored(kSign));
  mirrored.Entries[2].Picture->Texels[0] = 9;
  return {TrackFile{"TR000.QFS", CompressRefPack(ComposeArchive(bank))},
          TrackFile{"TR000M.QFS", ComposeArchive(mirrored)}};
}

RgbaImage Decoded(const TrackFile& file, int32_t number) {
  return *ReadArchiveDocument(file.Name, file.Data).DecodePicture(number, kNoLog);
}

void SetTexel(RgbaImage& image, int32_t x, int32_t y, const Texel& texel) {
  std::copy(texel.begin(), texel.end(), image.Rgba.begin() + 4 * (y * image.Width + x));
}

EditedImage Png(int32_t number, const RgbaImage& image, std::string source = "edited.glb") {
  return {number, std::move(source), EncodePng(image)};
}

// A 24-bit BMP file of the image's colours, as a paint program without
// alpha saves it.
EditedImage OpaqueBmp(int32_t number, RgbaImage image) {
  for (std::size_t k = 3; k < image.Rgba.size(); k += 4) image.Rgba[k] = 255;
  const testing::TempDir folder;
  WriteBmpImage(image, folder / "picture.bmp");
  return {number, "TR000/picture.bmp", ReadWholeFile(folder / "picture.bmp", "the image")};
}

// Callers keep a copy: g++ 13 and later warn of a possibly dangling
// reference when the result of a call given a temporary name is bound to one.
const TrackFile& Written(const Reskin& reskin, const std::string& name) {
  const auto found = std::find_if(reskin.Archives.begin(), reskin.Archives.end(),
                                  [&](const TrackFile& file) { return file.Name == name; });
  if (found == reskin.Archives.end()) throw std::runtime_error(name + " was not written");
  return *found;
}

bool Reports(const Reskin& reskin, const std::string& text) {
  return std::any_of(reskin.Report.begin(), reskin.Report.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(Reskin, WritesEachChangedPictureIntoEverySetAsThatSetHoldsIt) {
  const TrackArchives archives = Archives();
  std::vector<RgbaImage> wanted;
  for (int32_t number = 0; number < 3; ++number) wanted.push_back(Decoded(*archives.Bank, number));
  SetTexel(wanted[0], 1, 0, {255, 0, 0, 255});
  SetTexel(wanted[1], 0, 1, {0, 0, 255, 255});
  SetTexel(wanted[1], 3, 1, {0, 0, 0, 0});       // a sign gains see-through texels
  SetTexel(wanted[2], 2, 0, {255, 0, 40, 255});  // colour 255 of the ramp: see-through, not this
  const Reskin reskin = ReskinArchives(
      archives, {Png(0, wanted[0]), Png(1, wanted[1]), Png(2, wanted[2], "TR000/0002.bmp"),
                 Png(3, Decoded(*archives.Bank, 3))});

  ASSERT_TRUE(reskin.Refused.empty()) << reskin.Refused.front();
  ASSERT_EQ(reskin.Archives.size(), 2u);
  const TrackFile bank = Written(reskin, "TR000.QFS");
  const TrackFile mirrored = Written(reskin, "TR000M.QFS");
  EXPECT_EQ(bank.Data[1], 0xFB);  // compressed again
  EXPECT_TRUE(SameTexels(Decoded(bank, 0), wanted[0]));
  EXPECT_TRUE(SameTexels(Decoded(bank, 1), wanted[1]));
  EXPECT_TRUE(SameTexels(Decoded(mirrored, 0), wanted[0]));
  EXPECT_TRUE(SameTexels(Decoded(mirrored, 1), MirroredLeftToRight(wanted[1])));
  EXPECT_EQ(reskin.GainSeeThrough, std::set<int32_t>{1});
  // The palette picture in the ramp's nearest visible colour, 254.
  EXPECT_EQ(ReadArchiveDocument("TR000.QFS", bank.Data).EntryBytes(2)[16 + 2], 254);

  const ArchiveDocument oldBank = ReadArchiveDocument("TR000.QFS", archives.Bank->Data);
  const ArchiveDocument oldMirrored = ReadArchiveDocument("TR000M.QFS", archives.Mirrored->Data);
  const ArchiveDocument newBank = ReadArchiveDocument("TR000.QFS", bank.Data);
  const ArchiveDocument newMirrored = ReadArchiveDocument("TR000M.QFS", mirrored.Data);
  for (int32_t entry : {3, 4}) {  // the untouched picture and the palette
    EXPECT_TRUE(std::ranges::equal(newBank.EntryBytes(entry), oldBank.EntryBytes(entry)));
    EXPECT_TRUE(std::ranges::equal(newMirrored.EntryBytes(entry), oldMirrored.EntryBytes(entry)));
  }
  EXPECT_TRUE(std::ranges::equal(newMirrored.EntryBytes(2), oldMirrored.EntryBytes(2)));

  EXPECT_EQ(reskin.Report.size(), 6u);
  EXPECT_TRUE(Reports(reskin,
                      "TR000.QFS: picture 0 (entry 0 (\"0000\")): 1 texel written; from "
                      "edited.glb"));
  EXPECT_TRUE(Reports(reskin, "TR000M.QFS: picture 0 (entry 0 (\"0000\")): 1 texel written"));
  EXPECT_TRUE(Reports(reskin,
                      "TR000M.QFS: picture 1 (entry 1 (\"0001\")): 2 texels written; "
                      "mirrored left to right"));
  EXPECT_TRUE(Reports(reskin,
                      "TR000.QFS: picture 2 (entry 2 (\"0002\")): 1 texel written; their "
                      "colours are off by up to"));
  EXPECT_TRUE(Reports(reskin,
                      "TR000M.QFS: picture 2 is neither picture 2 of TR000.QFS nor its "
                      "mirror image: left as it was"));
}

// An image equal to its picture's decoding, see-through texels of any
// colour and an image without alpha included, writes nothing; a changed
// image without alpha keeps the picture's see-through texels.
TEST(Reskin, WritesNothingForImagesEqualToTheirPictures) {
  const TrackArchives archives = Archives();
  RgbaImage blackened = Decoded(*archives.Bank, 0);
  SetTexel(blackened, 0, 0, {0, 0, 0, 0});
  const Reskin same = ReskinArchives(
      archives, {Png(0, blackened), OpaqueBmp(0, Decoded(*archives.Bank, 0)),
                 Png(1, Decoded(*archives.Bank, 1)), Png(2, Decoded(*archives.Bank, 2))});
  EXPECT_TRUE(same.Refused.empty());
  EXPECT_TRUE(same.Archives.empty());
  EXPECT_TRUE(same.Report.empty());

  RgbaImage painted = Decoded(*archives.Bank, 0);
  SetTexel(painted, 2, 1, {255, 255, 255, 255});
  const Reskin opaque = ReskinArchives(archives, {OpaqueBmp(0, painted)});
  ASSERT_EQ(opaque.Archives.size(), 2u);
  EXPECT_TRUE(SameTexels(Decoded(Written(opaque, "TR000.QFS"), 0), painted));
  EXPECT_TRUE(Reports(opaque, "1 texel written; from TR000/picture.bmp"));
}

TEST(Reskin, RefusesEveryImageItCannotWriteNamingItsSourceAndPicture) {
  TrackArchives archives = Archives();
  Archive undecodable{false, {}, 0, false, {}};
  undecodable.Entries = {PictureEntry("0000", Rgb565(kKept))};
  Bytes bank = ComposeArchive(undecodable);
  bank[DecodeU32At(bank, 16 + 4)] = 0x60;  // a type the converter shows as a stand-in
  RgbaImage changed = Decoded(*archives.Bank, 1);
  SetTexel(changed, 0, 0, {1, 2, 3, 255});
  RgbaImage otherwise = changed;
  SetTexel(otherwise, 1, 0, {1, 2, 3, 255});
  Bytes cut = EncodePng(changed);
  cut.resize(40);
  const std::vector<EditedImage> images = {
      Png(0, RgbaImage{kWidth, 3, std::vector<uint8_t>(kWidth * 3 * 4, 255)}, "TR000/0000.png"),
      {0, "TR000/0000.bmp", cut},
      Png(1, changed, "edited.glb"),
      Png(1, otherwise, "TR000/0001.bmp"),
      {2, "TR000/0002.bmp", {'B', 'M', 0, 0}},
      {3, "notes.txt", {'h', 'i'}},
      Png(7, changed, "TR000/0007.bmp"),
  };
  const Reskin refused = ReskinArchives(archives, images);
  EXPECT_TRUE(refused.Archives.empty());
  const std::vector<std::string> expected = {
      "TR000/0000.png, for picture 0 of TR000.QFS: an image of 4 x 3 texels, but the picture is 4 "
      "x 2 texels",
      "TR000/0000.bmp, for picture 0 of TR000.QFS, at byte 33 (0x21): reading a PNG chunk's length "
      "and type: need 8 bytes, 7 left",
      "edited.glb and TR000/0001.bmp both change picture 1 of TR000.QFS, differently",
      "TR000/0002.bmp, for picture 2 of TR000.QFS: a BMP file whose header cannot be read",
      "notes.txt, for picture 3 of TR000.QFS: not a PNG or BMP file",
      "TR000/0007.bmp: TR000.QFS has no picture 7 (its 4 pictures are numbered from 0)",
  };
  ASSERT_EQ(refused.Refused.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(refused.Refused[k].rfind(expected[k], 0), 0u) << refused.Refused[k];
  }

  const Reskin stand_in = ReskinArchives({TrackFile{"TR000.QFS", bank}, {}}, {Png(0, changed)});
  ASSERT_EQ(stand_in.Refused.size(), 1u);
  EXPECT_NE(stand_in.Refused[0].find("picture type 0x60 is not one this converter decodes; a "
                                     "picture that Morvane cannot decode cannot be written"),
            std::string::npos)
      << stand_in.Refused[0];
  // A damaged archive is its reader's error, naming it.
  Bytes damaged = archives.Mirrored->Data;
  damaged.resize(40);
  const std::string message = testing::MessageOf<Error>([&] {
    ReskinArchives({archives.Bank, TrackFile{"TR000M.QFS", damaged}}, {Png(0, changed)});
  });
  EXPECT_EQ(message.rfind("TR000M.QFS", 0), 0u) << message;
  const Reskin none = ReskinArchives({}, {Png(0, changed)});
  EXPECT_EQ(none.Refused, std::vector<std::string>{"edited.glb: picture 0 has no texture archive "
                                                   "beside the track to be written into"});
}

// The flag goes where it changes none of the texture coordinates the
// conversion gives the record's polygons; nothing else of the .COL file
// changes, and a PlayStation track's keeps its flags.
TEST(Reskin, FlagsSeeThroughWhereTheConversionMapsTheCornersAsBefore) {
  const struct {
    uint16_t Texture;
    uint8_t Flags;
    uint8_t Written;
  } kRecords[] = {
      {5, 0, 0x20},     // the default corners either way
      {5, 0x41, 0x61},  // an unknown value, default corners either way
      {5, 9, 9},        // a turn by one corner step; 41 maps as the default
      {5, 3, 3},        // a turn known to block polygons only
      {5, 0x24, 0x24},  // flagged already
      {6, 0, 0},        // another picture
  };
  std::vector<TextureRecord> records;
  for (const auto& r : kRecords) records.push_back({r.Texture, r.Flags, 10, 20, 30});
  const Bytes col = ComposeCol({{TextureSection(records), OtherSection(kType11Section, 0, {})}});
  std::vector<std::string> report;
  const Bytes flagged = FlagSeeThrough(col, "TR00.COL", false, {5}, report);
  ASSERT_EQ(flagged.size(), col.size());
  const std::size_t recordsAt = 16 + 2 * 4 + 8;
  for (std::size_t k = 0; k < flagged.size(); ++k) {
    const bool flagByte =
        k >= recordsAt && (k - recordsAt) % 10 == 3 && (k - recordsAt) / 10 < std::size(kRecords);
    const uint8_t expected = flagByte ? kRecords[(k - recordsAt) / 10].Written : col[k];
    EXPECT_EQ(flagged[k], expected) << "byte " << k;
  }
  EXPECT_EQ(report, (std::vector<std::string>{
                        "TR00.COL: texture record 3 (texture 5) keeps its flags 9 without the "
                        "see-through flag 0x20: Morvane reads flags 9 as a turn or mirror of the "
                        "texture's corners and 41 as none, so the flag would move the texture on "
                        "its polygons; the game may draw picture 5's new see-through texels in "
                        "their key colour there",
                        "TR00.COL: texture record 4 (texture 5) keeps its flags 3 without the "
                        "see-through flag 0x20: Morvane reads flags 3 as a turn or mirror of the "
                        "texture's corners and 35 as none, so the flag would move the texture on "
                        "its polygons; the game may draw picture 5's new see-through texels in "
                        "their key colour there",
                        "TR00.COL: see-through flag 0x20 set on texture records 1 and 2 (texture "
                        "5), whose picture gained see-through texels"}));

  std::vector<std::string> none;
  EXPECT_EQ(FlagSeeThrough(col, "ZTR00.COL", true, {5}, none), col);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace morvane::edit
