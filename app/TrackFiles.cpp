#include "app/TrackFiles.h"

#include <system_error>

namespace morvane {

namespace fs = std::filesystem;

std::optional<fs::path> FindInAnyCase(const fs::path& folder, const fs::path& name) {
  std::error_code error;
  if (fs::is_regular_file(folder / name, error)) return folder / name;
  std::optional<fs::path> found;
  for (fs::directory_iterator entry(folder.empty() ? fs::path(".") : folder, error), end;
       !error && entry != end; entry.increment(error)) {
    const fs::path entryName = entry->path().filename();
    std::error_code ignored;
    // The smallest name wins, since the listing's order is the file system's: TR00.COL is taken
    // before tr00.col, as upper case sorts first.
    if (SameNameInAnyCase(entryName, name) && entry->is_regular_file(ignored) &&
        (!found || entryName < found->filename())) {
      found = folder / entryName;
    }
  }
  return found;
}

fs::path LocateCompanion(const fs::path& trkFileName,
                         const std::function<fs::path(const TrackPaths&)>& nameOf) {
  const fs::path derived = nameOf(DeriveTrackPaths(trkFileName));
  std::error_code error;
  if (fs::exists(derived, error)) return derived;
  // Only an upper-case ZZZ is shortened: zzztr00.trk derives zzztr00.COL, but ZZZTR00.TRK derives
  // ZTR00.COL.
  const fs::path discName = nameOf(DeriveTrackPaths(WithUpperCaseName(trkFileName)));
  return FindInAnyCase(discName.parent_path(), discName.filename()).value_or(derived);
}

fs::path TextureArchiveName(const TrackPaths& paths) {
  fs::path name = paths.ColFileName.stem();
  name += paths.IsNfs3 ? "0.PSH" : "0.QFS";
  return paths.ColFileName.parent_path() / name;
}

namespace {

// The companion that `nameOf` names, when it is a regular file.
std::optional<fs::path> FindCompanion(const fs::path& trkFileName,
                                      const std::function<fs::path(const TrackPaths&)>& nameOf) {
  const fs::path file = LocateCompanion(trkFileName, nameOf);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  return file;
}

}  // namespace

std::optional<fs::path> FindTextureArchive(const fs::path& trkFileName) {
  return FindCompanion(trkFileName, TextureArchiveName);
}

fs::path MirroredArchiveName(const TrackPaths& paths) {
  fs::path name = paths.ColFileName.stem();
  name += "0M.QFS";
  return paths.ColFileName.parent_path() / name;
}

std::optional<fs::path> FindMirroredArchive(const fs::path& trkFileName) {
  if (DeriveTrackPaths(trkFileName).IsNfs3) return std::nullopt;
  return FindCompanion(trkFileName, MirroredArchiveName);
}

}  // namespace morvane
