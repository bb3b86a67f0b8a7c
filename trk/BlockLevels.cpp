#include "trk/BlockLevels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "col/SectionParts.h"
#include "model/Errors.h"

namespace morvane {
namespace {

// The section table follows the polygon records at once or after these
// bytes, which keep it on a multiple of 4.
constexpr std::array<int64_t, 2> kAreaPaddings = {0, 2};

using LevelCounts = std::array<std::array<int32_t, kLevelGroups>, kStoredLevels>;

LevelCounts CountsOf(const BlockHeader& header) {
  return {{{header.PolyGroup1Count, header.PolyGroup1SecondCount},
           {header.PolyGroup2Count, header.PolyGroup2SecondCount},
           {header.PolyGroup3Count, header.PolyGroup3SecondCount}}};
}

// The block's own vertices that each level uses, in level order.
std::array<int32_t, kStoredLevels> OwnVerticesOf(const BlockHeader& header) {
  return {header.LowVertexCount, header.MediumVertexCount, header.OwnRefVertexCount};
}

bool VerticesHold(const BlockPart& block) {
  const BlockHeader& header = block.Header;
  const std::array<int32_t, kStoredLevels> own = OwnVerticesOf(header);
  return static_cast<int64_t>(block.Vertices.size()) ==
             int64_t{header.NextRefVertexCount} + header.OwnRefVertexCount &&
         std::is_sorted(own.begin(), own.end());
}

// Whether the bytes between the vertices and the section table are the
// records of the six groups and 0 or 2 bytes of padding, and were read as such.
bool AreaHolds(const BlockPart& block, int64_t records, bool isNfs3) {
  const BlockHeader& header = block.Header;
  const int64_t area = kSectionTableBase + int64_t{header.SectionTableOffset} -
                       kTrkBlockHeaderSize -
                       static_cast<int64_t>(block.Vertices.size()) * VertexRecordSize(isNfs3);
  const int64_t padding = area - records * PolygonRecordSize(isNfs3);
  return std::find(kAreaPaddings.begin(), kAreaPaddings.end(), padding) != kAreaPaddings.end() &&
         AreaRecordCount(block) == records;
}

bool BehaviourSectionsHold(const BlockPart& block, int32_t highGround) {
  return std::all_of(block.Sections.begin(), block.Sections.end(), [&](const SectionPart& section) {
    return section.Header.Type != kPolygonBehaviourSection ||
           section.Header.RecordCount == highGround;
  });
}

bool CornersHold(const BlockPart& block, const StoredLevels& levels) {
  const std::array<int32_t, kStoredLevels> own = OwnVerticesOf(block.Header);
  for (std::size_t level = 0; level < kStoredLevels; ++level) {
    const int64_t limit = int64_t{block.Header.NextRefVertexCount} + own[level];
    for (const AreaRange& group : levels.Groups[level]) {
      for (int32_t i = group.First; i < group.First + group.Count; ++i) {
        const std::array<uint8_t, 4>& corners = AreaRecord(block, i).Corners;
        if (std::any_of(corners.begin(), corners.end(),
                        [limit](uint8_t corner) { return corner >= limit; })) {
          return false;
        }
      }
    }
  }
  return true;
}

}  // namespace

std::optional<StoredLevels> ReadStoredLevels(const BlockPart& block, bool isNfs3) {
  if (!VerticesHold(block)) return std::nullopt;
  const LevelCounts counts = CountsOf(block.Header);
  StoredLevels levels;
  int32_t next = 0;  // six u16 counts cannot overflow it
  for (std::size_t level = 0; level < kStoredLevels; ++level) {
    for (std::size_t group = 0; group < kLevelGroups; ++group) {
      levels.Groups[level][group] = {next, counts[level][group]};
      next += counts[level][group];
    }
  }
  if (!AreaHolds(block, next, isNfs3) ||
      !BehaviourSectionsHold(block, levels.Group(StoredLevel::High, LevelGroup::First).Count) ||
      !CornersHold(block, levels)) {
    return std::nullopt;
  }
  return levels;
}

namespace {

// The list that holds area record `index` of `part`, and its place there.
struct AreaPlace {
  RecordList List;
  const std::vector<PolygonRecord>* Records;
  int32_t Record;
};

AreaPlace PlaceInArea(const BlockPart& part, int32_t index) {
  auto at = static_cast<std::size_t>(index);
  for (const AreaPlace& list :
       {AreaPlace{RecordList::PassedPolygons, &part.PassedPolygons, 0},
        AreaPlace{RecordList::BlockPolygons, &part.Polygons, 0},
        AreaPlace{RecordList::TrailingPolygons, &part.TrailingPolygons, 0}}) {
    if (at < list.Records->size()) return {list.List, list.Records, static_cast<int32_t>(at)};
    at -= list.Records->size();
  }
  throw Error("polygon record " + std::to_string(index) + " lies beyond the block's " +
              std::to_string(AreaRecordCount(part)) + " records");
}

}  // namespace

const PolygonRecord& AreaRecord(const BlockPart& block, int32_t index) {
  const AreaPlace place = PlaceInArea(block, index);
  return (*place.Records)[static_cast<std::size_t>(place.Record)];
}

int32_t AreaRecordCount(const BlockPart& block) {
  return static_cast<int32_t>(block.PassedPolygons.size() + block.Polygons.size() +
                              block.TrailingPolygons.size());
}

RecordOrigin AreaRecordOrigin(const BlockPart& part, int16_t block, int32_t index) {
  const AreaPlace place = PlaceInArea(part, index);
  RecordOrigin origin{place.List, block};
  origin.Record = place.Record;
  return origin;
}

BlockReading ReadingOf(const BlockPart& part, int32_t block,
                       const std::optional<StoredLevels>& levels) {
  const BlockHeader& header = part.Header;
  BlockReading reading;
  reading.Block = block;
  reading.Records = AreaRecordCount(part);
  reading.ThreeCountRecords =
      static_cast<int32_t>(part.Polygons.size() + part.TrailingPolygons.size());
  reading.StoresLevels = levels.has_value();
  if (levels) {
    for (const AreaRange& group : levels->Groups[static_cast<std::size_t>(StoredLevel::High)]) {
      reading.HighRecords += group.Count;
    }
  }
  reading.Counts = {header.PolyGroup1Count, header.PolyGroup1SecondCount,
                    header.PolyGroup2Count, header.PolyGroup2SecondCount,
                    header.PolyGroup3Count, header.PolyGroup3SecondCount};
  return reading;
}

int32_t AreaStart(const BlockPart& block, bool isNfs3) {
  return block.PolygonsAt -
         static_cast<int32_t>(block.PassedPolygons.size()) * PolygonRecordSize(isNfs3);
}

}  // namespace morvane
