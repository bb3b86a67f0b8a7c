#include "app/TrackJob.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "app/TrackFiles.h"
#include "app/TrackPaths.h"
#include "atlas/TopDownMap.h"
#include "gltf/GlbOutput.h"
#include "model/FileAccess.h"
#include "web/ViewerPage.h"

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

// Where the output folder of `track`, found in `folder`, is made under
// `outputRoot`: in the subfolder that mirrors the track's place in `folder`.
fs::path MirroredRoot(const fs::path& outputRoot, const fs::path& folder, const fs::path& track) {
  if (outputRoot.empty()) return outputRoot;
  const fs::path place = track.parent_path().lexically_relative(folder);
  return place.empty() || place == "." ? outputRoot : outputRoot / place;
}

// The folder as the file system resolves it, so that "a/../b" and "b", or a
// link and its target, count as the same folder.
fs::path ResolvedFolder(const fs::path& folder) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(folder, error);
  return error ? folder.lexically_normal() : resolved;
}

// Throws a UsageError naming two of `jobs` whose output folders are the same
// folder: the second would overwrite the first's files.
void RefuseSharedOutputFolders(std::span<const TrackJob> jobs) {
  std::map<fs::path, const TrackJob*> writers;
  for (const TrackJob& job : jobs) {
    const auto [writer, isFirst] = writers.emplace(ResolvedFolder(job.Names.Folder), &job);
    if (!isFirst) {
      throw UsageError(PathText(writer->second->TrkFile) + " and " + PathText(job.TrkFile) +
                       " would both write into " + PathText(job.Names.Folder));
    }
  }
}

}  // namespace

ProductNames NameProducts(const fs::path& trkFile, const fs::path& folder) {
  ProductNames names;
  names.Folder = folder;
  names.Glb = GlbFileName(trkFile);
  names.Page = ViewerPageFileName(trkFile);
  names.Map = MapFileName(trkFile);
  return names;
}

TrackJob ResolveTrackJob(const fs::path& trkFile, const fs::path& outputRoot) {
  const TrackPaths paths = DeriveTrackPaths(trkFile, outputRoot);
  TrackJob job;
  job.TrkFile = trkFile;
  job.ColFile = LocateCompanion(trkFile, &TrackPaths::ColFileName);
  job.Archive = FindTextureArchive(trkFile);
  job.ArchiveName = TextureArchiveName(DeriveTrackPaths(WithUpperCaseName(trkFile))).filename();
  job.Game = Game(paths.IsNfs3);
  job.Names = NameProducts(trkFile, paths.OutputDir);
  return job;
}

std::vector<fs::path> TrackJob::InputFiles() const {
  std::vector<fs::path> files = {TrkFile, ColFile};
  if (Archive) files.push_back(*Archive);
  return files;
}

std::vector<TrackJob> ListJobs(std::span<const fs::path> arguments, const fs::path& outputRoot) {
  std::vector<TrackJob> jobs;
  for (const fs::path& argument : arguments) {
    std::error_code error;
    const fs::file_status status = fs::status(argument, error);
    if (fs::is_directory(status)) {
      for (const fs::path& track : TracksInFolder(argument)) {
        jobs.push_back(ResolveTrackJob(track, MirroredRoot(outputRoot, argument, track)));
      }
    } else if (fs::exists(status)) {
      jobs.push_back(ResolveTrackJob(argument, outputRoot));
    } else {
      throw UsageError(PathText(argument) + ": no such file or folder");
    }
  }
  RefuseSharedOutputFolders(jobs);
  return jobs;
}

std::string FailureText(const TrackJob& job, const std::string& message, const ErrorPlace* place) {
  const std::string track = PathText(job.TrkFile);
  const bool namesTrack = place != nullptr && place->File == track;
  return namesTrack ? message : track + ": " + message;
}

}  // namespace morvane
