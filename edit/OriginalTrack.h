#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "edit/GlbScene.h"
#include "gltf/EmbeddedImage.h"
#include "model/OutputSink.h"
#include "model/TextureTable.h"
#include "trk/DocumentRecords.h"

namespace morvane::edit {

// The track an edit was made of, as the conversion sees it: its files, their
// documents, what the conversion's builder makes of them (with the record
// each point, polygon and object came from), and the scene of the .glb that
// a conversion writes of them.

// Both files of a track, whole, as the converter reads them.
struct TrackBytes {
  std::string TrkName;  // the base names, as the .glb's identity holds them
  std::string ColName;
  bool IsNfs3 = false;
  Bytes Trk;
  Bytes Col;
};

// A file of the track as read, or as written anew, under its own name.
struct TrackFile {
  std::string Name;  // "TR000.QFS"
  Bytes Data;
};

// The track's picture sets: its archive and, beside a Need for Speed II
// track's, the mirrored set the game loads with its mirror option on.
struct TrackArchives {
  std::optional<TrackFile> Bank;      // "TR000.QFS", "ZTR000.PSH"
  std::optional<TrackFile> Mirrored;  // "TR000M.QFS"
};

struct OriginalTrack {
  TrackBytes Files;
  TrackDocuments Documents;
  TextureTable Textures;
  // Built with the levels of detail `Levels`.
  std::vector<SuperblockResult> Superblocks;
  LevelChoice Levels = LevelChoice::All;
  // The scene of the .glb that a conversion with the frame time
  // SceneFrameSeconds makes, once MakeOriginalScene has made it.
  GlbScene Scene;
  std::optional<double> SceneFrameSeconds;
};

// Reads both files and builds them with the conversion's builder, with
// every level of detail: the most that a .glb of the track shows. Errors of
// the track's files are the readers'.
OriginalTrack ReadOriginalTrack(TrackBytes files);

// What an edited .glb of `original` may hold: no more triangle corners than
// its polygons have, and a JSON chunk of at most a generous multiple of its
// files' sizes, so that reading a hostile file takes memory in proportion
// to the track.
GlbLimits EditLimits(const OriginalTrack& original);

// The .glb that a conversion with `frameSeconds` (and `pictures`, when
// given) makes of `original`, with its levels of detail, made by the glTF
// output into memory. Bytes beyond what the glTF output keeps in memory go
// to a scratch file in `scratchFolder`.
Bytes ConvertedGlb(const OriginalTrack& original, double frameSeconds,
                   const std::filesystem::path& scratchFolder, const ImageSource& pictures = {});

// Makes original.Scene with `frameSeconds` and `levels` (the track built
// anew for other levels than it was), unless it was made so already:
// ConvertedGlb read back by the reader of edited files. `pictures`, when
// given, are the pictures that a conversion embeds.
void MakeOriginalScene(OriginalTrack& original, double frameSeconds, LevelChoice levels,
                       const std::filesystem::path& scratchFolder,
                       const ImageSource& pictures = {});

}  // namespace morvane::edit
