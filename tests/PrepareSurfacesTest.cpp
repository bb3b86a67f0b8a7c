/*
 * Checks that PrepareSurfaces turns the texture record numbers held by one superblock's polygons
 * into 1-based surface numbers, and fills the label, colour and triangle tables to match. The
 * tests set up a TrackModel through LwoFixture, or through EnterPolygon for the full list, and
 * then read the same model back, since the results are written in place. A polygon's Texture and
 * an SbTextureList entry therefore mean a texture record before the call, and a surface number and
 * a label after it.
 */
#include <gtest/gtest.h>

#include "lwo/PrepareSurfaces.h"
#include "model/Errors.h"
#include "support/LwoFixture.h"
#include "trk/EnterPolygon.h"

namespace morvane {
namespace {

using testing::LwoFixture;

TEST(PrepareSurfaces, NumbersSurfacesInFirstUseOrderWithTheirOwnLabelAndColour) {
  LwoFixture f;
  f.AddPoints(4);
  f.SetTexture(12, 120, {10, 20, 30});
  f.SetTexture(5, 50, {40, 50, 60});
  f.SetTexture(9, 90, {70, 80, 90});
  for (int32_t record : {12, 5, 12, 9}) f.AddPolygon({1, 2, 3, 4}, record);

  TrackModel& model = f.Model();
  PrepareSurfaces(model, 1);

  EXPECT_EQ(model.SbTextureCount[1], 3);
  // Records 12, 5, 12, 9 give surfaces 1, 2, 1, 3: the third polygon finds record 12 already
  // listed and shares its surface.
  const int32_t expectedSurfaces[] = {1, 2, 1, 3};
  for (int32_t q = 1; q <= 4; ++q) EXPECT_EQ(model.PolygonTable[q].Texture, expectedSurfaces[q - 1]);
  const int32_t expectedLabels[] = {120, 50, 90};
  const Colour expectedColours[] = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
  for (int32_t j = 1; j <= 3; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(model.SbTextureList[j], expectedLabels[j - 1]);
    EXPECT_EQ(model.SurfaceColour[j].Red, expectedColours[j - 1].Red);
    EXPECT_EQ(model.SurfaceColour[j].Green, expectedColours[j - 1].Green);
    EXPECT_EQ(model.SurfaceColour[j].Blue, expectedColours[j - 1].Blue);
  }
  EXPECT_EQ(model.TriangleCount, 0);
}

TEST(PrepareSurfaces, EqualLabelsStayTwoSurfacesAndRecordsBeyondTheColourTableAreBlack) {
  LwoFixture f;
  f.AddPoints(4);
  f.SetTexture(3, 77, {1, 2, 3});
  f.SetTexture(9000, 77);
  f.Model().SurfaceColour[2] = {99, 99, 99};  // stale from an earlier superblock
  f.AddPolygon({1, 2, 3, 4}, 3);
  f.AddPolygon({1, 2, 3, 4}, 9000);

  TrackModel& model = f.Model();
  PrepareSurfaces(model, 1);

  EXPECT_EQ(model.SbTextureList[1], 77);
  EXPECT_EQ(model.SbTextureList[2], 77);
  EXPECT_EQ(model.PolygonTable[2].Texture, 2);
  EXPECT_EQ(model.SurfaceColour[1].Blue, 3);
  EXPECT_EQ(model.SurfaceColour[2].Red, 0);
  EXPECT_EQ(model.SurfaceColour[2].Green, 0);
  EXPECT_EQ(model.SurfaceColour[2].Blue, 0);
}

TEST(PrepareSurfaces, CountsEachPolygonWithEqualCornersOnce) {
  LwoFixture f;
  f.AddPoints(8);
  f.AddPolygon({5, 6, 7, 8}, 1);  // quad
  f.AddPolygon({5, 5, 7, 7}, 1);  // pairs 1-2 and 3-4
  f.AddPolygon({5, 6, 6, 8}, 1);
  f.AddPolygon({5, 5, 5, 5}, 1);  // all six pairs
  // Three of the four polygons have equal corners. Counting equal pairs instead of polygons would
  // give 2 + 1 + 6 = 9.
  PrepareSurfaces(f.Model(), 1);
  EXPECT_EQ(f.Model().TriangleCount, 3);
}

TEST(PrepareSurfaces, EmptySuperblockChangesNothing) {
  LwoFixture f;
  // A count left from before is restarted even without polygons, so 5 becomes 0, while the colour
  // in slot 1 survives because no surface is written over it.
  f.Model().TriangleCount = 5;
  f.Model().SurfaceColour[1] = {1, 2, 3};
  PrepareSurfaces(f.Model(), 1);
  EXPECT_EQ(f.Model().TriangleCount, 0);
  EXPECT_EQ(f.Model().SbTextureList[1], 0);
  EXPECT_EQ(f.Model().SurfaceColour[1].Green, 2);
}

// 8192 distinct textures through EnterPolygon, after an earlier superblock
// left other slots behind: every polygon finds its own list position.
TEST(PrepareSurfaces, FullTextureListAfterAnEarlierSuperblock) {
  LwoFixture f;
  TrackModel& model = f.Model();
  auto enter = [&](int32_t textureIndex) {
    // The texture index goes in low byte first: 7919 (0x1EEF) becomes EF 1E.
    const uint8_t record[8] = {static_cast<uint8_t>(textureIndex),
                               static_cast<uint8_t>(textureIndex >> 8), 0, 0, 0, 1, 2, 3};
    EnterPolygon(model, record, 0, TexCoordRules::Full);
  };
  for (int32_t t = 0; t < 100; ++t) enter(t * 3);
  StorePolygonCounts(model, 1);
  PrepareSurfaces(model, 1);

  ResetSuperblockTables(model, 2);
  f.Sb = 2;
  for (int32_t q = 0; q < kMaxSbPolygons; ++q) {
    // 7919 is odd and so shares no factor with 8192, which makes the indices visit each slot once
    // in a scattered order: 0, 7919, 7646 and so on.
    const int32_t textureIndex = (q * 7919) % kMaxSbTextures;  // a permutation of 0..8191
    // The label equals the index, so the label check at the end also shows which record landed at
    // each list position.
    model.TextureNumber[textureIndex + 1] = textureIndex;
    enter(textureIndex);
  }
  StorePolygonCounts(model, 2);
  PrepareSurfaces(model, 2);

  ASSERT_EQ(model.SbTextureCount[2], kMaxSbTextures);
  for (int32_t q = 1; q <= kMaxSbPolygons; ++q) {
    ASSERT_EQ(model.PolygonTable[q].Texture, q) << q;
    ASSERT_EQ(model.SbTextureList[q], ((q - 1) * 7919) % kMaxSbTextures) << q;
  }
}

TEST(PrepareSurfaces, PolygonWhoseTextureIsNotListedIsARangeError) {
  LwoFixture f;
  f.AddPoints(4);
  f.AddPolygon({1, 2, 3, 4}, 4);
  // The fixture listed record 4 for this polygon; changing the polygon to 6 afterwards leaves a
  // record that the superblock's list does not hold.
  f.Model().PolygonTable[1].Texture = 6;
  EXPECT_THROW(PrepareSurfaces(f.Model(), 1), RangeError);
}

}  // namespace
}  // namespace morvane
