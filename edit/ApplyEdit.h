#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "edit/GlbScene.h"
#include "edit/OriginalTrack.h"
#include "edit/Reskin.h"
#include "edit/WriteEdits.h"
#include "gltf/EmbeddedImage.h"

namespace morvane::edit {

// The way back: a track's .glb (or .gltf), edited in Blender, written into
// copies of the track's .TRK and .COL documents. Its rooms, in the order
// they work:
// - SceneFile, SceneJson, SceneAccessors, GlbScene: read the edited file,
//   which is untrusted, within what an edit of the track can need
//   (EditLimits);
// - OriginalTrack: builds the track with the conversion's builder and makes
//   its .glb scene in memory, read by the same reader;
// - SceneChecks: whose track the edited scene is, and which nodes are the
//   track's (others, such as Blender's startup Cube, are left out);
// - MatchGeometry: every edited triangle matched with the polygon and
//   corners it came from (gltf/GlbVocabulary.h, "identity");
// - ObjectChecks and Seams: what Blender does that the records cannot hold
//   (transforms applied, an animated object moved off its keys' path, a
//   seam opened);
// - WriteEdits: what differs written through the records that the
//   building's origins name;
// - Pictures and Reskin: the pictures the file (or a folder of images
//   beside it) repainted, written into the track's texture archives.
// What equals the original is kept byte for byte. Every refusal of the file
// is found and reported at once; nothing is written when there is any.

// Writes the edits of `edited` (named `editedName` in messages) into copies
// of the original's documents, whose scene MakeOriginalScene has made. An
// edit that cannot be written back is a RefusedEditError with a line for
// each refusal; nothing is returned then. The pictures that the file's
// materials show and the images of `reskin` are written into copies of
// `reskin`'s archives (WritePictures). The report's lines say what changed,
// what was recomputed, which nodes were left out and which pictures were
// written into which set.
EditedTrack ApplyEdits(const OriginalTrack& original, const GlbScene& edited,
                       const std::string& editedName, const ReskinSources& reskin = {});

// What the way back takes beside the edited file's bytes.
struct EditSources {
  // Where the original's .glb keeps its bytes beyond what memory holds.
  std::filesystem::path ScratchFolder;
  // The files that a .gltf names; none for a file read alone.
  UriBytes Files;
  // The track's pictures as a conversion embeds them, to tell the pictures
  // that the edit changed; none when the track has no archive.
  ImageSource Pictures;
  // The archives that changed pictures go into, and the image files edited
  // beside the file.
  ReskinSources Reskin;
};

// The whole way back from the edited file's bytes (named `editedName` in
// messages): read within EditLimits, matched against the original's scene
// made with the edited file's frame time, and applied.
EditedTrack ApplyEditedFile(OriginalTrack& original, std::span<const uint8_t> edited,
                            const std::string& editedName, const EditSources& sources);

}  // namespace morvane::edit
