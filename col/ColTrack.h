#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "col/ColDocument.h"
#include "model/LogSink.h"
#include "model/SuperblockTables.h"
#include "model/TextureTable.h"

namespace morvane {

// What the .COL file gives the conversion of its track.
struct ColTrack {
  TextureTable Textures;
  // The .COL shapes, placed by the .COL objects, that superblock 1 starts
  // with: only when the file has exactly 4 sections and a shape section;
  // else superblock 1 starts empty.
  SuperblockTables FirstSuperblock;
};

// The section of `document` (0-based in Sections) whose shapes superblock 1
// starts with, with the object sections after it: the last shape section of
// a file of exactly 4 sections; none otherwise.
std::optional<std::size_t> KeptShapeSection(const ColDocument& document);

// Enters the .COL file's sections in file order: the texture tables fill
// the texture records, a shape section starts the .COL geometry afresh, and
// the object sections place its shapes and log the trajectories of animated
// objects. A document cut short by a failed read is entered as far as it
// goes, so that its log lines and earlier errors come as they were read.
ColTrack BuildColTrack(const ColDocument& document, const std::string& fileName,
                       const LogSink& log);

}  // namespace morvane
