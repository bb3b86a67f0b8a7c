#include "model/ProductNames.h"

#include "model/SuperblockMesh.h"

namespace morvane {

std::string LwoFileName(int32_t sb) { return SuperblockName(sb) + ".lwo"; }

std::filesystem::path ProductNames::Lwo(int32_t sb) const { return Folder / LwoFileName(sb); }

}  // namespace morvane
