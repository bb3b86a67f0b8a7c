#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The way back, as the command line runs it: a track's .glb edited in
// Blender, and its pictures repainted there or in a paint program, written
// into new copies of the track's .TRK and .COL files and texture archives.
struct ApplyJob {
  std::filesystem::path EditedGlb;      // empty: none, only pictures
  std::filesystem::path PictureFolder;  // empty: none; else its image files
  std::filesystem::path TrkFile;
  std::filesystem::path ColFile;  // found as a conversion finds it
  // The track's texture archive and, beside a Need for Speed II track's,
  // its mirrored set, found as a conversion finds the archive: the pictures
  // the .glb embedded, which tell the pictures the edit changed, and the
  // sets that the changed pictures are written into.
  std::optional<std::filesystem::path> Archive;
  std::optional<std::filesystem::path> MirroredArchive;
  bool IsNfs3 = false;
  // Where the new files go, under the original files' names: the folder
  // given, or "<track>-edited" beside the track ("TR00-edited/"), which is
  // refused when it is a link.
  std::filesystem::path OutputDir;
  bool OutputDirNamed = false;  // given by the user

  // The files the way back reads, which it never writes over.
  std::vector<std::filesystem::path> InputFiles() const;
};

// The job of applying `editedGlb` (may be empty) and the image files of
// `pictureFolder` (may be empty) to `trkFile`. A new file that would be one
// of the files read (the output folder the track's own, the track a link
// into the output folder) is a UsageError naming both.
ApplyJob ResolveApplyJob(const std::filesystem::path& editedGlb,
                         const std::filesystem::path& trkFile,
                         const std::filesystem::path& outputDir = {},
                         const std::filesystem::path& pictureFolder = {});

// Reads the files (a .gltf with the files beside it that it names),
// matches the edit against the track, writes the edited pictures (of the
// .glb, and of the picture folder: its files named as a conversion names its
// image files, "0042.bmp" or "0042.png") into the track's archives, and
// writes the new .TRK and .COL files and the archives that changed into the
// job's output folder (made when missing), each through OutputFile, all
// only once the edit is accepted, all whole before any takes its name.
// Returns the report: one line per kind of change per superblock, or "no
// change", what was recomputed or left out, and a line per picture written
// per set. A refused edit is a RefusedEditError with every refusal, a
// damaged file the reader's error; nothing is written then.
std::vector<std::string> ApplyEditedGlb(const ApplyJob& job);

}  // namespace morvane
