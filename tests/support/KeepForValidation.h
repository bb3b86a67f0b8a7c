#pragma once

#include <filesystem>
#include <string>

namespace morvane::testing {

// Copies a .glb file a test wrote into the folder named by the environment
// variable MORVANE_GLB_DIR, if it is set, under a plain ASCII name made from
// `label` and the file's name, for the CTest test GltfValidator, which runs
// the Khronos validator over the folder after the tests.
void KeepForValidation(const std::filesystem::path& glb, const std::string& label);

}  // namespace morvane::testing
