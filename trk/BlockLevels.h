#pragma once

// The levels of detail as a block stores them: three pairs of polygon
// groups, low first, then medium, then high (see BlockHeader). A block bears
// that reading out, or not, by its own bytes; where it does not, the
// three-count reading stays.

#include <array>
#include <cstdint>
#include <optional>

#include "model/DetailLevels.h"
#include "model/RecordOrigin.h"
#include "trk/TrkDocument.h"

namespace morvane {

// In file order.
enum class StoredLevel : uint8_t { Low, Medium, High };
inline constexpr std::size_t kStoredLevels = 3;

// A level's two groups: the first holds its road and ground, the second the
// see-through upright things that the game draws with the block's objects.
enum class LevelGroup : uint8_t { First, Second };
inline constexpr std::size_t kLevelGroups = 2;

// Records of a block's polygon area, which holds PassedPolygons, Polygons
// and TrailingPolygons one after the other, numbered from 0 in that order.
struct AreaRange {
  int32_t First = 0;
  int32_t Count = 0;
};

struct StoredLevels {
  // By level, then group, in file order.
  std::array<std::array<AreaRange, kLevelGroups>, kStoredLevels> Groups{};

  const AreaRange& Group(StoredLevel level, LevelGroup group) const {
    return Groups[static_cast<std::size_t>(level)][static_cast<std::size_t>(group)];
  }
};

// The levels of `block` as stored, when its own bytes bear that reading out:
// the vertices are all read and each level's vertex count is within the
// next level's (low, medium, high); the section table lies right after the
// vertices and the records of the six groups, with 0 or 2 bytes of padding;
// every type-5 section holds one record per polygon of the high level's
// first group; and every corner of a level's polygons names one of the
// stick-to-next vertices or of the level's own. Nothing where any of that
// fails.
std::optional<StoredLevels> ReadStoredLevels(const BlockPart& block, bool isNfs3);

// Record `index` of the block's polygon area (see AreaRange), which must be
// below AreaRecordCount.
const PolygonRecord& AreaRecord(const BlockPart& block, int32_t index);
int32_t AreaRecordCount(const BlockPart& block);

// Where the block's polygon area starts in the file.
int32_t AreaStart(const BlockPart& block, bool isNfs3);

// The origin of area record `index` of `part`, block `block` (from 0) of its
// superblock: the list that holds the record and its place in it.
RecordOrigin AreaRecordOrigin(const BlockPart& part, int16_t block, int32_t index);

// What block `block` (from 1) holds and what each reading takes of it, with
// `levels` as ReadStoredLevels gave them.
BlockReading ReadingOf(const BlockPart& part, int32_t block,
                       const std::optional<StoredLevels>& levels);

}  // namespace morvane
