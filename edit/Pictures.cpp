#include "edit/Pictures.h"

#include <map>
#include <vector>

#include "edit/Refusal.h"

namespace morvane::edit {
namespace {

std::string PicturesText(const std::vector<std::string>& names, const char* what) {
  std::vector<std::string> quoted;
  for (const std::string& name : names) quoted.push_back(Quoted(name));
  return (names.size() == 1 ? "picture " : "pictures ") + ListText(quoted) + " " + what;
}

}  // namespace

std::string ChangedPicturesLine(const GlbScene& original, const GlbScene& edited) {
  // Without the track's archive the original pictures are not known.
  if (original.Images.empty()) return {};
  std::map<std::string, const std::vector<uint8_t>*> originals;
  for (const SceneImage& image : original.Images) originals.emplace(image.Name, &image.Bytes);
  std::vector<std::string> changed;
  std::vector<std::string> added;
  for (const SceneImage& image : edited.Images) {
    const auto found = originals.find(image.Name);
    if (found == originals.end()) {
      added.push_back(image.Name);
    } else if (*found->second != image.Bytes) {
      changed.push_back(image.Name);
    }
  }
  if (changed.empty() && added.empty()) return {};
  std::string line = "not written back: ";
  if (!changed.empty()) line += PicturesText(changed, "changed");
  if (!changed.empty() && !added.empty()) line += ", ";
  if (!added.empty()) line += PicturesText(added, "added");
  return line + " (the track's pictures are not written back yet)";
}

}  // namespace morvane::edit
