#pragma once

#include <string>

#include "edit/GlbScene.h"

namespace morvane::edit {

// The report's line for the pictures that the edited file changed or added
// ("not written back: pictures "0042" and "0043" changed, ..."), which the
// way back does not write into the track's archive; empty when every
// picture is the original's, or when the original's pictures are not known
// (no archive beside the track). A picture is told by its name and compared
// by its bytes: Blender writes an unchanged picture back as it read it.
std::string ChangedPicturesLine(const GlbScene& original, const GlbScene& edited);

}  // namespace morvane::edit
