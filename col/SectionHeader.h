#pragma once

#include <cstdint>

#include "model/ForwardReader.h"

namespace morvane {

inline constexpr int32_t kSectionHeaderSize = 8;

// Section types read by the .COL reader and the block extra section reader.
inline constexpr int32_t kTextureTableSection = 2;
inline constexpr int32_t kShapeSection = 8;
inline constexpr int32_t kType11Section = 11;

// The 8 bytes that start every section of the .COL file and every extra
// section of a .TRK block.
struct SectionHeader {
  int32_t Size = 0;  // not used by the readers
  int32_t Type = 0;
  int32_t RecordCount = 0;
};

SectionHeader ReadSectionHeader(ForwardReader& in);

}  // namespace morvane
