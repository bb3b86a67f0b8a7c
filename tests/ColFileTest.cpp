#include <gtest/gtest.h>

#include "col/ColFile.h"
#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/OpenInput.h"

namespace morvane {
namespace {

using composer::Bytes;
using composer::ColFile;
using testing::OpenInput;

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
    OpenInput h(bytes, false, "TR00.COL");
    h.c.Model.TextureNumber[1] = 77;
    ReadColFile(h.c);
    EXPECT_EQ(h.reader.FileOffset(), 16);
    EXPECT_EQ(h.c.Model.ColSectionCount, static_cast<int32_t>(count));
    EXPECT_EQ(h.c.Model.TextureNumber[1], 77);
    EXPECT_FALSE(h.c.Model.ColShapesEntered);
  }
}

TEST(ColFile, TextureTableFillsNumbersFlagsAndColours) {
  OpenInput h(composer::ComposeCol(ColFile{{composer::TextureSection(
                      {{42, 68, 128, 64, 32}, {0xFFFF, 3, 255, 0, 1}})}}),
                  false, "TR00.COL");
  ReadColFile(h.c);
  TrackModel& m = h.c.Model;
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
  OpenInput h(composer::ComposeCol(ColFile{{composer::TextureSection({{1}, {2}, {3}}),
                                                composer::TextureSection({{9}})}}),
                  false, "TR00.COL");
  ReadColFile(h.c);
  EXPECT_EQ(h.c.Model.TextureCount, 1);
  EXPECT_EQ(h.c.Model.TextureNumber[1], 9);
  EXPECT_EQ(h.c.Model.TextureNumber[2], 2);
}

TEST(ColFile, UnhandledSectionsArePassedOver) {
  // In the middle: skipped through the directory. Last: only its header is
  // read, so a body cut short does no harm.
  Bytes bytes = composer::ComposeCol(ColFile{
      {composer::TextureSection({{5}}), composer::OtherSection(5, 3, Bytes(30, 0xCC)),
       composer::ShapeSection({kSquare}, false), composer::OtherSection(9, 1, Bytes(50, 0xCC))}});
  bytes.resize(bytes.size() - 49);
  OpenInput h(bytes, false, "TR00.COL");
  ReadColFile(h.c);
  EXPECT_EQ(h.c.Model.SbVertexCount[1], 4);
  EXPECT_EQ(h.c.Model.SbPolygonCount[1], 1);
  EXPECT_EQ(h.reader.BytesLeft(), 1);
}

TEST(ColFile, SectionOffsetBehindThePositionIsACorruptFile) {
  Bytes bytes = composer::ComposeCol(
      ColFile{{composer::TextureSection({{5}, {6}}), composer::TextureSection({{7}})}});
  composer::PatchU32(bytes, 20, 8);  // section 2 "starts" inside section 1
  OpenInput h(bytes, false, "TR00.COL");
  EXPECT_EQ(testing::MessageOf<CorruptFileError>([&] { ReadColFile(h.c); }),
            h.path.string() +
                ", section 1, at byte 52 (0x34): the next section lies at byte 24 (0x18), behind "
                "the bytes already read");
}

TEST(ColFile, SectionOffsetBeyondTheOffsetRangeIsAnOverflow) {
  Bytes bytes = composer::ComposeCol(
      ColFile{{composer::TextureSection({{5}}), composer::TextureSection({{7}})}});
  composer::PatchU32(bytes, 20, 0x7FFFFFF8);
  OpenInput h(bytes, false, "TR00.COL");
  EXPECT_EQ(testing::MessageOf<OverflowError>([&] { ReadColFile(h.c); }),
            h.path.string() +
                ", section 1, at byte 42 (0x2A): section offset: 2147483640 + 16 does not fit in a "
                "signed 32-bit integer");
}

TEST(ColFile, CapacitiesAndShortFilesEndTheConversion) {
  OpenInput textures(
      composer::ComposeCol(ColFile{{composer::TextureSection(std::vector<composer::TextureRecord>(8193))}}),
      false, "TR00.COL");
  EXPECT_NE(testing::MessageOf<RangeError>([&] { ReadColFile(textures.c); })
                .find("TextureTable (colours): index 8193 is outside its capacity of 8192"),
            std::string::npos);

  Bytes directory = composer::ComposeCol({});
  composer::PatchU32(directory, 12, 8193);
  directory.resize(16 + 4 * 8193, 0);
  OpenInput sections(directory, false, "TR00.COL");
  EXPECT_THROW(ReadColFile(sections.c), RangeError);

  Bytes shortFile = composer::ComposeCol(ColFile{{composer::TextureSection({{5}, {6}})}});
  shortFile.resize(shortFile.size() - 3);
  OpenInput cut(shortFile, false, "TR00.COL");
  EXPECT_EQ(testing::MessageOf<InputOutputError>([&] { ReadColFile(cut.c); }),
            cut.path.string() +
                ", section 1, at byte 38 (0x26): reading texture record: need 10 bytes, 7 left");
}

}  // namespace
}  // namespace morvane
