#pragma once

// The levels of detail that a block of a track may store (trk/BlockLevels.h),
// as the outputs take them.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace morvane {

// Which levels of detail an output takes from the blocks that bear their
// stored levels out; every other block is read by its three counts.
enum class LevelChoice : uint8_t {
  ThreeCounts,  // every block by its three counts: group 3 and the records after it
  High,         // the high level: its road and ground and its upright things
  All,          // every level: the high one shown, the medium and low ones on request
};

// "counts", "high", "all": the choice's name on the command line and in a
// .glb's identity.
std::string_view LevelChoiceName(LevelChoice choice);
std::optional<LevelChoice> LevelChoiceNamed(std::string_view name);

// What a polygon of a superblock's mesh stands for: its block's road and
// ground as shown (the high level's first group, the polygons of a block
// read by its three counts, and every shape), the high level's see-through
// upright things (its second group: fences, trees, signs), or a lower
// level of detail (both its groups).
enum class MeshLayer : uint8_t { Ground, Upright, Medium, Low };
inline constexpr std::size_t kMeshLayers = 4;

// What a block's polygon area holds and what each reading takes of it, for
// a track's facts and notices.
struct BlockReading {
  int32_t Block = 0;    // from 1 in its superblock
  int32_t Records = 0;  // the polygon records of its area
  // The records that the three-count reading converts.
  int32_t ThreeCountRecords = 0;
  // Whether the block bears its stored levels out, and then the records of
  // its high level (both groups), which every output shows.
  bool StoresLevels = false;
  int32_t HighRecords = 0;
  // The header's six u16 at bytes 76 to 86: the three counts at 76, 80 and
  // 84, and each level's two groups, low first.
  std::array<int32_t, 6> Counts{};

  bool ReadAsStored(LevelChoice choice) const {
    return StoresLevels && choice != LevelChoice::ThreeCounts;
  }
  // The records that an output of `choice` shows at once.
  int32_t ShownRecords(LevelChoice choice) const {
    return ReadAsStored(choice) ? HighRecords : ThreeCountRecords;
  }
  // Whether the block stores levels of which only the high level's first
  // group holds records: the three counts then read the same records by
  // the same rules.
  bool StoresThreeCountLayout() const;
  // Whether the block stores levels whose medium or low level holds records.
  bool StoresLowerLevels() const;
};

// The choice of the fewest levels that builds the same superblock as
// `choice` for blocks read as `blocks` say: ThreeCounts where no block
// stores levels that the three counts read otherwise, High where no block
// stores lower levels. Outputs whose choices come to the same share one
// result.
LevelChoice EquivalentChoice(std::span<const BlockReading> blocks, LevelChoice choice);

}  // namespace morvane
