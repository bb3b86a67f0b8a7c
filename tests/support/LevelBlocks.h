#pragma once

// One-block tracks laid out in the ways a block may hold its polygons: its
// levels of detail as the games store them (with second groups, with an
// empty level, on both games), the three-count layout with trailing
// records, and stored levels that the block's own bytes do not bear out.
// Each group's polygons carry a texture of their own, so that an output
// shows which groups it got.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "composer/TrackComposer.h"

namespace morvane::testing {

// The texture record (from 0) of each group's polygons: level (low,
// medium, high) times 10 plus 10, plus 1 for a second group; 40 for
// trailing records.
inline constexpr uint16_t GroupTexture(int level, int group) {
  return static_cast<uint16_t>(10 * (level + 1) + group);
}
inline constexpr uint16_t kTrailingTexture = 40;

// `count` quads of `texture` on the block's vertices 0 .. `vertices` - 1.
inline std::vector<composer::PolygonRecord> LevelQuads(std::size_t count, uint16_t texture,
                                                       uint8_t vertices) {
  std::vector<composer::PolygonRecord> quads;
  for (std::size_t q = 0; q < count; ++q) {
    const auto last = static_cast<uint8_t>(vertices - 1);
    quads.push_back({texture, {0, 1, static_cast<uint8_t>(2 + q % (vertices - 2)), last}});
  }
  return quads;
}

// Polygon records per level (low, medium, high) and group (first, second).
using GroupCounts = std::array<std::array<int, 2>, 3>;

// A block of 2 stick-to-next and 6 own vertices, of which the low level
// uses 2 and the medium level 4, whose groups hold `counts` quads, each on
// the vertices of its level, and the high level's sections 5 and 13.
inline composer::Block StoredLevelsBlock(const GroupCounts& counts, bool isNfs3) {
  composer::Block block;
  block.NextRefVertices = {{-256, 0, 512}, {256, 0, 512}};
  block.OwnRefVertices = {{-256, 0, 0}, {256, 0, 0}, {-128, 0, 0},
                          {128, 0, 0},  {0, 0, 256}, {0, 64, 0}};
  block.LowVertexCount = 2;
  block.MediumVertexCount = 4;
  const std::array<uint8_t, 3> vertices = {4, 6, 8};
  std::array<std::array<std::vector<composer::PolygonRecord>*, 2>, 3> groups = {
      {{&block.PolyGroup1, &block.PolyGroup1Second},
       {&block.PolyGroup2, &block.PolyGroup2Second},
       {&block.PolyGroup3, &block.PolyGroup3Second}}};
  std::size_t records = 0;
  for (int level = 0; level < 3; ++level) {
    for (int group = 0; group < 2; ++group) {
      const auto count = static_cast<std::size_t>(counts[level][group]);
      *groups[level][group] = LevelQuads(count, GroupTexture(level, group), vertices[level]);
      records += count;
    }
  }
  // The section table on a multiple of 4, as in the games' files.
  if (isNfs3 && records % 2 == 1) block.PolygonAreaPadding = 2;
  block.HighLevelSections = true;
  return block;
}

struct LevelBlockCase {
  std::string Name;
  composer::Track Track;
  // The groups' records where the block bears its stored levels out.
  std::optional<GroupCounts> Stored;
  // Whether the three-count reading converts the block: it fails on a
  // corner beyond the block's vertices.
  bool Converts = true;
};

// The cases, each on both games unless it says which.
inline std::vector<LevelBlockCase> LevelBlockCases() {
  const GroupCounts paired = {{{1, 0}, {2, 1}, {3, 2}}};
  const GroupCounts emptyMedium = {{{1, 1}, {0, 0}, {3, 2}}};
  std::vector<LevelBlockCase> cases;
  for (const bool isNfs3 : {false, true}) {
    const std::string game = isNfs3 ? "PlayStation: " : "Need for Speed II: ";
    const auto add = [&](const std::string& name, composer::Block block,
                         std::optional<GroupCounts> stored) {
      cases.push_back(
          {game + name, composer::OneSuperblockTrack(isNfs3, {std::move(block)}), stored});
    };
    const auto changed = [&](const GroupCounts& counts,
                             const std::function<void(composer::Block&)>& change) {
      composer::Block block = StoredLevelsBlock(counts, isNfs3);
      change(block);
      return block;
    };
    add("levels in pairs, with second groups", StoredLevelsBlock(paired, isNfs3), paired);
    add("an empty medium level", StoredLevelsBlock(emptyMedium, isNfs3), emptyMedium);
    add("the high level's first group alone", StoredLevelsBlock({{{0, 0}, {0, 0}, {3, 0}}}, isNfs3),
        GroupCounts{{{0, 0}, {0, 0}, {3, 0}}});
    add("2 bytes more before the section table",
        changed(paired, [&](composer::Block& b) { b.PolygonAreaPadding += 2; }),
        isNfs3 ? std::nullopt : std::optional(paired));
    add("a byte more before the section table",
        changed(paired, [](composer::Block& b) { b.PolygonAreaPadding += 1; }), std::nullopt);
    add("a low-level corner on a medium-level vertex",
        changed(paired, [](composer::Block& b) { b.PolyGroup1.front().Corners[2] = 4; }),
        std::nullopt);
    add("a high-level corner beyond the block's vertices",
        changed(paired, [](composer::Block& b) { b.PolyGroup3Second.back().Corners[1] = 8; }),
        std::nullopt);
    cases.back().Converts = false;
    add("more low-level vertices than medium-level ones",
        changed(paired, [](composer::Block& b) { b.LowVertexCount = 5; }), std::nullopt);
    add("a type-5 section of another count",
        changed(paired,
                [](composer::Block& b) {
                  b.HighLevelSections = false;
                  b.ExtraSections = {
                      composer::OtherSection(composer::kPolygonBehaviourSection, 2, {0, 0, 0, 0})};
                }),
        std::nullopt);
    add("no type-5 section",
        changed(paired, [](composer::Block& b) { b.HighLevelSections = false; }), paired);

    // The three-count layout: groups 1 to 3 and, for Need for Speed II,
    // records after them that only the three-count reading takes.
    composer::Block threeCounts = StoredLevelsBlock({{{1, 0}, {1, 0}, {2, 0}}}, isNfs3);
    threeCounts.HighLevelSections = false;
    if (!isNfs3) {
      threeCounts.Trailing = LevelQuads(2, kTrailingTexture, 8);
      add("three counts with trailing records", threeCounts, std::nullopt);
    }
  }
  return cases;
}

}  // namespace morvane::testing
