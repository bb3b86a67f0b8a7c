#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "col/SectionParts.h"
#include "model/EnterPolygon.h"
#include "model/LogSink.h"
#include "model/SuperblockTables.h"
#include "model/TextureTable.h"

namespace morvane {

// Where a section lies, for the messages and log lines of entering it.
struct SectionSite {
  const std::string& FileName;
  std::string Context;   // "section 3", "superblock 2, block 1, section 3"
  int32_t Superblock = 1;
  int32_t Block = 0;     // from 1; 0 for the .COL file
  int16_t Section = 0;   // from 0, in its block's sections or the .COL file's
  bool IsNfs3 = false;

  // The origin of record `record` of the section's list `list` (of shape
  // `shape` for shape records).
  RecordOrigin Origin(RecordList list, int32_t shape, int32_t record) const {
    const auto block = static_cast<int16_t>(Block == 0 ? kColFileBlock : Block - 1);
    return {list, block, Section, shape, record};
  }
};

// Enters a shape section into the superblock, the one way of both files: the
// shapes' vertices are appended after the superblock's vertices, all shapes
// of the section in one numbering, and their polygons entered under `rules`.
void EnterShapeSection(const ShapeSectionPart& section, const SectionSite& site,
                       TexCoordRules rules, const TextureTable& textures,
                       SuperblockTables& tables);

// Enters an object section, the one way of both files, and records each
// object in the superblock's scenery. Each object moves the vertices of the
// shape it names by its position; an animated object is placed at its first
// frame and its trajectory goes to the log. `sectionNumber` is the
// section's 1-based number among the object sections of its superblock's
// blocks, or of the .COL file, which each record keeps.
void EnterObjectSection(const ObjectSectionPart& section, const SectionSite& site,
                        int32_t sectionNumber, SuperblockTables& tables, const LogSink& log);

// The trajectory report of an animated object in the log: a header line
// naming the superblock and block (block 0: the .COL file), then two lines
// for each frame k (from 1), the position in whole model units cut toward
// zero, then A, B, C and V as read.
std::string TrajectoryHeader(int32_t sb, int32_t block);
std::array<std::string, 2> TrajectoryFrameLines(int32_t k, const AnimationFrame& frame);

}  // namespace morvane
