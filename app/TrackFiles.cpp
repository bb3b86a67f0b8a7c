#include "app/TrackFiles.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "model/Errors.h"
#include "model/FileAccess.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

bool IsTrackFile(const fs::directory_entry& entry) {
  std::error_code ignored;
  return entry.is_regular_file(ignored) && SameNameInAnyCase(entry.path().extension(), ".TRK");
}

std::vector<fs::path> TracksInFolder(const fs::path& folder) {
  std::vector<fs::path> tracks;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
       !error && entry != end; entry.increment(error)) {
    if (IsTrackFile(*entry)) tracks.push_back(entry->path());
  }
  if (error) throw UsageError(PathText(folder) + ": cannot search the folder: " + error.message());
  if (tracks.empty()) throw UsageError(PathText(folder) + ": no .TRK file in this folder");
  // The order of a folder listing is the file system's; the sorted order is
  // the same on every run.
  std::sort(tracks.begin(), tracks.end());
  return tracks;
}

// The folder as the file system resolves it, so that "a/../b" and "b", or a
// link and its target, count as the same folder.
fs::path ResolvedFolder(const fs::path& folder) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(folder, error);
  return error ? folder.lexically_normal() : resolved;
}

}  // namespace

std::optional<fs::path> FindInAnyCase(const fs::path& folder, const fs::path& name) {
  std::error_code error;
  if (fs::is_regular_file(folder / name, error)) return folder / name;
  std::optional<fs::path> found;
  for (fs::directory_iterator entry(folder.empty() ? fs::path(".") : folder, error), end;
       !error && entry != end; entry.increment(error)) {
    const fs::path entryName = entry->path().filename();
    std::error_code ignored;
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
  const fs::path discName = nameOf(DeriveTrackPaths(WithUpperCaseName(trkFileName)));
  return FindInAnyCase(discName.parent_path(), discName.filename()).value_or(derived);
}

fs::path TextureArchiveName(const TrackPaths& paths) {
  fs::path name = paths.ColFileName.stem();
  name += paths.IsNfs3 ? "0.PSH" : "0.QFS";
  return paths.ColFileName.parent_path() / name;
}

std::optional<fs::path> FindTextureArchive(const fs::path& trkFileName) {
  const fs::path archive = LocateCompanion(trkFileName, TextureArchiveName);
  std::error_code error;
  if (!fs::is_regular_file(archive, error)) return std::nullopt;
  return archive;
}

std::vector<fs::path> ListTracks(std::span<const fs::path> arguments) {
  std::vector<fs::path> tracks;
  for (const fs::path& argument : arguments) {
    std::error_code error;
    const fs::file_status status = fs::status(argument, error);
    if (fs::is_directory(status)) {
      const std::vector<fs::path> found = TracksInFolder(argument);
      tracks.insert(tracks.end(), found.begin(), found.end());
    } else if (fs::exists(status)) {
      tracks.push_back(argument);
    } else {
      throw UsageError(PathText(argument) + ": no such file or folder");
    }
  }
  return tracks;
}

void RefuseSharedOutputFolders(std::span<const fs::path> tracks, const fs::path& outputRoot) {
  std::map<fs::path, const fs::path*> writers;
  for (const fs::path& track : tracks) {
    const fs::path outputDir = DeriveTrackPaths(track, outputRoot).OutputDir;
    const auto [writer, isFirst] = writers.emplace(ResolvedFolder(outputDir), &track);
    if (!isFirst) {
      throw UsageError(PathText(*writer->second) + " and " + PathText(track) +
                       " would both write into " + PathText(outputDir));
    }
  }
}

}  // namespace morvane
