#pragma once

#include <string>

#include "model/LogSink.h"
#include "model/OutputSink.h"
#include "model/SuperblockTables.h"
#include "model/TextureTable.h"
#include "trk/TrkDocument.h"

namespace morvane {

// What the building of every superblock of a track reads.
struct TrackContext {
  const TrkHeadPart& Head;
  const TextureTable& Textures;
  bool IsNfs3 = false;
  const std::string& TrkFileName;
};

// Reference point `number` (from 1) of the head; one it does not list is
// the origin.
FixedPosition BlockRefPoint(const TrkHeadPart& head, int32_t number);

// Enters superblock `part` into `tables` (empty, or for superblock 1 the
// .COL geometry it keeps), block by block in file order: the vertices placed
// from their reference points, the polygons, then the extra sections, whose
// shapes join the superblock and whose objects place them and log the
// trajectories of animated objects. A part cut short by a failed read is
// entered as far as it goes, so that its log lines and earlier errors come
// as they were read.
void EnterSuperblock(const SuperblockPart& part, const TrackContext& track,
                     SuperblockTables& tables, const LogSink& log);

// The superblock's result: its tables entered, then its mesh built.
SuperblockResult BuildSuperblock(const SuperblockPart& part, const TrackContext& track,
                                 SuperblockTables tables, const LogSink& log);

}  // namespace morvane
