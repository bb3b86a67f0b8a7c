#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/LogSink.h"
#include "model/OutputSink.h"
#include "model/SuperblockTables.h"
#include "model/TextureTable.h"
#include "trk/DocumentRecords.h"
#include "trk/TrkDocument.h"

namespace morvane {

// What the building of every superblock of a track reads, and which levels
// of detail it takes from the blocks that store them.
struct TrackContext {
  const TrkHeadPart& Head;
  const TextureTable& Textures;
  bool IsNfs3 = false;
  const std::string& TrkFileName;
  LevelChoice Levels = LevelChoice::ThreeCounts;
};

// Reference point `number` (from 1) of the head; one it does not list is
// the origin.
FixedPosition BlockRefPoint(const TrkHeadPart& head, int32_t number);

// Enters superblock `part` into `tables` (empty, or for superblock 1 the
// .COL geometry it keeps), block by block in file order: the vertices placed
// from their reference points, the polygons (of a block that bears its
// stored levels out, the levels that track.Levels chooses, the high level
// first; of any other, group 3 and the trailing records), what its polygon
// area holds (BlockReading), then the extra sections, whose
// shapes join the superblock and whose objects place them and log the
// trajectories of animated objects. A part cut short by a failed read is
// entered as far as it goes, so that its log lines and earlier errors come
// as they were read.
void EnterSuperblock(const SuperblockPart& part, const TrackContext& track,
                     SuperblockTables& tables, const LogSink& log);

// The superblock's result: its tables entered, then its mesh built.
SuperblockResult BuildSuperblock(const SuperblockPart& part, const TrackContext& track,
                                 SuperblockTables tables, const LogSink& log);

// A superblock built for the levels of detail that several outputs choose:
// Built[OfChoice[k]] is the result of choice k.
struct SuperblockResults {
  std::vector<SuperblockResult> Built;
  std::vector<std::size_t> OfChoice;
};

// Builds `part` on `tables` for each of `choices` (at least one), once for
// every choice that gives another result than the choices before it
// (EquivalentChoice). The log lines of building go to `log` with the first.
SuperblockResults BuildSuperblockChoices(const SuperblockPart& part, const TrackContext& track,
                                         std::span<const LevelChoice> choices,
                                         const SuperblockTables& tables, const LogSink& log);

// A whole track, built as a conversion builds it: its texture records and
// every superblock's result.
struct BuiltTrack {
  TextureTable Textures;
  std::vector<SuperblockResult> Superblocks;
};

// Builds every superblock of whole documents, superblock 1 on the .COL
// geometry it keeps, with the building's log lines going to `log` and the
// levels of detail `levels` chooses. The names name the files in messages.
BuiltTrack BuildTrack(const TrackDocuments& documents, const std::string& trkFileName,
                      const std::string& colFileName, const LogSink& log,
                      LevelChoice levels = LevelChoice::ThreeCounts);

}  // namespace morvane
