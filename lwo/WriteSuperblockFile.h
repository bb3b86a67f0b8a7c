#pragma once

#include <cstdint>
#include <string>

#include "model/Conversion.h"

namespace morvane {

// "0001.lwo" for superblock 1, ..., "1000.lwo" for 1000: at least four digits.
std::string LwoFileName(int32_t sb);

// The digits of a texture number: n div 100, (n mod 100) div 10, n mod 10,
// each in decimal; "042" for 42, "1234" for 1234.
std::string TextureDigits(int32_t textureNumber);

// "Surf__042": the surface's tag and SURF name.
std::string SurfaceName(int32_t textureNumber);

// "0042.bmp" (Need for Speed II) or "0042.png" (Need for Speed 3 PlayStation):
// the image a surface's CLIP names.
std::string ImageFileName(int32_t textureNumber, bool isNfs3);

// Logs "Saving .LWO File Nr " with sb and writes superblock sb's LWO2 file
// into c.OutputDir from the track model as PrepareSurfaces left it: the FORM
// frame with TAGS, LAYR, PNTS, POLS, PTAG, VMAD, then a CLIP and a SURF per
// surface. The file appears under its name only once complete.
void WriteSuperblockFile(Conversion& c, int32_t sb);

}  // namespace morvane
