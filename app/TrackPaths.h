#pragma once

#include <filesystem>

namespace morvane {

// What the chosen .TRK file's path decides: the game, the .COL file and the
// output folder.
struct TrackPaths {
  std::filesystem::path TrkFileName;
  std::filesystem::path ColFileName;
  std::filesystem::path OutputDir;  // ends in the folder separator
  bool IsNfs3 = false;
};

// Need for Speed 3 PlayStation tracks are named ZZZTR<nn>..., their .COL
// files ZTR<nn>...; the game is told by "ZZZTR0" in the file name, in any
// letter case. Only the file name is looked at and changed, never the folders
// above it. The output folder is the file name without its last four
// characters (the extension), plus "0" for Need for Speed II (SE) tracks; it
// lies beside the track, or in `outputRoot` when one is given.
TrackPaths DeriveTrackPaths(const std::filesystem::path& trkFileName,
                            const std::filesystem::path& outputRoot = {});

// The path with its file name in upper case (ASCII letters only, so that no
// locale decides): the form in which the games' discs name their files.
std::filesystem::path WithUpperCaseName(const std::filesystem::path& path);

// Whether two file names are equal but for the letter case of ASCII letters.
bool SameNameInAnyCase(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace morvane
