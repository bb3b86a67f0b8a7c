#pragma once

#include <cstdint>

#include "model/Conversion.h"

namespace morvane {

// Block b (1-based) of superblock sb, read in this order. Every error names
// the superblock and the block.

// Moves forward to the block's start and reads its 88-byte header into
// BlockHeaders[b]; sets BlockStart and SectionTablePos.
void ReadBlockHeader(Conversion& c, int32_t sb, int32_t b);

// Appends the block's two vertex groups to VertexTable after the superblock's
// SbVertexCount[sb] vertices: group 1 placed from the next block's reference
// point (the first block's for the last block of the track), group 2 from the
// block's own.
void ReadBlockVertices(Conversion& c, int32_t sb, int32_t b);

// Enters the block's polygons. Need for Speed II: polygon groups 1 and 2 are
// passed over, group 3 and the trailing records up to SectionTablePos are
// entered. PlayStation: a share of the records proportional to groups 1 and 2
// is passed over and the rest entered.
void ReadBlockPolygons(Conversion& c, int32_t sb, int32_t b);

// Counts the block's vertices into the superblock and moves forward to the
// block's section table.
void CloseBlock(Conversion& c, int32_t sb, int32_t b);

// The four steps above.
void ReadBlock(Conversion& c, int32_t sb, int32_t b);

}  // namespace morvane
