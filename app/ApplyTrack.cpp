#include "app/ApplyTrack.h"

#include <new>
#include <system_error>

#include "app/TrackJob.h"
#include "edit/ApplyEdit.h"
#include "model/Errors.h"
#include "model/FileAccess.h"
#include "model/ForwardReader.h"
#include "model/OutputFile.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error) && !error;
}

}  // namespace

ApplyJob ResolveApplyJob(const fs::path& editedGlb, const fs::path& trkFile, const fs::path& outputDir) {
  const TrackJob track = ResolveTrackJob(trkFile);
  ApplyJob job;
  job.EditedGlb = editedGlb;
  job.TrkFile = trkFile;
  job.ColFile = track.ColFile;
  job.IsNfs3 = track.Game.IsNfs3();
  fs::path edited = trkFile.stem();
  edited += "-edited";
  job.OutputDir = outputDir.empty() ? trkFile.parent_path() / edited : outputDir;
  const fs::path trkFolder = trkFile.parent_path().empty() ? fs::path(".") : trkFile.parent_path();
  if (SameFolder(job.OutputDir, trkFolder)) {
    throw UsageError(PathText(job.OutputDir) + ": the track's own folder; the new files would "
                     "overwrite " + PathText(trkFile.filename()) + ": choose another with -o");
  }
  return job;
}

std::vector<std::string> ApplyEditedGlb(const ApplyJob& job) {
  const std::string editedName = UntrustedText(PathText(job.EditedGlb), kMostPathBytes);
  edit::EditedTrack result;
  try {
    edit::TrackBytes files;
    files.TrkName = PathText(job.TrkFile.filename());
    files.ColName = PathText(job.ColFile.filename());
    files.IsNfs3 = job.IsNfs3;
    files.Trk = ReadWholeFile(job.TrkFile, "the track");
    files.Col = ReadWholeFile(job.ColFile, "the track's .COL file");
    const Bytes glb = ReadWholeFile(job.EditedGlb, "the edited .glb");
    edit::OriginalTrack original = edit::ReadOriginalTrack(std::move(files));
    result = edit::ApplyEditedFile(original, glb, editedName, fs::temp_directory_path());
  } catch (const std::bad_alloc&) {
    throw Error(editedName + ": not enough memory to apply it to " +
                UntrustedText(PathText(job.TrkFile), kMostPathBytes));
  }

  std::error_code ignored;
  fs::create_directories(job.OutputDir, ignored);
  OutputFile trk(job.OutputDir / job.TrkFile.filename());
  OutputFile col(job.OutputDir / job.ColFile.filename());
  trk.Write(result.Trk);
  col.Write(result.Col);
  trk.Commit();
  col.Commit();
  if (result.Changes.empty()) return {"no change"};
  return result.Changes;
}

}  // namespace morvane
