#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Errors.h"
#include "model/EnterPolygon.h"

namespace morvane {
namespace {

using Corners = std::array<TexCoord, 4>;
using Bytes = std::vector<uint8_t>;

constexpr Corners kDefault = {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
constexpr Corners kTurn1 = {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}};
constexpr Corners kTurn2 = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr Corners kTurn3 = {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
constexpr Corners kMirrorU = {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
constexpr Corners kMirrorV = {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}};
constexpr Corners kSwap = {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}};
constexpr Corners kAntiSwap = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

// Need for Speed II record (8 bytes) or PlayStation record (6 bytes).
Bytes Record(uint16_t texture, std::array<uint8_t, 4> corners, bool isNfs3) {
  Bytes record(isNfs3 ? 6 : 8, 0xEE);
  record[0] = static_cast<uint8_t>(texture);
  record[1] = static_cast<uint8_t>(texture >> 8);
  std::copy(corners.begin(), corners.end(), record.end() - 4);
  return record;
}

std::unique_ptr<TrackModel> FreshSuperblock() {
  auto model = std::make_unique<TrackModel>();
  ResetSuperblockTables(*model, 1);
  return model;
}

TEST(EnterPolygon, TexCoordsByFlagsUnderEachRuleSet) {
  struct Row {
    int32_t flags;
    Corners full, trailing, col;
  };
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
    SCOPED_TRACE(row.flags);
    const std::pair<TexCoordRules, Corners> expectations[] = {
        {TexCoordRules::Full, row.full},
        {TexCoordRules::Trailing, row.trailing},
        {TexCoordRules::Col, row.col}};
    for (const auto& [rules, expected] : expectations) {
      auto model = FreshSuperblock();
      model->TextureFlags[8] = row.flags;
      EnterPolygon(*model, Record(7, {0, 1, 2, 3}, false), 0, rules);
      EXPECT_EQ(model->PolygonTable[1].CornerUV, expected) << static_cast<int>(rules);
    }
  }
}

TEST(EnterPolygon, CornersTextureAndSameCornerFlags) {
  for (bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3);
    auto model = FreshSuperblock();
    EnterPolygon(*model, Record(0, {5, 6, 7, 7}, isNfs3), 100, TexCoordRules::Full);
    const Polygon& polygon = model->PolygonTable[1];
    EXPECT_EQ(polygon.Corners, (std::array<int32_t, 4>{106, 107, 108, 108}));
    EXPECT_EQ(polygon.Texture, 1) << "texture index 0 names record 1";
    EXPECT_EQ(polygon.SameCorner, (std::array<int32_t, 6>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(model->NextPolygon, 2);
  }
}

TEST(EnterPolygon, FlagsFollowEqualCornersExceptForTrailingRecords) {
  auto model = FreshSuperblock();
  EnterPolygon(*model, Record(0, {4, 4, 4, 9}, false), 0, TexCoordRules::Col);
  EnterPolygon(*model, Record(0, {4, 4, 4, 9}, false), 0, TexCoordRules::Trailing);
  EXPECT_EQ(model->PolygonTable[1].SameCorner, (std::array<int32_t, 6>{1, 1, 0, 1, 0, 0}));
  EXPECT_EQ(model->PolygonTable[2].SameCorner, (std::array<int32_t, 6>{}));

  // The next superblock's reset clears what was entered.
  ResetSuperblockTables(*model, 2);
  EXPECT_EQ(model->PolygonTable[1].SameCorner, (std::array<int32_t, 6>{}));
  EXPECT_EQ(model->PolygonTable[1].Texture, 0);
  EXPECT_EQ(model->SbTextureList[1], 0);
}

TEST(EnterPolygon, SuperblockListsEachTextureOnceInFirstUseOrder) {
  auto model = FreshSuperblock();
  for (uint16_t texture : {11, 4, 11, 8, 4, 65535}) {
    EnterPolygon(*model, Record(texture, {0, 1, 2, 3}, true), 0, TexCoordRules::Full);
  }
  StorePolygonCounts(*model, 1);
  EXPECT_EQ(model->SbPolygonCount[1], 6);
  EXPECT_EQ(model->SbTextureCount[1], 4);
  EXPECT_EQ(model->SbTextureList[1], 12);
  EXPECT_EQ(model->SbTextureList[2], 5);
  EXPECT_EQ(model->SbTextureList[3], 9);
  EXPECT_EQ(model->SbTextureList[4], 65536);

  // The next superblock lists the same textures anew, at their first use there.
  ResetSuperblockTables(*model, 2);
  EnterPolygon(*model, Record(8, {0, 1, 2, 3}, true), 0, TexCoordRules::Full);
  EnterPolygon(*model, Record(11, {0, 1, 2, 3}, true), 0, TexCoordRules::Full);
  StorePolygonCounts(*model, 2);
  EXPECT_EQ(model->SbTextureCount[2], 2);
  EXPECT_EQ(model->SbTextureList[1], 9);
  EXPECT_EQ(model->SbTextureList[2], 12);
}

TEST(EnterPolygon, PolygonBeyondTheCapacityIsARangeError) {
  auto model = FreshSuperblock();
  const Bytes record = Record(0, {0, 1, 2, 3}, true);
  for (int32_t q = 1; q <= kMaxSbPolygons; ++q) EnterPolygon(*model, record, 0, TexCoordRules::Full);
  EXPECT_THROW(EnterPolygon(*model, record, 0, TexCoordRules::Full), RangeError);

  auto unstarted = std::make_unique<TrackModel>();  // NextPolygon still 0
  EXPECT_THROW(EnterPolygon(*unstarted, record, 0, TexCoordRules::Full), RangeError);
}

}  // namespace
}  // namespace morvane
