#pragma once

#include <span>
#include <string>

#include "model/Conversion.h"
#include "model/OutputSink.h"

namespace morvane {

// Converts one track: reads the chosen .TRK file and its .COL file and hands
// the results to `outputs`, writing into the output folder beside the track.
// Every log line goes to `log` as it is written; the last is "Conversion
// complete, please exit.". A failure throws one of the errors of
// model/Errors.h and leaves the files already written in place.
void ConvertTrack(const std::string& trkFileName, const LogSink& log,
                  std::span<OutputSink* const> outputs);

// The same with the LWO2 output alone: one .lwo file per superblock.
void ConvertTrack(const std::string& trkFileName, const LogSink& log);

// Both phases of a conversion on open inputs: logs "Start to read .COL
// File", reads the .COL file from `col`, then converts the .TRK file from
// `trk` with ConvertTrkFile.
void ConvertInputs(Conversion& c, ForwardReader& col, ForwardReader& trk,
                   std::span<OutputSink* const> outputs);

// The .TRK phase, with c.Model.Input on the .TRK file: the head, then every
// superblock from 1 to SuperblockCount (none when the count is 0 or less),
// block by block with their extra sections, each superblock then handed to
// every output, between their BeginTrack and EndTrack.
void ConvertTrkFile(Conversion& c, std::span<OutputSink* const> outputs);

}  // namespace morvane
