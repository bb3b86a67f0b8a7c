#pragma once

#include <string>
#include <vector>

#include "edit/GlbScene.h"
#include "edit/Reskin.h"

namespace morvane::edit {

// The pictures of the edited file (named `editedName`) that may have been
// repainted, by texture number: the picture each track material
// ("Surf__042") shows, where it differs in its bytes from the picture that
// the original's material shows (Blender writes an unpainted picture back
// as it read it) or the original has none there. Whether it differs in its
// texels is for ReskinArchives to tell.
std::vector<EditedImage> ChangedImages(const GlbScene& original, const GlbScene& edited,
                                       const std::string& editedName);

}  // namespace morvane::edit
