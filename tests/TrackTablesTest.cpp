#include <gtest/gtest.h>

#include "composer/TrackComposer.h"
#include "model/Capacities.h"
#include "model/Errors.h"
#include "model/TextureTable.h"
#include "support/MessageOf.h"
#include "support/OpenInput.h"
#include "support/ReadColFile.h"

namespace morvane {
namespace {

using composer::ColFile;
using composer::Section;
using composer::ShapeRecord;
using testing::ColFileRead;
using testing::OpenInput;

// The section and unhandled ones after it, four in all, so that superblock 1
// starts with the .COL shapes.
ColFile FourSections(Section section) {
  return ColFile{{std::move(section), composer::OtherSection(5, 0, {}), composer::OtherSection(5, 0, {}),
                  composer::OtherSection(5, 0, {})}};
}

Section ShapesOfVertices(std::vector<std::size_t> counts) {
  std::vector<ShapeRecord> shapes(counts.size());
  for (std::size_t k = 0; k < counts.size(); ++k) shapes[k].Vertices.resize(counts[k]);
  return composer::ShapeSection(shapes, false);
}

Section ShapeOfPolygons(std::size_t count) {
  ShapeRecord shape;
  shape.Vertices.resize(4);
  shape.Polygons.assign(count, {0, {0, 1, 2, 3}});
  return composer::ShapeSection({shape}, false);
}

// Each table of a superblock and the .COL file's texture records hold
// exactly their capacity: a file that fills one is converted, a file that
// needs one record more is refused with a RangeError naming the table, the
// index, the capacity and where the record that needed it ends.
TEST(Capacities, FilesThatFillATableAreReadAndOneRecordMoreIsARangeError) {
  const struct {
    const char* table;
    Section full;
    Section beyond;
    const char* place;
  } cases[] = {
      {"VertexTable", ShapesOfVertices({4096, 4096}), ShapesOfVertices({4096, 4096, 1}),
       "at byte 49222 (0xC046)"},
      {"PolygonTable", ShapeOfPolygons(8192), ShapeOfPolygons(8193), "at byte 65616 (0x10050)"},
      {"TextureTable (colours)", composer::TextureSection(std::vector<composer::TextureRecord>(8192)),
       composer::TextureSection(std::vector<composer::TextureRecord>(8193)), "at byte 81970 (0x14032)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    OpenInput full(composer::ComposeCol(FourSections(c.full)), false, "TR00.COL");
    ColFileRead fullRead;
    EXPECT_NO_THROW(fullRead.From(full));
    const SuperblockTables& tables = fullRead.Track.FirstSuperblock;
    EXPECT_EQ(std::max({tables.Vertices.size(), tables.Polygons.size(),
                        static_cast<std::size_t>(fullRead.Track.Textures.Count)}),
              8192u);

    OpenInput beyond(composer::ComposeCol(FourSections(c.beyond)), false, "TR00.COL");
    ColFileRead beyondRead;
    try {
      beyondRead.From(beyond);
      ADD_FAILURE() << "no RangeError";
    } catch (const RangeError& error) {
      EXPECT_EQ(std::string(error.what()), beyond.path.string() + ", section 1, " + c.place + ": " +
                                               c.table + ": index 8193 is outside its capacity of 8192");
      // The same place as data, for the front ends.
      ASSERT_NE(error.Place(), nullptr);
      EXPECT_EQ(error.Place()->File, beyond.path.string());
      EXPECT_EQ(error.Place()->Part, "section 1");
    }
  }
}

TEST(Capacities, DirectoryHoldsAtMost8192Sections) {
  for (const uint32_t count : {8192u, 8193u}) {
    SCOPED_TRACE(count);
    composer::Bytes bytes = composer::ComposeCol({});
    composer::PatchU32(bytes, 12, count);
    bytes.resize(16 + 4 * count, 0);
    // Empty sections of an unhandled type, one after the other.
    for (uint32_t s = 0; s < count; ++s) composer::PatchU32(bytes, 16 + 4 * s, 4 * count + 8 * s);
    bytes.resize(bytes.size() + 8 * static_cast<std::size_t>(count), 0);
    OpenInput h(bytes, false, "TR00.COL");
    ColFileRead col;
    if (count == 8192) {
      EXPECT_NO_THROW(col.From(h));
      EXPECT_EQ(col.Document.Sections.size(), 8192u);
      EXPECT_EQ(h.reader.BytesLeft(), 0);
    } else {
      EXPECT_EQ(testing::MessageOf<RangeError>([&] { col.From(h); }),
                h.path.string() +
                    ", head, at byte 32788 (0x8014): ColSectionOffsets: index 8193 is outside its "
                    "capacity of 8192");
      EXPECT_EQ(col.Document.Directory.size(), 8192u) << "the entries read before the error";
    }
  }
}

TEST(TextureTable, LaterFillsOverwriteAndUnfilledRecordsAreZero) {
  TextureTable textures;
  for (int32_t record = 1; record <= 3; ++record) textures.Fill(record, {record * 10, 3, {1, 2, 3}});
  textures.Fill(1, {99, 68, {4, 5, 6}});
  textures.Fill(6, {60, 0, {}});
  const auto number = [&textures](int32_t record) { return textures.Record(record).TextureNumber; };
  EXPECT_EQ((std::array{number(1), number(2), number(3), number(4), number(5), number(6)}),
            (std::array{99, 20, 30, 0, 0, 60}));
  EXPECT_EQ(textures.Record(1).Flags, 68);
  EXPECT_EQ(textures.Record(1).Rgb.Blue, 6);
  EXPECT_EQ(textures.Record(2).Rgb.Green, 2);
  for (const int32_t record : {0, -1, 7, 65536}) {
    SCOPED_TRACE(record);
    const TextureEntry& entry = textures.Record(record);
    EXPECT_EQ((std::array{entry.TextureNumber, static_cast<int32_t>(entry.Flags), entry.Rgb.Red,
                          entry.Rgb.Green, entry.Rgb.Blue}),
              (std::array{0, 0, 0, 0, 0}));
  }
}

// A later texture table of the .COL file overwrites the records from 1 on
// and keeps the records beyond it; the count is the last table's.
TEST(TextureTable, LaterTableOfTheColFileKeepsTheRecordsBeyondIt) {
  OpenInput h(composer::ComposeCol(ColFile{{composer::TextureSection({{1, 5}, {2, 9}, {3, 16}}),
                                            composer::TextureSection({{7, 20}, {8}}),
                                            composer::TextureSection({{11}})}}),
              false, "TR00.COL");
  ColFileRead col;
  col.From(h);
  const TextureTable& textures = col.Track.Textures;
  EXPECT_EQ(textures.Count, 1);
  EXPECT_EQ((std::array{textures.Record(1).TextureNumber, textures.Record(2).TextureNumber,
                        textures.Record(3).TextureNumber, textures.Record(4).TextureNumber}),
            (std::array{11, 8, 3, 0}));
  EXPECT_EQ((std::array{textures.Record(1).Flags, textures.Record(2).Flags, textures.Record(3).Flags}),
            (std::array<uint8_t, 3>{0, 0, 16}));
}

}  // namespace
}  // namespace morvane
