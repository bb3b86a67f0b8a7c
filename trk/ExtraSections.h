#pragma once

#include <cstdint>

#include "model/Conversion.h"

namespace morvane {

// Reads the extra sections of block b of superblock sb, from the block's
// section offset table on: shape sections join the superblock, object
// sections place their shapes and report animated objects, type-11 sections
// are read over and other types passed over. After the last section of the
// superblock's last block the file moves on to the next superblock.
void ReadExtraSections(Conversion& c, int32_t sb, int32_t b);

}  // namespace morvane
