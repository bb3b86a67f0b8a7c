#include "app/TrackPaths.h"

#include <algorithm>
#include <cctype>

namespace morvane {
namespace {

constexpr char kSeparator = '/';

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Replaces every "ZZZ" by "Z", left to right, without rescanning replaced text.
std::string ShortenZzz(const std::string& name) {
  std::string result;
  for (std::size_t i = 0; i < name.size();) {
    if (name.compare(i, 3, "ZZZ") == 0) {
      result += 'Z';
      i += 3;
    } else {
      result += name[i++];
    }
  }
  return result;
}

// The name without its last four characters, whatever they are.
std::string DropExtension(const std::string& name) {
  return name.substr(0, name.size() - std::min<std::size_t>(4, name.size()));
}

}  // namespace

TrackPaths DeriveTrackPaths(const std::string& trkFileName) {
  const std::size_t nameStart = trkFileName.rfind(kSeparator) + 1;  // 0 when there is no folder
  const std::string folder = trkFileName.substr(0, nameStart);
  const std::string name = trkFileName.substr(nameStart);

  TrackPaths paths;
  paths.TrkFileName = trkFileName;
  paths.IsNfs3 = UpperCase(name).find("ZZZTR0") != std::string::npos;
  const std::string colName = paths.IsNfs3 ? ShortenZzz(name) : name;
  paths.ColFileName = folder + DropExtension(colName) + ".COL";
  paths.OutputDir = folder + DropExtension(name) + (paths.IsNfs3 ? "" : "0") + kSeparator;
  return paths;
}

}  // namespace morvane
