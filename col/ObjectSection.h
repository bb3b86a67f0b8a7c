#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "col/SectionHeader.h"
#include "model/Conversion.h"

namespace morvane {

// Reads the object records of the section whose header was just read, the
// one object reader of both files, and records each in the superblock's
// scenery. Each object moves the vertices of the shape it names, in
// superblock sb, by its position; an animated object is placed at its first
// frame and its trajectory goes to the log. `block` is the block of the
// section, from 1, or 0 for the .COL file.
void ReadObjectSection(Conversion& c, int32_t sb, int32_t block, const SectionHeader& header);

// The .COL file's object sections, placing the .COL shapes in superblock 1.
void ReadColObjects(Conversion& c, const SectionHeader& header);

// The trajectory report of an animated object in the log: a header line
// naming the superblock and block (block 0: the .COL file), then two lines
// for each frame k (from 1), the position in whole model units cut toward
// zero, then A, B, C and V as read.
std::string TrajectoryHeader(int32_t sb, int32_t block);
std::array<std::string, 2> TrajectoryFrameLines(int32_t k, const AnimationFrame& frame);

}  // namespace morvane
