#pragma once

#include <cstdint>
#include <string>

#include "col/SectionHeader.h"
#include "model/Conversion.h"

namespace morvane {

// Reads the object records of the section whose header was just read, the
// one object reader of both files. Each object moves the vertices of the
// shape it names, in superblock sb, by its position; an animated object is
// placed at its first frame, and `reportHeader` followed by the lines of its
// TrajectoryReport go to the log.
void ReadObjectSection(Conversion& c, int32_t sb, const SectionHeader& header,
                       const std::string& reportHeader);

// The .COL file's object sections, placing the .COL shapes in superblock 1.
void ReadColObjects(Conversion& c, const SectionHeader& header);

}  // namespace morvane
