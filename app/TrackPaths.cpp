#include "app/TrackPaths.h"

#include <algorithm>
#include <string_view>

namespace morvane {
namespace {

// File names in the system's own form: bytes on Linux, UTF-16 on Windows.
// Only ASCII letters are compared or changed, so either form works as it is.
using Name = std::filesystem::path::string_type;
using Char = std::filesystem::path::value_type;

Name Ascii(std::string_view text) { return Name(text.begin(), text.end()); }

Char UpperCase(Char c) { return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c; }

Name UpperCase(Name name) {
  std::transform(name.begin(), name.end(), name.begin(), [](Char c) { return UpperCase(c); });
  return name;
}

// Replaces every "ZZZ" by "Z", left to right, without rescanning replaced text.
Name ShortenZzz(const Name& name) {
  const Name zzz = Ascii("ZZZ");
  Name result;
  for (std::size_t i = 0; i < name.size();) {
    if (name.compare(i, zzz.size(), zzz) == 0) {
      result += 'Z';
      i += zzz.size();
    } else {
      result += name[i++];
    }
  }
  return result;
}

// The name without its last four characters, whatever they are.
Name DropExtension(const Name& name) {
  return name.substr(0, name.size() - std::min<std::size_t>(4, name.size()));
}

}  // namespace

TrackPaths DeriveTrackPaths(const std::filesystem::path& trkFileName,
                            const std::filesystem::path& outputRoot) {
  const std::filesystem::path folder = trkFileName.parent_path();
  const Name name = trkFileName.filename().native();

  TrackPaths paths;
  paths.TrkFileName = trkFileName;
  paths.IsNfs3 = UpperCase(name).find(Ascii("ZZZTR0")) != Name::npos;
  const Name colName = paths.IsNfs3 ? ShortenZzz(name) : name;
  paths.ColFileName = folder / (DropExtension(colName) + Ascii(".COL"));
  // Appending an empty name ends the path in the folder separator.
  paths.OutputDir = (outputRoot.empty() ? folder : outputRoot) /
                    (DropExtension(name) + Ascii(paths.IsNfs3 ? "" : "0")) / "";
  return paths;
}

std::filesystem::path WithUpperCaseName(const std::filesystem::path& path) {
  return path.parent_path() / UpperCase(path.filename().native());
}

bool SameNameInAnyCase(const std::filesystem::path& a, const std::filesystem::path& b) {
  return UpperCase(a.native()) == UpperCase(b.native());
}

}  // namespace morvane
