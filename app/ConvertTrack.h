#pragma once

#include <string>

#include "model/Conversion.h"

namespace morvane {

inline constexpr const char* kVersion = "v0.8";

// Converts one track: reads the chosen .TRK file and its .COL file and writes
// one .lwo file per superblock into the output folder beside them. Every log
// line goes to `log` as it is written; the last is "Conversion complete,
// please exit.". A failure throws one of the errors of model/Errors.h and
// leaves the files already written in place.
void ConvertTrack(const std::string& trkFileName, const LogSink& log);

// The .TRK phase, with c.Model.Input on the .TRK file: the head, then every
// superblock from 1 to SuperblockCount (none when the count is 0 or less),
// block by block with their extra sections, each superblock then written to
// its .lwo file in c.OutputDir.
void ConvertTrkFile(Conversion& c);

}  // namespace morvane
