#pragma once

#include <string>

namespace morvane {

// What the chosen .TRK file's path decides: the game, the .COL file and the
// output folder.
struct TrackPaths {
  std::string TrkFileName;
  std::string ColFileName;
  std::string OutputDir;  // ends in the folder separator
  bool IsNfs3 = false;
};

// Need for Speed 3 PlayStation tracks are named ZZZTR<nn>..., their .COL
// files ZTR<nn>...; the game is told by "ZZZTR0" in the file name, in any
// letter case. Only the file name is looked at and changed, never the folders
// above it. The output folder is the path without its last four characters
// (the extension), plus "0" for Need for Speed II (SE) tracks.
TrackPaths DeriveTrackPaths(const std::string& trkFileName);

}  // namespace morvane
