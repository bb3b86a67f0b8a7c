/*
 * Composes .COL files in memory, damages or patches some of them, reads them through ColFileRead,
 * and checks both the document, which keeps the file's bytes, and the track data filled from it.
 * The byte positions in the tests follow from one layout: a 16-byte header with the section count
 * at byte 12, a directory of 4-byte offsets counted from byte 16, then sections with an 8-byte
 * header and, for textures, 10-byte records. RewrittenCol reads a file and writes it back, so
 * comparing its result with the input shows that no byte was lost. Failure tests compare whole
 * messages, so they also fix the position at which the reader notices a fault.
 */
#include <gtest/gtest.h>

#include "col/ColDocument.h"
#include "col/ColTrack.h"
#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/OpenInput.h"
#include "support/ReadColFile.h"

namespace morvane {
namespace {

using composer::Bytes;
using composer::ColFile;
using testing::ColFileRead;
using testing::OpenInput;

// One four-cornered polygon over four vertices, so a section holding it must add exactly 4
// vertices and 1 polygon.
const composer::ShapeRecord kSquare{{{256, 0, 0}, {0, 256, 0}, {0, 0, 256}, {256, 256, 0}},
                                    {{0, {0, 1, 2, 3}}},
                                    0,
                                    {}};

TEST(ColFile, SectionCountOfZeroOrBelowReadsOnlyTheHeader) {
  // The count is read as signed: 0x80000000 becomes -2147483648 and 0xFFFFFFFF becomes -1. Neither
  // may be used as a huge unsigned number of directory entries.
  for (uint32_t count : {0u, 0x80000000u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(count);
    Bytes bytes = composer::ComposeCol({});
    composer::PatchU32(bytes, 12, count);
    bytes.resize(40, 0xAB);  // bytes that would be read as a directory
    OpenInput h(bytes, false, "TR00.COL");
    ColFileRead col;
    col.From(h);
    EXPECT_EQ(h.reader.FileOffset(), 16);
    EXPECT_EQ(col.Document.SectionCount, static_cast<int32_t>(count));
    EXPECT_TRUE(col.Document.Directory.empty());
    EXPECT_TRUE(col.Document.Sections.empty());
    EXPECT_EQ(col.Track.Textures.Count, 0);
    // Records are numbered from 1, and one that no table has filled can still be asked for and
    // reads as zero.
    EXPECT_EQ(col.Track.Textures.Record(1).TextureNumber, 0);
    EXPECT_TRUE(col.Track.FirstSuperblock.Scenery.ShapeSections.empty());
    // The bytes after the header are the document's tail.
    EXPECT_EQ(testing::RewrittenCol(bytes, false), bytes);
  }
}

TEST(ColFile, TextureTableFillsNumbersFlagsAndColours) {
  OpenInput h(composer::ComposeCol(ColFile{{composer::TextureSection(
                  {{42, 68, 128, 64, 32}, {0xFFFF, 3, 255, 0, 1}})}}),
              false, "TR00.COL");
  ColFileRead col;
  col.From(h);
  const TextureTable& textures = col.Track.Textures;
  EXPECT_EQ(col.Document.SectionCount, 1);
  EXPECT_EQ(textures.Count, 2);
  EXPECT_EQ(textures.Record(1).TextureNumber, 42);
  EXPECT_EQ(textures.Record(1).Flags, 68);
  EXPECT_EQ(textures.Record(1).Rgb.Red, 128);
  EXPECT_EQ(textures.Record(1).Rgb.Green, 64);
  EXPECT_EQ(textures.Record(1).Rgb.Blue, 32);
  // 0xFFFF must come out as 65535, not -1, so the number may not pass through a signed 16-bit
  // value.
  EXPECT_EQ(textures.Record(2).TextureNumber, 65535);
  EXPECT_EQ(textures.Record(2).Flags, 3);
  EXPECT_EQ(textures.Record(2).Rgb.Blue, 1);
}

TEST(ColFile, SecondTextureTableOverwritesFromTheFirstRecord) {
  OpenInput h(composer::ComposeCol(ColFile{{composer::TextureSection({{1}, {2}, {3}}),
                                            composer::TextureSection({{9}})}}),
              false, "TR00.COL");
  ColFileRead col;
  col.From(h);
  // Count is that of the last table alone, while records 2 and 3 keep what the first table put
  // there. A reader that cleared the table first would break the checks below.
  EXPECT_EQ(col.Track.Textures.Count, 1);
  EXPECT_EQ(col.Track.Textures.Record(1).TextureNumber, 9);
  EXPECT_EQ(col.Track.Textures.Record(2).TextureNumber, 2);
  EXPECT_EQ(col.Track.Textures.Record(3).TextureNumber, 3);
  EXPECT_EQ(col.Track.Textures.Record(4).TextureNumber, 0) << "no table filled record 4";
}

TEST(ColFile, UnhandledSectionsArePassedOver) {
  // In the middle: skipped through the directory. Last: only its header is
  // read, so a body cut short does no harm.
  Bytes bytes = composer::ComposeCol(ColFile{
      {composer::TextureSection({{5}}), composer::OtherSection(5, 3, Bytes(30, 0xCC)),
       composer::ShapeSection({kSquare}, false), composer::OtherSection(9, 1, Bytes(50, 0xCC))}});
  // The last section's body has 50 bytes, so cutting 49 keeps its header whole and leaves the
  // single byte that BytesLeft reports below.
  bytes.resize(bytes.size() - 49);
  OpenInput h(bytes, false, "TR00.COL");
  ColFileRead col;
  col.From(h);
  EXPECT_EQ(col.Track.FirstSuperblock.Vertices.size(), 4u);
  EXPECT_EQ(col.Track.FirstSuperblock.Polygons.size(), 1u);
  EXPECT_EQ(h.reader.BytesLeft(), 1);
  ASSERT_EQ(col.Document.Sections.size(), 4u);
  const SectionPart& middle = col.Document.Sections[1];
  // The size in a section header includes the header itself: 8 + 30 = 38.
  EXPECT_EQ(middle.Header, (SectionHeader{38, 5, 3}));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(middle.Body));
  EXPECT_EQ(middle.After, Bytes(30, 0xCC)) << "its body is kept as the bytes before the next section";
  EXPECT_TRUE(col.Document.Sections[3].After.empty());
  // The cut body of the last section is the document's tail.
  EXPECT_EQ(testing::RewrittenCol(bytes, false), bytes);
}

// Bytes the reading passes over come back where they were: texture record
// bytes that are not understood, a gap after a section's records, records
// that the header's count leaves out, and bytes after the last section.
TEST(ColFile, DocumentWritesBackTheBytesItWasReadFrom) {
  // The sections start after 16 + 3 * 4 = 28 bytes, so the first table's records begin at 36 and
  // the second table's header at 36 + 2 * 10 = 56. The flag given to ShapeSection must match the
  // one given to the reading calls below.
  Bytes bytes = composer::ComposeCol(ColFile{{composer::TextureSection({{5, 3, 1, 2, 3}, {6}}),
                                              composer::TextureSection({{7}, {8}}),
                                              composer::ShapeSection({kSquare}, true)}});
  // Bytes 2 and 4 to 6 of the first texture record, which starts at byte 36.
  for (const std::size_t at : {38u, 40u, 41u, 42u}) bytes[at] = static_cast<uint8_t>(0xA0 + at);
  // The record count is the last two bytes of the 8-byte section header: 56 + 6 = 62. The
  // section's size stays as it was, so the second record still lies before the next section.
  composer::PatchU16(bytes, 62, 1);  // the second table counts 1 of its 2 records
  const Bytes tail = {0xDE, 0xAD, 0xBE};
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  EXPECT_EQ(testing::RewrittenCol(bytes, true), bytes);

  ForwardReader reader("TR00.COL", bytes);
  const ColDocument document = ReadColDocument(reader, true);
  const auto& first = std::get<TextureTablePart>(document.Sections[0].Body);
  // Each changed byte holds 0xA0 plus its own position, so a mixed-up order would show: byte 38
  // gives 0xC6 and byte 40 gives 0xC8.
  EXPECT_EQ(first.Records[0].Unread, (std::array<uint8_t, 4>{0xC6, 0xC8, 0xC9, 0xCA}));
  EXPECT_EQ(std::get<TextureTablePart>(document.Sections[1].Body).Records.size(), 1u);
  EXPECT_EQ(document.Sections[1].After.size(), 10u) << "the record the count leaves out";
  EXPECT_EQ(document.Tail, tail);

  // A gap between sections, as the directory places them.
  Bytes gapped = composer::ComposeCol(
      ColFile{{composer::TextureSection({{5}}), composer::TextureSection({{7}})}});
  // The second directory entry is at byte 20. The first section starts at offset 8, after two
  // entries, and takes 8 + 10 = 18 bytes; the 6 inserted bytes then move the second section to
  // offset 32, which is byte 48 of the file.
  composer::PatchU32(gapped, 20, 8 + 18 + 6);
  gapped.insert(gapped.begin() + 16 + 8 + 18, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(testing::RewrittenCol(gapped, false), gapped);
}

TEST(ColFile, SectionOffsetBehindThePositionIsACorruptFile) {
  Bytes bytes = composer::ComposeCol(
      ColFile{{composer::TextureSection({{5}, {6}}), composer::TextureSection({{7}})}});
  // Offset 8 is byte 24, where section 1 itself starts. The reader only moves forward and stands
  // at 24 + 8 + 2 * 10 = 52 when it looks for section 2, hence the two positions in the message.
  composer::PatchU32(bytes, 20, 8);  // section 2 "starts" inside section 1
  OpenInput h(bytes, false, "TR00.COL");
  ColFileRead col;
  EXPECT_EQ(testing::MessageOf<CorruptFileError>([&] { col.From(h); }),
            h.path.string() +
                ", section 1, at byte 52 (0x34): the next section lies at byte 24 (0x18), behind "
                "the bytes already read");
}

TEST(ColFile, SectionOffsetBeyondTheOffsetRangeIsAnOverflow) {
  Bytes bytes = composer::ComposeCol(
      ColFile{{composer::TextureSection({{5}}), composer::TextureSection({{7}})}});
  // The largest offset that still fits after adding the base of 16 is 2147483631. This one must
  // fail in the addition, before a wrapped negative position could pass for a section behind the
  // reader.
  composer::PatchU32(bytes, 20, 0x7FFFFFF8);
  OpenInput h(bytes, false, "TR00.COL");
  ColFileRead col;
  EXPECT_EQ(testing::MessageOf<OverflowError>([&] { col.From(h); }),
            h.path.string() +
                ", section 1, at byte 42 (0x2A): section offset: 2147483640 + 16 does not fit in a "
                "signed 32-bit integer");
}

TEST(ColFile, CapacitiesAndShortFilesEndTheConversion) {
  // The message's position is 28 + 10 * 8193 = 81958, the end of record 8193: the record is read
  // first and refused when it is stored.
  OpenInput textures(
      composer::ComposeCol(ColFile{{composer::TextureSection(std::vector<composer::TextureRecord>(8193))}}),
      false, "TR00.COL");
  ColFileRead texturesRead;
  EXPECT_EQ(testing::MessageOf<RangeError>([&] { texturesRead.From(textures); }),
            textures.path.string() +
                ", section 1, at byte 81958 (0x14026): TextureTable (colours): index 8193 is "
                "outside its capacity of 8192");

  Bytes directory = composer::ComposeCol({});
  composer::PatchU32(directory, 12, 8193);
  // The file holds all 8193 entries, so the capacity is what fails and not the file's length. Byte
  // 32788 is the end of the last entry.
  directory.resize(16 + 4 * 8193, 0);
  OpenInput sections(directory, false, "TR00.COL");
  ColFileRead sectionsRead;
  EXPECT_EQ(testing::MessageOf<RangeError>([&] { sectionsRead.From(sections); }),
            sections.path.string() +
                ", head, at byte 32788 (0x8014): ColSectionOffsets: index 8193 is outside its "
                "capacity of 8192");

  Bytes shortFile = composer::ComposeCol(ColFile{{composer::TextureSection({{5}, {6}})}});
  // Record 2 starts at byte 28 + 10 = 38 and keeps 7 of its 10 bytes. The message gives the
  // record's start, since a read that cannot be met in full does not move the position.
  shortFile.resize(shortFile.size() - 3);
  OpenInput cut(shortFile, false, "TR00.COL");
  ColFileRead cutRead;
  EXPECT_EQ(testing::MessageOf<InputOutputError>([&] { cutRead.From(cut); }),
            cut.path.string() +
                ", section 1, at byte 38 (0x26): reading texture record: need 10 bytes, 7 left");
  // The track is filled while the file is read, so a failed reading leaves the earlier records in
  // place.
  EXPECT_EQ(cutRead.Track.Textures.Record(1).TextureNumber, 5) << "the record before the cut";
}

}  // namespace
}  // namespace morvane
