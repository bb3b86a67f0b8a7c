#include <gtest/gtest.h>

#include <vector>

#include "model/Capacities.h"
#include "model/EnterPolygon.h"
#include "model/Errors.h"
#include "support/MessageOf.h"

namespace morvane {
namespace {

using Corners = std::array<TexCoord, 4>;
using Bytes = std::vector<uint8_t>;

// One coordinate pair for each corner, in corner order. The turns shift this sequence, so kTurn1
// gives corner 1 the pair that corner 4 has here. kMirrorU flips the first number of each pair,
// kMirrorV the second, kSwap exchanges the two, and kAntiSwap exchanges and flips both.
constexpr Corners kDefault = {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
constexpr Corners kTurn1 = {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}};
constexpr Corners kTurn2 = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr Corners kTurn3 = {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
constexpr Corners kMirrorU = {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
constexpr Corners kMirrorV = {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}};
constexpr Corners kSwap = {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}};
constexpr Corners kAntiSwap = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

const std::string kName = "TR00.TRK";
const std::string kContext = "superblock 1, block 2";

// Need for Speed II record (8 bytes) or PlayStation record (6 bytes), decoded
// as the readers decode it.
PolygonRecord Record(uint16_t texture, std::array<uint8_t, 4> corners, bool isNfs3) {
  // The texture index takes the first two bytes, low byte first, and the corners the last four. An
  // 8-byte record has two bytes between them that keep the filler 0xEE, so a decoder reading from
  // the wrong place would yield odd values.
  Bytes record(isNfs3 ? 6 : 8, 0xEE);
  record[0] = static_cast<uint8_t>(texture);
  record[1] = static_cast<uint8_t>(texture >> 8);
  std::copy(corners.begin(), corners.end(), record.end() - 4);
  return DecodePolygonRecord(record);
}

void Enter(SuperblockTables& tables, const PolygonRecord& record, int32_t base, TexCoordRules rules,
           const TextureTable& textures = {}, int64_t at = 100) {
  EnterPolygon(tables, record, base, rules, textures, {kName, kContext, at}, {});
}

TEST(EnterPolygon, TexCoordsByFlagsUnderEachRuleSet) {
  struct Row {
    uint8_t flags;
    Corners full, trailing, col;
  };
  // The rule sets differ in which flags they heed: 3 turns the picture except under Col, and 68
  // mirrors it except under Trailing. A value without a meaning, such as 255, falls back to
  // kDefault.
  const Row rows[] = {
      {0, kDefault, kDefault, kDefault},     {1, kDefault, kDefault, kDefault},
      {9, kTurn1, kTurn1, kTurn1},           {5, kTurn2, kTurn2, kTurn2},
      {3, kTurn3, kTurn3, kDefault},         {16, kMirrorU, kMirrorU, kMirrorU},
      {68, kMirrorU, kDefault, kMirrorU},    {20, kMirrorV, kMirrorV, kMirrorV},
      {64, kMirrorV, kDefault, kMirrorV},    {72, kSwap, kDefault, kSwap},
      {18, kSwap, kDefault, kSwap},          {24, kAntiSwap, kDefault, kAntiSwap},
      {66, kAntiSwap, kDefault, kAntiSwap},  {255, kDefault, kDefault, kDefault},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.flags));
    const std::pair<TexCoordRules, Corners> expectations[] = {
        {TexCoordRules::Full, row.full},
        {TexCoordRules::Trailing, row.trailing},
        {TexCoordRules::Col, row.col}};
    for (const auto& [rules, expected] : expectations) {
      TextureTable textures;
      // Texture index 7 names record 8, as records count from 1, so the flags go into record 8.
      textures.Fill(8, {0, row.flags, {}});
      SuperblockTables tables;
      Enter(tables, Record(7, {0, 1, 2, 3}, false), 0, rules, textures);
      EXPECT_EQ(tables.Polygons.at(0).CornerUV, expected) << static_cast<int>(rules);
      EXPECT_EQ(CornerTexCoords(row.flags, rules), expected) << static_cast<int>(rules);
    }
  }
}

TEST(EnterPolygon, CornersTextureAndSameCornerFlags) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    SuperblockTables tables;
    Enter(tables, Record(0, {5, 6, 7, 7}, isNfs3), 100, TexCoordRules::Full);
    ASSERT_EQ(tables.Polygons.size(), 1u);
    const Polygon& polygon = tables.Polygons[0];
    // Stored corners are base + corner + 1, so 5 with base 100 becomes 106.
    EXPECT_EQ(polygon.Corners, (std::array<int32_t, 4>{106, 107, 108, 108}));
    EXPECT_EQ(polygon.Texture, 1) << "texture index 0 names record 1";
    // The six flags stand for the corner pairs 1-2, 1-3, 1-4, 2-3, 2-4 and 3-4. Here only corners
    // 3 and 4 are equal, which sets the last one.
    EXPECT_EQ(polygon.SameCorner, (std::array<int32_t, 6>{0, 0, 0, 0, 0, 1}));
  }
}

TEST(EnterPolygon, FlagsFollowEqualCornersExceptForTrailingRecords) {
  SuperblockTables tables;
  Enter(tables, Record(0, {4, 4, 4, 9}, false), 0, TexCoordRules::Col);
  Enter(tables, Record(0, {4, 4, 4, 9}, false), 0, TexCoordRules::Trailing);
  Enter(tables, Record(0, {4, 4, 4, 9}, false), 0, TexCoordRules::Full);
  ASSERT_EQ(tables.Polygons.size(), 3u);
  EXPECT_EQ(tables.Polygons[0].SameCorner, (std::array<int32_t, 6>{1, 1, 0, 1, 0, 0}));
  EXPECT_EQ(tables.Polygons[1].SameCorner, (std::array<int32_t, 6>{}));
  EXPECT_EQ(tables.Polygons[2].SameCorner, (std::array<int32_t, 6>{1, 1, 0, 1, 0, 0}));
}

TEST(EnterPolygon, SuperblockListsEachTextureOnceInFirstUseOrder) {
  SuperblockTables tables;
  for (uint16_t texture : {11, 4, 11, 8, 4, 65535}) {
    Enter(tables, Record(texture, {0, 1, 2, 3}, true), 0, TexCoordRules::Full);
  }
  ASSERT_EQ(tables.Polygons.size(), 6u);
  // The list holds record numbers, each texture index plus 1: 11 becomes 12, and 65535 becomes
  // 65536, which no longer fits in 16 bits.
  EXPECT_EQ(tables.TextureList, (std::vector<int32_t>{12, 5, 9, 65536}));
  std::vector<int32_t> surfaces;
  for (const Polygon& polygon : tables.Polygons) surfaces.push_back(polygon.Surface);
  EXPECT_EQ(surfaces, (std::vector<int32_t>{0, 1, 0, 2, 1, 3}));
  // ListedAt counts positions from 1 while Surface counts from 0: record 65536 is listed at 4, and
  // its polygon has surface 3.
  EXPECT_EQ(tables.ListedAt.at(65536), 4) << "the last record a texture index can name";

  // The next superblock lists the same textures anew, at their first use there.
  SuperblockTables next;
  Enter(next, Record(8, {0, 1, 2, 3}, true), 0, TexCoordRules::Full);
  Enter(next, Record(11, {0, 1, 2, 3}, true), 0, TexCoordRules::Full);
  EXPECT_EQ(next.TextureList, (std::vector<int32_t>{9, 12}));
  EXPECT_EQ((std::array{next.Polygons[0].Surface, next.Polygons[1].Surface}), (std::array{0, 1}));
}

TEST(EnterPolygon, PolygonBeyondTheCapacityIsARangeError) {
  SuperblockTables tables;
  const PolygonRecord record = Record(0, {0, 1, 2, 3}, true);
  for (int32_t q = 1; q <= kMaxSbPolygons; ++q) Enter(tables, record, 0, TexCoordRules::Full);
  EXPECT_EQ(testing::MessageOf<RangeError>([&] { Enter(tables, record, 0, TexCoordRules::Full); }),
            "TR00.TRK, superblock 1, block 2, at byte 100 (0x64): PolygonTable: index 8193 is "
            "outside its capacity of 8192");
  // The refused polygon leaves the table as it was.
  EXPECT_EQ(tables.Polygons.size(), static_cast<std::size_t>(kMaxSbPolygons));
}

// The texture list holds as many textures as the superblock holds polygons;
// a list already full refuses a texture that is not on it and still takes
// one that is.
TEST(EnterPolygon, TextureBeyondTheListsCapacityIsARangeError) {
  SuperblockTables tables;
  Enter(tables, Record(0, {0, 1, 2, 3}, false), 0, TexCoordRules::Full);
  // Entries are pushed directly because entering 8192 polygons would fill the polygon table first
  // and raise its error instead. Record 1 is already listed by the call above, so the list ends
  // with exactly 8192 entries.
  for (int32_t record = 2; record <= kMaxSbTextures; ++record) tables.TextureList.push_back(record);
  Enter(tables, Record(0, {0, 1, 2, 3}, false), 0, TexCoordRules::Full);
  EXPECT_EQ(tables.Polygons.back().Surface, 0);
  // Index 9000 names record 9001, which is past the 8192 listed and so would need a new entry.
  EXPECT_EQ(testing::MessageOf<RangeError>(
                [&] { Enter(tables, Record(9000, {0, 1, 2, 3}, false), 0, TexCoordRules::Full, {}, 300); }),
            "TR00.TRK, superblock 1, block 2, at byte 300 (0x12C): SbTextureList: index 8193 is "
            "outside its capacity of 8192");
}

}  // namespace
}  // namespace morvane
