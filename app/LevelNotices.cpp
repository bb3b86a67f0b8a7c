#include "app/LevelNotices.h"

#include <algorithm>
#include <string>
#include <utility>

namespace morvane {
namespace {

std::string Number(int32_t value) { return std::to_string(value); }

// "read by its three counts (8, 4 and 0 at bytes 76, 80 and 84), groups 1
// and 2 are passed over and group 3 holds none".
std::string ThreeCountClause(const BlockReading& block) {
  const auto& c = block.Counts;
  return "read by its three counts (" + Number(c[0]) + ", " + Number(c[2]) + " and " +
         Number(c[4]) +
         " at bytes 76, 80 and 84), groups 1 and 2 are passed over and group 3 holds none";
}

// "read with its levels as stored (low 8 + 0, medium 4 + 0, high 0 + 0 at
// bytes 76 to 87), its high level, which is shown, holds none".
std::string StoredClause(const BlockReading& block) {
  const auto& c = block.Counts;
  const auto pair = [&](std::size_t at) { return Number(c[at]) + " + " + Number(c[at + 1]); };
  return "read with its levels as stored (low " + pair(0) + ", medium " + pair(2) + ", high " +
         pair(4) + " at bytes 76 to 87), its high level, which is shown, holds none";
}

}  // namespace

LevelNotices::LevelNotices(NoticeSink notices, std::vector<LevelChoice> choices,
                           std::optional<LevelChoice> lwo)
    : notices_(std::move(notices)), choices_(std::move(choices)), lwo_(lwo) {}

void LevelNotices::BeginTrack(const TrackInfo&) {
  blocks_ = 0;
  overlapped_ = 0;
}

void LevelNotices::Superblock(const SuperblockResult& result) {
  for (const BlockReading& block : result.Blocks) {
    ++blocks_;
    if (block.StoresLevels && !block.StoresThreeCountLayout()) ++overlapped_;
    if (block.Records == 0) continue;
    std::vector<std::string> clauses;
    for (const bool stored : {false, true}) {
      const bool read = std::any_of(choices_.begin(), choices_.end(), [&](LevelChoice choice) {
        return block.ReadAsStored(choice) == stored && block.ShownRecords(choice) == 0;
      });
      if (read) clauses.push_back(stored ? StoredClause(block) : ThreeCountClause(block));
    }
    if (clauses.empty()) continue;
    std::string notice = "superblock " + Number(result.Mesh.Superblock) + ", block " +
                         Number(block.Block) + ": none of its " + Number(block.Records) +
                         " polygon records is shown: " + clauses.front();
    if (clauses.size() > 1) notice += "; " + clauses.back();
    notices_(notice);
  }
}

void LevelNotices::EndTrack() {
  if (lwo_ != LevelChoice::ThreeCounts || overlapped_ == 0) return;
  notices_(Number(overlapped_) + " of " + Number(blocks_) +
           " blocks store their levels of detail, which the .lwo files take by the blocks' "
           "three counts, as they always have: parts of lower levels over the high one; "
           "--levels high or --levels all writes them as stored");
}

}  // namespace morvane
