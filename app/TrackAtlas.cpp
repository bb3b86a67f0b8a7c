#include "app/TrackAtlas.h"

#include <algorithm>
#include <system_error>

#include "model/Errors.h"
#include "model/FileAccess.h"

namespace morvane {
namespace {

// The path as UTF-8 text with '/' between names, as links have them.
std::string LinkText(const std::filesystem::path& path) {
  std::string text = PathText(path);
  if constexpr (std::filesystem::path::preferred_separator == '\\') {
    std::replace(text.begin(), text.end(), '\\', '/');
  }
  return text;
}

// `path` relative to `folder`, with '/' between names; as a file URL when
// no relative path leads there (another drive).
std::string LinkFrom(const std::filesystem::path& folder, const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path relative = std::filesystem::relative(path, folder, error);
  if (!error && !relative.empty()) return LinkText(relative);
  const std::string absolute = LinkText(std::filesystem::absolute(path));
  return (absolute.starts_with('/') ? "file://" : "file:///") + absolute;
}

}  // namespace

std::filesystem::path AtlasFolder(const std::filesystem::path& outputRoot,
                                  std::span<const TrackJob> jobs) {
  if (!outputRoot.empty() || jobs.empty()) return outputRoot;
  // The output folder ends in a separator: its parent path is the folder itself.
  const std::filesystem::path folder = jobs.front().Names.Folder.parent_path().parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

AtlasCard CardOf(const TrackJob& job, const TrackOutcome& outcome,
                 const std::filesystem::path& atlasFolder) {
  AtlasCard card;
  std::error_code error;
  const std::filesystem::path track = std::filesystem::weakly_canonical(
      std::filesystem::absolute(job.TrkFile), error);
  card.Track = PathText(error ? job.TrkFile : track);
  card.Name = PathText(job.TrkFile.stem());
  card.Game = job.Game.Name();
  card.Superblocks = outcome.Superblocks;
  card.Polygons = outcome.Polygons;
  const std::filesystem::path folder = job.Names.Folder.parent_path();
  card.Folder = LinkFrom(atlasFolder, folder) + "/";
  card.Map = LinkFrom(atlasFolder, folder / job.Names.Map);
  card.Page = LinkFrom(atlasFolder, folder / job.Names.Page);
  card.Glb = LinkFrom(atlasFolder, folder / job.Names.Glb);
  if (outcome.Failure) {
    const ErrorPlace* place = outcome.FailurePlace ? &*outcome.FailurePlace : nullptr;
    card.Failure = UntrustedText(FailureText(job, *outcome.Failure, place), kMostLineBytes);
  }
  return card;
}

}  // namespace morvane
