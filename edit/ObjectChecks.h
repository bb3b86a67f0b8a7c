#pragma once

#include "edit/GlbScene.h"
#include "edit/MatchGeometry.h"
#include "edit/OriginalTrack.h"
#include "edit/Refusal.h"
#include "edit/SceneChecks.h"

namespace morvane::edit {

// What Blender does to the track's objects that their records cannot hold,
// found before anything is written:
// - Object > Apply > All Transforms (Ctrl+A) puts an object at the origin
//   and moves its shape's every point by the object's place (an animated
//   object's: its place at the current frame, so that the game would fly it
//   twice as far): a shape moved whole while its object went to the origin,
//   or by a place of its object's trajectory, is refused, with the way
//   back (undo it).
// - An animated object moved with G (not its keys): the game moves it by
//   its keys alone, so a node that left the path its keys draw is refused,
//   with the way to move it (its keys).
void CheckObjects(const OriginalTrack& original, const GlbScene& edited, const NodeCheck& nodes,
                  const GeometryMatch& match, Refusals& refuse);

}  // namespace morvane::edit
