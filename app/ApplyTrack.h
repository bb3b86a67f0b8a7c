#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The way back, as the command line runs it: a track's .glb edited in
// Blender, written into new copies of the track's .TRK and .COL files.
struct ApplyJob {
  std::filesystem::path EditedGlb;
  std::filesystem::path TrkFile;
  std::filesystem::path ColFile;  // found as a conversion finds it
  // The track's texture archive, found as a conversion finds it: the
  // pictures the .glb embedded, which tell the pictures the edit changed.
  std::optional<std::filesystem::path> Archive;
  bool IsNfs3 = false;
  // Where the new files go, under the original files' names: the folder
  // given, or "<track>-edited" beside the track ("TR00-edited/"), which is
  // refused when it is a link.
  std::filesystem::path OutputDir;
  bool OutputDirNamed = false;  // given by the user
};

// The job of applying `editedGlb` to `trkFile`. A new file that would be one
// of the files read (the output folder the track's own, the track a link
// into the output folder) is a UsageError naming both.
ApplyJob ResolveApplyJob(const std::filesystem::path& editedGlb,
                         const std::filesystem::path& trkFile,
                         const std::filesystem::path& outputDir = {});

// Reads the three files (a .gltf with the files beside it that it names),
// matches the edit against the track, and writes the new .TRK and .COL
// files into the job's output folder (made when missing), each through
// OutputFile, both only once the edit is accepted, both whole before either
// takes its name. Returns the report: one line per kind of change per
// superblock, or "no change", and what was recomputed, left out or not
// written back. A refused edit is a RefusedEditError with every refusal, a
// damaged file the reader's error;
// nothing is written then.
std::vector<std::string> ApplyEditedGlb(const ApplyJob& job);

}  // namespace morvane
