#include "model/DetailLevels.h"

#include <algorithm>
#include <utility>

namespace morvane {
namespace {

constexpr std::array<std::pair<LevelChoice, std::string_view>, 3> kChoiceNames = {
    {{LevelChoice::ThreeCounts, "counts"}, {LevelChoice::High, "high"}, {LevelChoice::All, "all"}}};

}  // namespace

std::string_view LevelChoiceName(LevelChoice choice) {
  for (const auto& [named, name] : kChoiceNames) {
    if (named == choice) return name;
  }
  return {};
}

bool BlockReading::StoresThreeCountLayout() const {
  // The high level's first group is the u16 at 84, Counts[4].
  return StoresLevels && Counts[0] == 0 && Counts[1] == 0 && Counts[2] == 0 && Counts[3] == 0 &&
         Counts[5] == 0;
}

bool BlockReading::StoresLowerLevels() const {
  return StoresLevels && (Counts[0] != 0 || Counts[1] != 0 || Counts[2] != 0 || Counts[3] != 0);
}

LevelChoice EquivalentChoice(std::span<const BlockReading> blocks, LevelChoice choice) {
  const bool readOtherwise = std::any_of(blocks.begin(), blocks.end(), [](const BlockReading& b) {
    return b.StoresLevels && !b.StoresThreeCountLayout();
  });
  if (choice == LevelChoice::ThreeCounts || !readOtherwise) return LevelChoice::ThreeCounts;
  const bool lower = std::any_of(blocks.begin(), blocks.end(),
                                 [](const BlockReading& b) { return b.StoresLowerLevels(); });
  return choice == LevelChoice::All && !lower ? LevelChoice::High : choice;
}

std::optional<LevelChoice> LevelChoiceNamed(std::string_view name) {
  for (const auto& [choice, named] : kChoiceNames) {
    if (named == name) return choice;
  }
  return std::nullopt;
}

}  // namespace morvane
