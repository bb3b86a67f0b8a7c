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
// `inputs`. The file appears under its name only once complete.
void WriteSuperblockFile(const SuperblockMesh& mesh, const std::filesystem::path& path,
                         std::span<const std::filesystem::path> inputs = {});

}  // namespace morvane
