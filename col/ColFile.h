#pragma once

#include "model/Conversion.h"

namespace morvane {

// Reads the whole .COL file from c.In(): header, section directory and the
// sections in file order. The texture table fills the model's TextureTable,
// the shape section starts superblock 1 with the .COL shapes, and the object
// sections place them and report animated objects.
void ReadColFile(Conversion& c);

}  // namespace morvane
