#include "app/ApplyTrack.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <system_error>

#include "app/ConvertTrack.h"
#include "app/TrackFiles.h"
#include "app/TrackJob.h"
#include "edit/ApplyEdit.h"
#include "edit/Reskin.h"
#include "model/Errors.h"
#include "model/FileAccess.h"
#include "model/ForwardReader.h"
#include "model/OutputFile.h"
#include "model/SuperblockMesh.h"
#include "tex/ImageDecoder.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// The new files, under the original files' names: the .TRK and .COL files
// always, an archive when it changed.
fs::path NewFile(const ApplyJob& job, const fs::path& original) {
  return job.OutputDir / original.filename();
}

std::vector<fs::path> NewFiles(const ApplyJob& job) {
  std::vector<fs::path> files = {NewFile(job, job.TrkFile), NewFile(job, job.ColFile)};
  for (const auto& archive : {job.Archive, job.MirroredArchive}) {
    if (archive) files.push_back(NewFile(job, *archive));
  }
  return files;
}

std::string Shown(const fs::path& path) { return UntrustedText(PathText(path), kMostPathBytes); }

std::optional<edit::TrackFile> ReadArchive(const std::optional<fs::path>& path) {
  if (!path) return std::nullopt;
  return edit::TrackFile{PathText(path->filename()), ReadWholeFile(*path, "the texture archive")};
}

// The first bytes of a file, up to one more than an image file may hold, so
// that the decoder refuses a larger one without it being read whole.
Bytes ReadImageFileStart(const fs::path& path) {
  ForwardReader in(path);
  const auto most = static_cast<int64_t>(kMostImageFileBytes) + 1;
  const std::span<const uint8_t> start =
      in.Read(static_cast<int32_t>(std::min(in.BytesLeft(), most)), "the image file");
  return {start.begin(), start.end()};
}

// The image files of `folder` named as a conversion names its images, by
// texture number, in name order.
std::vector<edit::EditedImage> ImagesInFolder(const fs::path& folder) {
  std::map<fs::path, int32_t> named;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::optional<int32_t> number =
        TextureNumberOfImageFile(PathText(entry->path().filename()));
    std::error_code ignored;
    if (number && entry->is_regular_file(ignored)) named.emplace(entry->path().filename(), *number);
  }
  if (error) {
    throw InputOutputError(Shown(folder) +
                           ": cannot list the folder of pictures: " + error.message());
  }
  std::vector<edit::EditedImage> images;
  for (const auto& [name, number] : named) {
    images.push_back({number, Shown(folder / name), ReadImageFileStart(folder / name)});
  }
  return images;
}

}  // namespace

std::vector<fs::path> ApplyJob::InputFiles() const {
  std::vector<fs::path> files = {TrkFile, ColFile};
  if (!EditedGlb.empty()) files.push_back(EditedGlb);
  for (const auto& archive : {Archive, MirroredArchive}) {
    if (archive) files.push_back(*archive);
  }
  return files;
}

ApplyJob ResolveApplyJob(const fs::path& editedGlb, const fs::path& trkFile,
                         const fs::path& outputDir, const fs::path& pictureFolder) {
  const TrackJob track = ResolveTrackJob(trkFile);
  ApplyJob job;
  job.EditedGlb = editedGlb;
  job.PictureFolder = pictureFolder;
  job.TrkFile = trkFile;
  job.ColFile = track.ColFile;
  job.Archive = track.Archive;
  job.MirroredArchive = FindMirroredArchive(trkFile);
  job.IsNfs3 = track.Game.IsNfs3();
  fs::path edited = trkFile.stem();
  edited += "-edited";
  job.OutputDir = outputDir.empty() ? trkFile.parent_path() / edited : outputDir;
  job.OutputDirNamed = !outputDir.empty();
  // The same file, however it is reached: the output folder may be the
  // track's own, or the track a link into it.
  const std::vector<fs::path> inputs = job.InputFiles();
  for (const fs::path& file : NewFiles(job)) {
    if (const fs::path* input = SameFileAs(file, inputs)) {
      throw UsageError(PathText(file) + " is " + PathText(*input) +
                       ", which the way back reads; the new files would overwrite it: choose "
                       "another folder with -o");
    }
  }
  std::error_code error;
  if (!pictureFolder.empty() && !fs::is_directory(pictureFolder, error)) {
    throw UsageError(PathText(pictureFolder) +
                     ": --pictures takes a folder of the track's pictures (its output folder)");
  }
  return job;
}

std::vector<std::string> ApplyEditedGlb(const ApplyJob& job) {
  const std::string editedName = Shown(job.EditedGlb.empty() ? job.PictureFolder : job.EditedGlb);
  edit::EditedTrack result;
  try {
    edit::TrackBytes files;
    files.TrkName = PathText(job.TrkFile.filename());
    files.ColName = PathText(job.ColFile.filename());
    files.IsNfs3 = job.IsNfs3;
    files.Trk = ReadWholeFile(job.TrkFile, "the track");
    files.Col = ReadWholeFile(job.ColFile, "the track's .COL file");
    edit::ReskinSources reskin;
    if (!job.PictureFolder.empty()) reskin.Images = ImagesInFolder(job.PictureFolder);
    // The archives, as read, for the pictures of the edited file or of the
    // folder; they are read as documents only when there are pictures.
    if (!job.EditedGlb.empty() || !reskin.Images.empty()) {
      reskin.Archives = {ReadArchive(job.Archive), ReadArchive(job.MirroredArchive)};
    }
    if (job.EditedGlb.empty()) {
      result = edit::ApplyPictures(files, reskin, editedName);
    } else {
      const Bytes glb = ReadWholeFile(job.EditedGlb, "the edited .glb");
      edit::OriginalTrack original = edit::ReadOriginalTrack(std::move(files));
      edit::EditSources sources;
      sources.ScratchFolder = fs::temp_directory_path();
      sources.Files = edit::FilesBeside(job.EditedGlb.parent_path(), editedName);
      if (job.Archive) {
        sources.Pictures = EmbeddedPictures(
            std::make_shared<TrackPictures>([](const std::string&) {}, *job.Archive));
      }
      sources.Reskin = std::move(reskin);
      result = edit::ApplyEditedFile(original, glb, editedName, sources);
    }
  } catch (const std::bad_alloc&) {
    throw Error(editedName + ": not enough memory to apply it to " + Shown(job.TrkFile));
  }

  MakeFolder(job.OutputDir, job.OutputDirNamed ? LinkedFolder::Followed : LinkedFolder::Refused);
  // Every new file as nearly at once as renames allow: all of them whole and
  // on the disk under their temporary names first, then renamed one right
  // after the other.
  const std::vector<fs::path> inputs = job.InputFiles();
  std::vector<std::unique_ptr<OutputFile>> outputs;
  const auto write = [&](const fs::path& original, const Bytes& bytes) {
    outputs.push_back(std::make_unique<OutputFile>(NewFile(job, original), inputs));
    outputs.back()->Write(bytes);
  };
  write(job.TrkFile, result.Trk);
  write(job.ColFile, result.Col);
  for (const edit::TrackFile& archive : result.Archives) {
    write(PathFromText(archive.Name), archive.Data);
  }
  for (const auto& output : outputs) output->Close(OutputFile::Durability::OnDisk);
  for (const auto& output : outputs) output->Commit();
  return result.Changes;
}

}  // namespace morvane
