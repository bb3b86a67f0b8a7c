#include "app/ApplyTrack.h"

#include <array>
#include <new>
#include <system_error>

#include "app/ConvertTrack.h"
#include "app/TrackJob.h"
#include "edit/ApplyEdit.h"
#include "model/Errors.h"
#include "model/FileAccess.h"
#include "model/ForwardReader.h"
#include "model/OutputFile.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// The files the way back reads, which it never writes over.
std::vector<fs::path> InputFiles(const ApplyJob& job) {
  return {job.TrkFile, job.ColFile, job.EditedGlb};
}

// The new files, under the original files' names.
std::array<fs::path, 2> NewFiles(const ApplyJob& job) {
  return {job.OutputDir / job.TrkFile.filename(), job.OutputDir / job.ColFile.filename()};
}

}  // namespace

ApplyJob ResolveApplyJob(const fs::path& editedGlb, const fs::path& trkFile, const fs::path& outputDir) {
  const TrackJob track = ResolveTrackJob(trkFile);
  ApplyJob job;
  job.EditedGlb = editedGlb;
  job.TrkFile = trkFile;
  job.ColFile = track.ColFile;
  job.Archive = track.Archive;
  job.IsNfs3 = track.Game.IsNfs3();
  fs::path edited = trkFile.stem();
  edited += "-edited";
  job.OutputDir = outputDir.empty() ? trkFile.parent_path() / edited : outputDir;
  job.OutputDirNamed = !outputDir.empty();
  // The same file, however it is reached: the output folder may be the
  // track's own, or the track a link into it.
  const std::vector<fs::path> inputs = InputFiles(job);
  for (const fs::path& file : NewFiles(job)) {
    if (const fs::path* input = SameFileAs(file, inputs)) {
      throw UsageError(PathText(file) + " is " + PathText(*input) +
                       ", which the way back reads; the new files would overwrite it: choose "
                       "another folder with -o");
    }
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
    edit::EditSources sources;
    sources.ScratchFolder = fs::temp_directory_path();
    sources.Files = edit::FilesBeside(job.EditedGlb.parent_path(), editedName);
    if (job.Archive) {
      sources.Pictures = EmbeddedPictures(
          std::make_shared<TrackPictures>([](const std::string&) {}, *job.Archive));
    }
    result = edit::ApplyEditedFile(original, glb, editedName, sources);
  } catch (const std::bad_alloc&) {
    throw Error(editedName + ": not enough memory to apply it to " +
                UntrustedText(PathText(job.TrkFile), kMostPathBytes));
  }

  MakeFolder(job.OutputDir, job.OutputDirNamed ? LinkedFolder::Followed : LinkedFolder::Refused);
  // The pair as nearly at once as renames allow: both files whole and on
  // the disk under their temporary names first, then renamed one right
  // after the other.
  const std::vector<fs::path> inputs = InputFiles(job);
  const std::array<fs::path, 2> names = NewFiles(job);
  OutputFile trk(names[0], inputs);
  OutputFile col(names[1], inputs);
  trk.Write(result.Trk);
  col.Write(result.Col);
  trk.Close(OutputFile::Durability::OnDisk);
  col.Close(OutputFile::Durability::OnDisk);
  trk.Commit();
  col.Commit();
  return result.Changes;
}

}  // namespace morvane
