#pragma once

#include <string>
#include <vector>

#include "edit/GlbScene.h"
#include "edit/MatchGeometry.h"
#include "edit/OriginalTrack.h"
#include "edit/Refusal.h"

namespace morvane::edit {

// The new files and one line per kind of change per superblock
// ("superblock 2: 3 vertices moved, 1 polygon re-textured"); no line when
// nothing changed.
struct EditedTrack {
  Bytes Trk;
  Bytes Col;
  std::vector<TrackFile> Archives;  // the texture archives that changed (edit/Reskin.h)
  std::vector<std::string> Changes;
};

// Writes the matched edits and the edited scene's moved objects and keys
// into copies of the original's documents, through the records that the
// building's origins name: a moved point into its vertex record, a new
// material into its polygon's texture, a moved object into its position, an
// animated object's keys into its frames, and each block's clipping
// rectangle grown to hold what moved in it. What the records cannot hold is
// refused. The report counts the points the modder moved (a seam point's
// vertex records as one point) and names the rectangles that grew.
// What the checks before the writing found.
struct EditChecks {
  const NodeCheck& Nodes;
  const OriginalPolygons& Polygons;
  const GeometryMatch& Match;
  // Whether the file carries the track's identity, and with it the frame
  // time of its keys.
  bool HasIdentity = false;
};

EditedTrack WriteEdits(const OriginalTrack& original, const GlbScene& edited,
                       const EditChecks& checks, Refusals& refuse);

}  // namespace morvane::edit
