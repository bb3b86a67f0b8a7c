#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "edit/GlbScene.h"
#include "edit/OriginalTrack.h"
#include "edit/WriteEdits.h"

namespace morvane::edit {

// The way back: a track's .glb, edited in Blender, written into copies of
// the track's .TRK and .COL documents. Its rooms, in the order they work:
// - GlbScene: reads the edited file, which is untrusted, within what an
//   edit of the track can need (EditLimits);
// - OriginalTrack: builds the track with the conversion's builder and makes
//   its .glb scene in memory, read by the same reader;
// - SceneChecks: whose track the edited scene is, and its nodes;
// - MatchGeometry: every edited triangle matched with the polygon and
//   corners it came from (gltf/GlbVocabulary.h, "identity");
// - WriteEdits: what differs written through the records that the
//   building's origins name, or refused.
// What equals the original is kept byte for byte.

// Writes the edits of `edited` (named `editedName` in messages) into copies
// of the original's documents, whose scene MakeOriginalScene has made. An
// edit that cannot be written back is a RefusedEditError naming what
// changed; nothing is returned then.
EditedTrack ApplyEdits(const OriginalTrack& original, const GlbScene& edited,
                       const std::string& editedName);

// The whole way back from the edited file's bytes (named `editedName` in
// messages): read within EditLimits, matched against the original's scene
// made with the edited file's frame time, and applied.
EditedTrack ApplyEditedFile(OriginalTrack& original, std::span<const uint8_t> edited,
                            const std::string& editedName,
                            const std::filesystem::path& scratchFolder);

}  // namespace morvane::edit
