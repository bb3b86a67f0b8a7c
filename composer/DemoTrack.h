#pragma once

// The demo circuit of each game: what a newcomer converts first. A closed
// loop of five superblocks of eight blocks with curves, a hill and banked
// turns; a road with kerbs and grass verges, fenced on both sides; chevron
// signs on the outside of the turns; a start gantry and a balloon that
// floats around it. Its blocks store their levels of detail as the games'
// do (see trk/BlockLevels.h): the high level with the kerbs and the fences
// in its second group, the medium level without the kerbs, the low level
// one strip of road. Its pictures (asphalt, kerb stripes, grass, the signs
// with transparent corners, the fence with transparent gaps) are drawn here
// into the game's archive. The test fixtures are elsewhere and stay as they
// are: the demo is for looking at.

#include <array>
#include <string>

#include "composer/ArchiveComposer.h"
#include "composer/TrackComposer.h"

namespace morvane::composer {

inline constexpr int kDemoSuperblocks = 5;
inline constexpr int kDemoBlocksPerSuperblock = 8;
inline constexpr int kDemoBlocks = kDemoSuperblocks * kDemoBlocksPerSuperblock;
// Every block has one cross-section row of these many vertices, in the
// order of the levels that use them: the verges (all levels), the road's
// edges and the fence tops (the medium and high levels), the kerbs (the
// high level).
inline constexpr int kDemoRowVertices = 8;

Track DemoTrack(bool isNfs3);
ColFile DemoCol(bool isNfs3);
Archive DemoArchive(bool isNfs3);
// The archive's bytes as the games store them: compressed whole for Need
// for Speed II, plain for the PlayStation.
Bytes DemoArchiveFile(bool isNfs3);

// The names the demo circuit's files take in a folder, beside the sample
// track's: TR02.TRK, TR02.COL, TR020.QFS and ZZZTR02.TRK, ZTR02.COL,
// ZTR020.PSH.
struct DemoFileNames {
  std::string Trk;
  std::string Col;
  std::string Archive;
};
DemoFileNames DemoFiles(bool isNfs3);

}  // namespace morvane::composer
