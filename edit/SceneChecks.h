#pragma once

#include <map>
#include <string>

#include "edit/GlbScene.h"
#include "edit/OriginalTrack.h"
#include "edit/Refusal.h"

namespace morvane::edit {

// The checks of an edited scene against the original's that come before its
// geometry is matched: whose track it is, and which nodes it has.

inline constexpr const char* kExtrasAdvice =
    "export the .glb with Include > Custom Properties on (export_extras=True)";

using NodesOfNames = std::map<std::string, const SceneNode*>;

// The scene's nodes by name; two of one name are refused.
NodesOfNames NodesByName(const GlbScene& scene, const Refusal& refuse);

// The name of the mesh a node shows; empty for none.
std::string MeshName(const GlbScene& scene, const SceneNode& node);

// The frame time that made `edited` (named `editedName` in messages): its
// scene's frame time when the extras hold it, else the converter's default.
// A value that is no frame time the converter writes is a CorruptFileError.
double FrameSecondsOf(const GlbScene& edited, const std::string& editedName);

// The scene's identity against the original's: every member of the
// original scene's extras must come back equal.
void CheckIdentity(const OriginalTrack& original, const GlbScene& edited, const Refusal& refuse);

// The edited scene's nodes against the original's: the same names, meshes,
// children and custom properties, no rotation or scale, no superblock node
// moved.
void CheckNodes(const GlbScene& original, const GlbScene& edited, const Refusal& refuse);

}  // namespace morvane::edit
