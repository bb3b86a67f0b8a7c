/*
 * Checks the tables of TrackModel at their limits, the text and place carried by a RangeError, and
 * what ResetSuperblockTables clears. Tables are addressed from 1, so index 0 is refused and the
 * capacity itself is a valid index. A refused access throws and names the table; when the model's
 * Input points to a reader, the error also gives the file, context and byte position. Each test
 * builds its own model on the heap, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "model/TrackModel.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

TEST(TrackModel, TablesAcceptExactlyOneToCapacity) {
  auto model = std::make_unique<TrackModel>();
  model->VertexTable[1].X = 1.5;
  model->VertexTable[kMaxSbVertices].Z = -2.0;
  EXPECT_EQ(model->VertexTable[1].X, 1.5);
  EXPECT_EQ(model->VertexTable[kMaxSbVertices].Z, -2.0);

  // Just below the range, negative, and just above it. No Input is set here, so the expected
  // message begins with the table's name and carries no file position.
  for (int32_t index : {0, -1, kMaxSbVertices + 1}) {
    try {
      model->VertexTable[index];
      FAIL() << "index " << index << " accepted";
    } catch (const RangeError& error) {
      EXPECT_EQ(std::string(error.what()),
                "VertexTable: index " + std::to_string(index) + " is outside its capacity of 8192");
    }
  }
  EXPECT_THROW(model->PolygonTable[kMaxSbPolygons + 1], RangeError);
  EXPECT_THROW(model->SuperblockHeaders[kMaxSuperblocks + 1], RangeError);
  EXPECT_THROW(model->SectionOffsets[kMaxExtraSections + 1], RangeError);
  EXPECT_NO_THROW(model->TextureFlags[kTextureIndexCapacity]);
  EXPECT_THROW(model->TextureColour[kTextureColourCapacity + 1], RangeError);
}

TEST(TrackModel, SuperblockHeaderHoldsElevenWords) {
  auto model = std::make_unique<TrackModel>();
  // The superblock comes first and the word second, both counted from 1. The pair 250, 11 is
  // accepted, while one step further in either argument throws.
  SuperblockWord(*model, 250, 11) = 7;
  EXPECT_EQ(SuperblockWord(*model, 250, 11), 7);
  EXPECT_THROW(SuperblockWord(*model, 1, 12), RangeError);
  EXPECT_THROW(SuperblockWord(*model, 251, 1), RangeError);
}

TEST(TrackModel, RangeErrorNamesThePositionInTheFileBeingRead) {
  testing::TempDir dir;
  composer::WriteFile(dir / "TR00.TRK", composer::Bytes(100, 0));
  ForwardReader reader(dir / "TR00.TRK");
  reader.SetContext("superblock 2, block 3");
  // Reading 40 of the 100 bytes leaves the reader at byte 40, the position the error must report,
  // in the text also as 0x28.
  reader.Read(40, "head");

  auto model = std::make_unique<TrackModel>();
  model->Input = &reader;
  try {
    model->PolygonTable[8193];
    FAIL() << "index 8193 accepted";
  } catch (const RangeError& error) {
    EXPECT_EQ(std::string(error.what()),
              (dir / "TR00.TRK").string() +
                  ", superblock 2, block 3, at byte 40 (0x28): PolygonTable: index 8193 is "
                  "outside its capacity of 8192");
    ASSERT_NE(error.Place(), nullptr);
    EXPECT_EQ(error.Place()->File, (dir / "TR00.TRK").string());
    EXPECT_EQ(error.Place()->Offset, 40);
  }
}

TEST(TrackModel, ResetClearsCountsTexturesAndFlagsButNotCornersOrCoordinates) {
  auto model = std::make_unique<TrackModel>();
  // The first and last entries, so that a reset which starts late or stops one short is noticed.
  for (int32_t q : {1, 8192}) {
    Polygon& polygon = model->PolygonTable[q];
    polygon.Corners = {5, 6, 7, 7};
    polygon.Texture = 9;
    polygon.CornerUV = {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
    polygon.SameCorner = {0, 0, 0, 0, 0, 1};
  }
  model->SbTextureList[1] = 9;
  model->SbTextureList[8192] = 4;
  model->PolygonsFilled = kMaxSbPolygons;  // as if every entry had been filled
  model->TextureSlotsFilled = kMaxSbTextures;
  model->VertexTable[3] = {1, 2, 3};
  model->SbVertexCount[2] = 30;
  model->SbPolygonCount[2] = 20;
  model->SbTextureCount[2] = 10;
  model->SbVertexCount[1] = 11;
  model->NextPolygon = 21;
  model->NextTextureSlot = 11;
  model->SbScenery.ShapeSections.emplace_back();
  model->SbScenery.Objects.emplace_back();

  ResetSuperblockTables(*model, 2);

  EXPECT_EQ(model->SbVertexCount[2], 0);
  EXPECT_EQ(model->SbPolygonCount[2], 0);
  EXPECT_EQ(model->SbTextureCount[2], 0);
  EXPECT_EQ(model->SbVertexCount[1], 11) << "other superblocks' counts stay";
  EXPECT_EQ(model->NextPolygon, 1);
  EXPECT_EQ(model->NextTextureSlot, 1);
  EXPECT_TRUE(model->SbScenery.ShapeSections.empty());
  EXPECT_TRUE(model->SbScenery.Objects.empty());
  for (int32_t q : {1, 8192}) {
    // Texture and SameCorner go back to zero, but Corners and CornerUV keep their old values. Code
    // that reuses an entry after a reset must write those itself.
    const Polygon& polygon = model->PolygonTable[q];
    EXPECT_EQ(polygon.Texture, 0);
    EXPECT_EQ(polygon.SameCorner, (std::array<int32_t, 6>{}));
    EXPECT_EQ(polygon.Corners, (std::array<int32_t, 4>{5, 6, 7, 7}));
    EXPECT_EQ(polygon.CornerUV[0].U, 1);
  }
  EXPECT_EQ(model->SbTextureList[1], 0);
  EXPECT_EQ(model->SbTextureList[8192], 0);
  EXPECT_EQ(model->VertexTable[3].Y, 2);
}

}  // namespace
}  // namespace morvane
