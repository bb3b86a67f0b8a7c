#pragma once

#include <cstdint>

#include "col/SectionHeader.h"
#include "model/Conversion.h"
#include "model/EnterPolygon.h"

namespace morvane {

// Reads the shape records of the section whose header was just read, the one
// shape reader of both files. The shapes' vertices are appended to superblock
// sb's VertexTable, all shapes of the section in one numbering, and their
// polygons entered under `rules`. Returns with FileOffset at the end of the
// last record.
void ReadShapeSection(Conversion& c, int32_t sb, const SectionHeader& header, TexCoordRules rules);

// The .COL file's shape section: starts superblock 1 afresh and enters the
// shapes there under the .COL rules, so that they can join the first
// superblock's file.
void ReadColShapes(Conversion& c, const SectionHeader& header);

}  // namespace morvane
