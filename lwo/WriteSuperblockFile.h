#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "model/SuperblockMesh.h"

namespace morvane {

// "0001.lwo" for superblock 1, ..., "0250.lwo" for 250: four digits.
std::string LwoFileName(int32_t sb);

// Writes the mesh's LWO2 file into `outputDir`, named by its superblock: the
// FORM frame with TAGS, LAYR, PNTS, POLS, PTAG, VMAD, then a CLIP and a SURF
// per surface. The file appears under its name only once complete.
void WriteSuperblockFile(const SuperblockMesh& mesh, const std::filesystem::path& outputDir,
                         std::span<const std::filesystem::path> inputs = {});

}  // namespace morvane
