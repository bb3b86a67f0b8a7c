#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "col/ColDocument.h"
#include "edit/GlbScene.h"
#include "model/OutputSink.h"
#include "model/TextureTable.h"
#include "trk/TrkDocument.h"

namespace morvane::edit {

// The way back: a track's .glb, edited in Blender, written into copies of
// the track's .TRK and .COL documents.
//
// Matching: every corner of the edited meshes carries its polygon and
// corner (TEXCOORD_1, see gltf/SuperblockScene.h), so each triangle is
// matched to the polygon and corners it came from, in the mesh it came from;
// nodes and meshes are matched by name, the track by the scene's extras.
// The edited file is compared with the .glb that a conversion of the original
// track makes, read by the same reader: what equals it is kept byte for
// byte, what differs is written back or refused.

// Both files of a track, whole, as the converter reads them.
struct TrackBytes {
  std::string TrkName;  // the base names, as the .glb's identity holds them
  std::string ColName;
  bool IsNfs3 = false;
  Bytes Trk;
  Bytes Col;
};

// The original track: its documents, what the conversion builds of them and
// the .glb scene it makes.
struct OriginalTrack {
  TrackBytes Files;
  TrkDocument Trk;
  ColDocument Col;
  TextureTable Textures;
  std::vector<SuperblockResult> Superblocks;
  // The scene of the .glb that a conversion with the frame time
  // SceneFrameSeconds makes, once MakeOriginalScene has made it.
  GlbScene Scene;
  std::optional<double> SceneFrameSeconds;
};

// The frame time that made `edited` (named `editedName` in messages): its
// scene's "frameSeconds" when the extras hold it, else the converter's
// default. A value that is no frame time the converter writes is a
// CorruptFileError.
double FrameSecondsOf(const GlbScene& edited, const std::string& editedName);

// Reads both files and builds what a conversion builds of them. Errors of
// the track's files are the readers'.
OriginalTrack ReadOriginalTrack(TrackBytes files);

// What an edited .glb of `original` may hold: no more triangle corners than
// its polygons have, and a JSON chunk of at most a generous multiple of its
// files' sizes, so that reading a hostile file takes memory in proportion
// to the track.
GlbLimits EditLimits(const OriginalTrack& original);

// Makes original.Scene with `frameSeconds`, unless it was made with that
// frame time already: the .glb a conversion makes, written into a file of
// `scratchFolder` that is removed once read back.
void MakeOriginalScene(OriginalTrack& original, double frameSeconds,
                       const std::filesystem::path& scratchFolder);

// The new files and one line per kind of change per superblock
// ("superblock 2: 3 vertices moved, 1 polygon re-textured"); no line when
// nothing changed.
struct EditedTrack {
  Bytes Trk;
  Bytes Col;
  std::vector<std::string> Changes;
};

// Writes the edits of `edited` (named `editedName` in messages) into copies
// of the original's documents. An edit that cannot be written back is a
// RefusedEditError naming what changed; nothing is returned then.
EditedTrack ApplyEdits(const OriginalTrack& original, const GlbScene& edited,
                       const std::string& editedName);

// The whole way back from the edited file's bytes (named `editedName` in
// messages): read within EditLimits, matched against the original's scene
// made with the edited file's frame time, and applied.
EditedTrack ApplyEditedFile(OriginalTrack& original, std::span<const uint8_t> edited,
                            const std::string& editedName,
                            const std::filesystem::path& scratchFolder);

}  // namespace morvane::edit
