#include "lwo/PrepareSurfaces.h"

#include <string>

#include "lwo/PolygonShape.h"
#include "model/Errors.h"

namespace morvane {
namespace {

// Points SbTextureSlot of every listed record at its first position in the
// list, so that a polygon finds its surface number in one step: the same
// position as a search of the list from entry 1 upward, also for a model
// whose list was not filled through EnterPolygon.
void IndexTextureList(TrackModel& model, int32_t textureCount) {
  for (int32_t j = textureCount; j >= 1; --j) {
    model.SbTextureSlot[model.SbTextureList[j]] = j;
  }
}

int32_t SurfaceNumberOf(const TrackModel& model, int32_t record, int32_t textureCount, int32_t q) {
  const int32_t slot = model.SbTextureSlot[record];
  if (slot < 1 || slot > textureCount || model.SbTextureList[slot] != record) {
    throw RangeError("PolygonTable: polygon " + std::to_string(q) + " uses texture record " +
                     std::to_string(record) + ", which SbTextureList does not hold");
  }
  return slot;
}

void NumberSurfaces(TrackModel& model, int32_t polygonCount, int32_t textureCount) {
  IndexTextureList(model, textureCount);
  for (int32_t q = 1; q <= polygonCount; ++q) {
    Polygon& polygon = model.PolygonTable[q];
    polygon.Texture = SurfaceNumberOf(model, polygon.Texture, textureCount, q);
  }
}

void LabelSurfaces(TrackModel& model, int32_t textureCount) {
  for (int32_t j = 1; j <= textureCount; ++j) {
    const int32_t record = model.SbTextureList[j];
    model.SbTextureList[j] = model.TextureNumber[record];
    model.SurfaceColour[j] =
        record <= kTextureColourCapacity ? model.TextureColour[record] : Colour{};
  }
}

int32_t CountTriangles(const TrackModel& model, int32_t polygonCount) {
  int32_t triangles = 0;
  for (int32_t q = 1; q <= polygonCount; ++q) {
    if (IsTriangle(model.PolygonTable[q])) ++triangles;
  }
  return triangles;
}

}  // namespace

void PrepareSurfaces(TrackModel& model, int32_t sb) {
  const int32_t polygonCount = model.SbPolygonCount[sb];
  const int32_t textureCount = model.SbTextureCount[sb];
  NumberSurfaces(model, polygonCount, textureCount);
  LabelSurfaces(model, textureCount);
  model.TriangleCount = CountTriangles(model, polygonCount);
}

}  // namespace morvane
