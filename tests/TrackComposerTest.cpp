/*
 * Checks the bytes that the track and .COL composers write, mainly the fields at the head of each
 * file, and the little-endian helpers. Files are composed in memory and read back by small helpers
 * that take fixed offsets, so the sizes stated in a .TRK head are compared with sizes measured
 * from the file's own directories. Sample, generated and empty inputs run through the same checks.
 * The last composer test replaces the heads with given bytes and expects the rest of the track to
 * stay the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "composer/TrackComposer.h"
#include "model/LittleEndian.h"

namespace morvane {
namespace {

using composer::Bytes;

// Each byte is widened before its shift, since a plain uint8_t would become a signed int and a
// high byte of 0x80 or more would reach the sign bit. Reading past the end throws, through at().
uint32_t U32At(const Bytes& bytes, std::size_t at) {
  return static_cast<uint32_t>(bytes.at(at)) | static_cast<uint32_t>(bytes.at(at + 1)) << 8 |
         static_cast<uint32_t>(bytes.at(at + 2)) << 16 |
         static_cast<uint32_t>(bytes.at(at + 3)) << 24;
}

// Unlike U32At this does not check the range: at + 4 must not exceed the size.
std::string TagAt(const Bytes& bytes, std::size_t at) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

// The largest superblock and block of a composed .TRK file, measured from its
// directories: each part ends where the next begins, the last at the end.
struct PartSizes {
  uint32_t LargestSuperblock = 0;
  uint32_t LargestBlock = 0;
};

PartSizes MeasureParts(const Bytes& trk) {
  PartSizes sizes;
  const uint32_t superblockCount = U32At(trk, 24);
  std::vector<uint32_t> superblockStarts;
  for (uint32_t s = 0; s < superblockCount; ++s) superblockStarts.push_back(U32At(trk, 32 + 4 * s));
  // The file's end closes the list, so that the last superblock can also look up s + 1.
  superblockStarts.push_back(static_cast<uint32_t>(trk.size()));
  for (uint32_t s = 0; s < superblockCount; ++s) {
    const uint32_t start = superblockStarts[s];
    const uint32_t end = superblockStarts[s + 1];
    sizes.LargestSuperblock = std::max(sizes.LargestSuperblock, end - start);
    const uint32_t blockCount = U32At(trk, start + 4);
    for (uint32_t b = 0; b < blockCount; ++b) {
      // Block offsets count from the superblock's start and their table begins at start + 12, so
      // start + 16 + 4 * b is the entry of block b + 1. Offsets 20 and 120 make the first block
      // 100 bytes long.
      const uint32_t blockEnd = b + 1 < blockCount ? start + U32At(trk, start + 16 + 4 * b) : end;
      sizes.LargestBlock =
          std::max(sizes.LargestBlock, blockEnd - start - U32At(trk, start + 12 + 4 * b));
    }
  }
  return sizes;
}

composer::Block BlockWithNeighbourLists(uint32_t serial, std::vector<uint16_t> recordCounts) {
  composer::Block block;
  block.Serial = serial;
  block.OwnRefVertices = {{256, 0, 0}};
  block.PolyGroup3 = {{0, {0, 0, 0, 0}}};
  // An odd count gets two more bytes, which keeps the data a multiple of four: 3 records take 8
  // bytes, 2 take 4.
  for (uint16_t count : recordCounts) {
    block.ExtraSections.push_back(composer::OtherSection(composer::kNeighbourSection, count,
                                                         Bytes(2u * count + 2u * (count % 2))));
  }
  // A decoy: these 9 records must stay out of the neighbour total.
  block.ExtraSections.push_back(composer::OtherSection(composer::kType11Section, 9, Bytes(20 * 9)));
  return block;
}

TEST(TrackComposer, TrkHeadCarriesTheVersionAndTheLargestParts) {
  // The blocks' lists sum to 5, 0 and 4. The head must hold 5, the largest sum of one block, not
  // 4, the longest single list, nor 9, the sum over the track.
  composer::Track neighbours = composer::OneSuperblockTrack(
      false, {BlockWithNeighbourLists(0, {3, 2}), BlockWithNeighbourLists(1, {}),
              BlockWithNeighbourLists(2, {4})});
  const struct {
    std::string name;
    composer::Track track;
    uint32_t neighbourTotal;
  } cases[] = {
      {"Need for Speed II sample", composer::SampleTrack(false), 0},
      {"PlayStation sample", composer::SampleTrack(true), 0},
      {"generated",
       composer::GeneratedTrack(true, {.Superblocks = 3,
                                       .BlocksPerSuperblock = 5,
                                       .VerticesPerBlock = 20,
                                       .PolygonsPerBlock = 9,
                                       .ShapesAndObjects = true}),
       0},
      {"neighbour lists summed per block", neighbours, 5},
      {"no superblocks", composer::Track{}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes trk = composer::ComposeTrk(c.track);
    const PartSizes sizes = MeasureParts(trk);
    EXPECT_EQ(TagAt(trk, 0), "TRAC");
    EXPECT_EQ(U32At(trk, 4), 22u);
    EXPECT_EQ(U32At(trk, 8), sizes.LargestSuperblock);
    EXPECT_EQ(U32At(trk, 12), sizes.LargestBlock);
    EXPECT_EQ(U32At(trk, 16), c.neighbourTotal);
    // Unsigned: a field smaller than the neighbour total would wrap to a huge number and fail the
    // upper bound.
    const uint32_t aboveNeighbours = U32At(trk, 20) - U32At(trk, 16);
    EXPECT_GE(aboveNeighbours, 19800u);
    EXPECT_LE(aboveNeighbours, 38800u);
  }
}

TEST(TrackComposer, ColHeadCarriesTheVersionAndTheFileSize) {
  const struct {
    std::string name;
    composer::ColFile col;
  } cases[] = {
      {"Need for Speed II sample", composer::SampleCol(false)},
      {"PlayStation sample", composer::SampleCol(true)},
      {"generated", composer::GeneratedCol(false)},
      {"no sections", composer::ColFile{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes col = composer::ComposeCol(c.col);
    EXPECT_EQ(TagAt(col, 0), "COLL");
    EXPECT_EQ(U32At(col, 4), 11u);
    EXPECT_EQ(U32At(col, 8), col.size());
    EXPECT_EQ(U32At(col, 12), c.col.Sections.size());
  }
}

TEST(TrackComposer, GivenHeadsAreWrittenAsTheyAre) {
  composer::Track track = composer::SampleTrack(false);
  // Composed before a head is set, as the reference for everything from byte 24 on.
  const Bytes games = composer::ComposeTrk(track);
  track.Head.emplace();
  track.Head->fill(0xEE);
  const Bytes odd = composer::ComposeTrk(track);
  EXPECT_EQ(Bytes(odd.begin(), odd.begin() + 24), Bytes(24, 0xEE));
  EXPECT_EQ(Bytes(odd.begin() + 24, odd.end()), Bytes(games.begin() + 24, games.end()));

  composer::ColFile col = composer::SampleCol(true);
  col.Head = std::array<uint8_t, 12>{'X', 'Y', 'Z', 'W', 1, 2, 3, 4, 5, 6, 7, 8};
  const Bytes colBytes = composer::ComposeCol(col);
  EXPECT_EQ(Bytes(colBytes.begin(), colBytes.begin() + 12),
            Bytes(col.Head->begin(), col.Head->end()));
  // The section count follows the 12 given bytes and is still composed from the sections.
  EXPECT_EQ(U32At(colBytes, 12), col.Sections.size());
}

TEST(LittleEndian, FieldsAreStoredLeastSignificantByteFirst) {
  const struct {
    uint32_t value;
    std::size_t count;
    Bytes expected;
  } cases[] = {
      {0x12345678, 4, {0x78, 0x56, 0x34, 0x12}},
      {0x00ABCDEF, 3, {0xEF, 0xCD, 0xAB}},
      {0xFFFF8001, 2, {0x01, 0x80}},  // the high bytes do not fit and are left out
      {0x000000FF, 1, {0xFF}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    Bytes appended{0x55};
    AppendLittleEndian(appended, c.value, c.count);
    EXPECT_EQ(appended.front(), 0x55) << "the bytes before are kept";
    EXPECT_EQ(Bytes(appended.begin() + 1, appended.end()), c.expected);

    // One guard byte on each side of the field; the span's length alone tells StoreLittleEndian
    // how many bytes to write.
    Bytes stored(c.count + 2, 0xAA);
    StoreLittleEndian(std::span(stored).subspan(1, c.count), c.value);
    EXPECT_EQ(Bytes(stored.begin() + 1, stored.end() - 1), c.expected);
    EXPECT_EQ(stored.front(), 0xAA);
    EXPECT_EQ(stored.back(), 0xAA) << "no byte past the field is touched";
  }
  Bytes signedField;
  // Negative values are stored in two's complement, so -2 is 0xFFFFFFFE, lowest byte first.
  AppendS32(signedField, -2);
  EXPECT_EQ(signedField, (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
}

}  // namespace
}  // namespace morvane
