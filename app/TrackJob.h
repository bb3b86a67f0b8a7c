#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/Errors.h"
#include "model/Game.h"
#include "model/ProductNames.h"

namespace morvane {

// One track to convert, the track's plan: every file it reads and writes
// resolved once, before the conversion starts, which every output, front
// end and atlas card takes its names from.
struct TrackJob {
  std::filesystem::path TrkFile;  // as the user chose it
  // The .COL file as found in any letter case; when there is none, the name
  // derived from the track's, whose absence then shows when it is opened.
  std::filesystem::path ColFile;
  // The texture archive as found in any letter case; nothing when there is none.
  std::optional<std::filesystem::path> Archive;
  // The archive's name as the game's discs spell it ("TR000.QFS"), which
  // the notice of a missing archive names.
  std::filesystem::path ArchiveName;
  morvane::Game Game;
  ProductNames Names;  // the output folder and what the outputs write into it

  // The files the conversion reads: the .TRK and .COL files and the
  // archive, when there is one.
  std::vector<std::filesystem::path> InputFiles() const;
};

// The names of what a conversion of the track `trkFile` writes into
// `folder`: each output's file named as that output names it (GlbFileName,
// ViewerPageFileName, MapFileName).
ProductNames NameProducts(const std::filesystem::path& trkFile,
                          const std::filesystem::path& folder);

// The job of the track `trkFile`: its .COL file and texture archive found as
// LocateCompanion finds them, its game and output folder as DeriveTrackPaths
// tells them (in `outputRoot` when one is given).
TrackJob ResolveTrackJob(const std::filesystem::path& trkFile,
                         const std::filesystem::path& outputRoot = {});

// The jobs of the tracks that the command line's arguments name: each
// argument is a track file, taken as it is, or a folder, searched
// recursively for files with the extension .TRK in any letter case, which
// follow in sorted order. With an `outputRoot`, a track given as a file has
// its output folder in it, and a track found in a folder in the same
// subfolder of it as the track's of the folder searched ("games/nfs2/TR00.TRK"
// of the argument "games" converts into "outputRoot/nfs2/TR000/"). An
// argument that is neither an existing file nor a folder, a folder without a
// track, and two tracks for one output folder are UsageErrors.
std::vector<TrackJob> ListJobs(std::span<const std::filesystem::path> arguments,
                               const std::filesystem::path& outputRoot);

// What the track's failure line says after the program's name: the error's
// message, preceded by the track's file name unless the error happened in
// the track's .TRK file, which the message names already
// ("TR00.TRK: cannot open TR00.COL: ..." but "TR00.TRK, superblock 2, ...").
std::string FailureText(const TrackJob& job, const std::string& message, const ErrorPlace* place);

}  // namespace morvane
