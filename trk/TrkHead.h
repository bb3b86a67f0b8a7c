#pragma once

#include <cstdint>

#include "model/Conversion.h"

namespace morvane {

// Reads the head of the .TRK file: logs "Start to read .TRK File" and
// "Parts=" with the superblock count, fills SuperblockCount, BlockCount,
// SuperblockOffsets and BlockRefPoints, and leaves the file at superblock 1
// (or, with no superblock, right after the head). BlocksSoFar starts at 0.
void ReadTrkHead(Conversion& c);

// Whether superblock sb goes on from the geometry that the .COL phase entered
// instead of starting empty: only superblock 1, only when the .COL file has
// exactly 4 sections, and only when its shape reader has set superblock 1 up.
bool KeepsColGeometry(const TrackModel& model, int32_t sb);

// Starts superblock sb: moves forward to its offset, clears its tables
// (unless KeepsColGeometry), reads its header into SuperblockHeaders[sb] and
// adds its block count to BlocksSoFar.
void BeginSuperblock(Conversion& c, int32_t sb);

// The number of blocks that superblock sb's header lists.
int32_t SuperblockBlockCount(TrackModel& model, int32_t sb);

}  // namespace morvane
