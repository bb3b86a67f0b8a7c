#include <gtest/gtest.h>

#include "col/ColFile.h"
#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "support/ReaderHarness.h"

namespace morvane {
namespace {

using composer::Bytes;
using composer::ColFile;
using testing::ReaderHarness;

const composer::ShapeRecord kSquare{{{256, 0, 0}, {0, 256, 0}, {0, 0, 256}, {256, 256, 0}},
                                    {{0, {0, 1, 2, 3}}},
                                    0,
                                    {}};

TEST(ColFile, SectionCountOfZeroOrBelowReadsOnlyTheHeader) {
  for (uint32_t count : {0u, 0x80000000u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(count);
    Bytes bytes = composer::ComposeCol({});
    composer::PatchU32(bytes, 12, count);
    bytes.resize(40, 0xAB);  // bytes that would be read as a directory
    ReaderHarness h(bytes, false);
    h.Model().TextureNumber[1] = 77;
    ReadColFile(h.C());
    EXPECT_EQ(h.In().FileOffset(), 16);
    EXPECT_EQ(h.Model().ColSectionCount, static_cast<int32_t>(count));
    EXPECT_EQ(h.Model().TextureNumber[1], 77);
    EXPECT_FALSE(h.Model().ColShapesEntered);
  }
}

TEST(ColFile, TextureTableFillsNumbersFlagsAndColours) {
  ReaderHarness h(composer::ComposeCol(ColFile{{composer::TextureSection(
                      {{42, 68, 128, 64, 32}, {0xFFFF, 3, 255, 0, 1}})}}),
                  false);
  ReadColFile(h.C());
  TrackModel& m = h.Model();
  EXPECT_EQ(m.ColSectionCount, 1);
  EXPECT_EQ(m.TextureCount, 2);
  EXPECT_EQ(m.TextureNumber[1], 42);
  EXPECT_EQ(m.TextureFlags[1], 68);
  EXPECT_EQ(m.TextureColour[1].Red, 128);
  EXPECT_EQ(m.TextureColour[1].Green, 64);
  EXPECT_EQ(m.TextureColour[1].Blue, 32);
  EXPECT_EQ(m.TextureNumber[2], 65535);
  EXPECT_EQ(m.TextureFlags[2], 3);
  EXPECT_EQ(m.TextureColour[2].Blue, 1);
}

TEST(ColFile, SecondTextureTableOverwritesFromTheFirstRecord) {
  ReaderHarness h(composer::ComposeCol(ColFile{{composer::TextureSection({{1}, {2}, {3}}),
                                                composer::TextureSection({{9}})}}),
                  false);
  ReadColFile(h.C());
  EXPECT_EQ(h.Model().TextureCount, 1);
  EXPECT_EQ(h.Model().TextureNumber[1], 9);
  EXPECT_EQ(h.Model().TextureNumber[2], 2);
}

TEST(ColFile, UnhandledSectionsArePassedOver) {
  // In the middle: skipped through the directory. Last: only its header is
  // read, so a body cut short does no harm.
  Bytes bytes = composer::ComposeCol(ColFile{
      {composer::TextureSection({{5}}), composer::OtherSection(5, 3, Bytes(30, 0xCC)),
       composer::ShapeSection({kSquare}, false), composer::OtherSection(9, 1, Bytes(50, 0xCC))}});
  bytes.resize(bytes.size() - 49);
  ReaderHarness h(bytes, false);
  ReadColFile(h.C());
  EXPECT_EQ(h.Model().SbVertexCount[1], 4);
  EXPECT_EQ(h.Model().SbPolygonCount[1], 1);
  EXPECT_EQ(h.In().BytesLeft(), 1);
}

TEST(ColFile, SectionOffsetBehindThePositionIsACorruptFile) {
  Bytes bytes = composer::ComposeCol(
      ColFile{{composer::TextureSection({{5}, {6}}), composer::TextureSection({{7}})}});
  composer::PatchU32(bytes, 20, 8);  // section 2 "starts" inside section 1
  ReaderHarness h(bytes, false);
  EXPECT_EQ(testing::MessageOf<CorruptFileError>([&] { ReadColFile(h.C()); }),
            h.FileName() +
                ", section 1, at byte 52 (0x34): the next section lies at byte 24 (0x18), behind "
                "the bytes already read");
}

TEST(ColFile, CapacitiesAndShortFilesEndTheConversion) {
  ReaderHarness textures(
      composer::ComposeCol(ColFile{{composer::TextureSection(std::vector<composer::TextureRecord>(8193))}}),
      false);
  EXPECT_NE(testing::MessageOf<RangeError>([&] { ReadColFile(textures.C()); })
                .find("TextureTable (colours): index 8193 is outside its capacity of 8192"),
            std::string::npos);

  Bytes directory = composer::ComposeCol({});
  composer::PatchU32(directory, 12, 8193);
  directory.resize(16 + 4 * 8193, 0);
  ReaderHarness sections(directory, false);
  EXPECT_THROW(ReadColFile(sections.C()), RangeError);

  Bytes shortFile = composer::ComposeCol(ColFile{{composer::TextureSection({{5}, {6}})}});
  shortFile.resize(shortFile.size() - 3);
  ReaderHarness cut(shortFile, false);
  EXPECT_EQ(testing::MessageOf<InputOutputError>([&] { ReadColFile(cut.C()); }),
            cut.FileName() +
                ", section 1, at byte 38 (0x26): reading texture record: need 10 bytes, 7 left");
}

}  // namespace
}  // namespace morvane
