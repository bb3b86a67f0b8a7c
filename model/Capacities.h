#pragma once

#include <cstdint>

#include "model/Errors.h"

namespace morvane {

// How much of a track the conversion holds: a file that needs more is
// refused with a RangeError naming the table, the index and the capacity.
inline constexpr int32_t kMaxSbVertices = 8192;
inline constexpr int32_t kMaxSbPolygons = 8192;
inline constexpr int32_t kMaxSbTextures = 8192;
inline constexpr int32_t kMaxSuperblocks = 250;
inline constexpr int32_t kSuperblockHeaderWords = 11;  // 3 words and at most 8 block offsets
inline constexpr int32_t kDirectoryCapacity = 8192;    // superblock offsets, reference points
inline constexpr int32_t kMaxExtraSections = 20;
inline constexpr int32_t kTextureColourCapacity = 8192;

// Throws the RangeError of an index outside 1..capacity of `table`, which
// came from the input at `place`.
[[noreturn]] void ThrowTableRange(const char* table, int32_t index, int32_t capacity,
                                  const ErrorPlace& place);

}  // namespace morvane
