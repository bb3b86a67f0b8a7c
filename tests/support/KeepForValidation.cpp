/*
 * Copies a finished .glb into a collecting folder without overwriting earlier copies, and does
 * nothing when no folder is set.
 */
#include "support/KeepForValidation.h"

#include <cstdlib>

namespace morvane::testing {

void KeepForValidation(const std::filesystem::path& glb, const std::string& label) {
  const char* folder = std::getenv("MORVANE_GLB_DIR");
  if (folder == nullptr || *folder == '\0') return;
  std::filesystem::create_directories(folder);
  std::string base = label + "-" + glb.filename().string();
  // A plain ASCII name, which any program can open.
  for (char& c : base) {
    // Where char is signed, bytes above 0x7F would compare as negative.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == ' ' || byte < 0x20 || byte > 0x7E) c = '_';
  }
  std::filesystem::path target = std::filesystem::path(folder) / base;
  // A taken name gets a number in front: 2-name, then 3-name.
  for (int n = 2; std::filesystem::exists(target); ++n) {
    target = std::filesystem::path(folder) / (std::to_string(n) + "-" + base);
  }
  std::filesystem::copy_file(glb, target);
}

}  // namespace morvane::testing
