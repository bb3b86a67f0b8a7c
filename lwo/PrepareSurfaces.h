#pragma once

#include <cstdint>

#include "model/TrackModel.h"

namespace morvane {

// Turns superblock sb's textures into surfaces, once the superblock has been
// read and before its file is written: every polygon's Texture (a record
// number) becomes its surface number, the position of that record in
// SbTextureList (first use first); every SbTextureList entry becomes its
// record's TextureNumber; SurfaceColour of each surface is its own record's
// colour, (0, 0, 0) for a record beyond the colour table; TriangleCount
// counts the polygons written with three corners. Runs once per superblock:
// a second run would map the mapped values again.
void PrepareSurfaces(TrackModel& model, int32_t sb);

}  // namespace morvane
