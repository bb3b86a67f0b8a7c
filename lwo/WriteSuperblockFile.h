#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "model/ProductNames.h"
#include "model/SuperblockMesh.h"

namespace morvane {

// Writes the mesh's LWO2 file to `path` (ProductNames::Lwo names it by its
// superblock, with LwoFileName): the FORM frame with TAGS, LAYR, PNTS,
// POLS, PTAG, VMAD, then a CLIP and a SURF per surface, over none of
// `inputs`. A mesh with polygons of lower levels of detail gets a layer per
// level (LAYR, then its points, polygons, tags and texture coordinates):
// layer 0 "high" with the road, ground and upright things and every shape,
// layer 1 "medium" and layer 2 "low", flagged hidden, each with the points
// its polygons use; a level without polygons has no layer. The file
// appears under its name only once complete.
void WriteSuperblockFile(const SuperblockMesh& mesh, const std::filesystem::path& path,
                         std::span<const std::filesystem::path> inputs = {});

}  // namespace morvane
