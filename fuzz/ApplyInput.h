#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "composer/TrackComposer.h"
#include "edit/ApplyEdit.h"

namespace morvane::fuzz {

// The apply target's originals: the composed sample track of either game,
// under the names the game's discs give them.
inline edit::TrackBytes SampleTrackFiles(bool isNfs3) {
  return {isNfs3 ? "ZZZTR00.TRK" : "TR00.TRK", isNfs3 ? "ZTR00.COL" : "TR00.COL", isNfs3,
          composer::ComposeTrk(composer::SampleTrack(isNfs3)),
          composer::ComposeCol(composer::SampleCol(isNfs3))};
}

// The apply target's input: byte 0 bit 0 selects the original (1: the
// PlayStation sample track); the rest is the edited .glb.
struct ApplyInput {
  bool IsNfs3 = false;
  std::span<const uint8_t> Glb;
};

inline std::optional<ApplyInput> SplitApplyInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return std::nullopt;
  return ApplyInput{(data[0] & 1) != 0, std::span(data + 1, size - 1)};
}

}  // namespace morvane::fuzz
