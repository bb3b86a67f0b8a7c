#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "app/TrackPaths.h"

namespace morvane {

// The file `name` in `folder` (the current folder when empty): as named when
// that exists, else the folder's regular file whose name equals `name` but
// for the letter case of ASCII letters, the first in sorted order when there
// are several. Nothing when there is none or the folder cannot be listed.
std::optional<std::filesystem::path> FindInAnyCase(const std::filesystem::path& folder,
                                                   const std::filesystem::path& name);

// A companion file of the track `trkFileName` (its .COL file, its texture
// archive), whose name `nameOf` takes from the track's derived paths
// (&TrackPaths::ColFileName): the file derived from the track's name as it
// is, when it exists; else the one derived from the track's name in upper
// case, found in any letter case ("tr00.trk" goes with "tr00.col",
// "zzztr00.trk" with "ztr00.col"); else the first, whose absence then shows
// when it is opened.
std::filesystem::path LocateCompanion(
    const std::filesystem::path& trkFileName,
    const std::function<std::filesystem::path(const TrackPaths&)>& nameOf);

// The track's picture archive: "TR000.QFS" beside "TR00.TRK" (the name
// without its extension, then "0.QFS"), "ZTR000.PSH" beside "ZZZTR00.TRK"
// (the .COL file's name without its extension, then "0.PSH").
std::filesystem::path TextureArchiveName(const TrackPaths& paths);

// The track's picture archive, found as LocateCompanion finds it; nothing
// when there is none.
std::optional<std::filesystem::path> FindTextureArchive(const std::filesystem::path& trkFileName);

// The mirrored set beside a Need for Speed II track's archive, which the
// game loads with its mirror option on: "TR000M.QFS" beside "TR000.QFS".
std::filesystem::path MirroredArchiveName(const TrackPaths& paths);

// The track's mirrored set, found as LocateCompanion finds it; nothing when
// there is none, and for a PlayStation track, whose game has no such file.
std::optional<std::filesystem::path> FindMirroredArchive(const std::filesystem::path& trkFileName);

}  // namespace morvane
