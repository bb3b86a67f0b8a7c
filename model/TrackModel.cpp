/*
 * Gives checked access to superblock header words and readies the geometry tables for the next
 * superblock.
 */
#include "model/TrackModel.h"

#include <string>

#include "model/Errors.h"
#include "model/ForwardReader.h"

namespace morvane {

int32_t& SuperblockWord(TrackModel& model, int32_t sb, int32_t w) {
  SuperblockWords& words = model.SuperblockHeaders[sb];
  // The table checks `sb`, but the inner array checks nothing, so `w` is tested here; element 0 is
  // unused.
  if (w < 1 || w > kSuperblockHeaderWords) {
    ThrowTableRange("SuperblockHeaders (words of one header)", w, kSuperblockHeaderWords,
                    model.Input);
  }
  return words[static_cast<std::size_t>(w)];
}

void ResetSuperblockTables(TrackModel& model, int32_t sb) {
  model.SbVertexCount[sb] = 0;
  model.NextPolygon = 1;
  model.NextTextureSlot = 1;
  model.SbPolygonCount[sb] = 0;
  model.SbTextureCount[sb] = 0;
  // Both loops need the old fill marks, so these are zeroed only afterwards.
  for (int32_t q = 1; q <= model.PolygonsFilled; ++q) {
    Polygon& polygon = model.PolygonTable[q];
    polygon.Texture = 0;
    polygon.SameCorner = {};
  }
  for (int32_t j = 1; j <= model.TextureSlotsFilled; ++j) model.SbTextureList[j] = 0;
  model.PolygonsFilled = 0;
  model.TextureSlotsFilled = 0;
  model.SbScenery = {};
}

}  // namespace morvane
