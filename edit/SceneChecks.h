#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "edit/GlbScene.h"
#include "edit/OriginalTrack.h"
#include "edit/Refusal.h"

namespace morvane::edit {

// The checks of an edited scene against the original's that come before its
// geometry is matched: whose track it is, and which of its nodes are the
// track's.

inline constexpr const char* kExtrasAdvice =
    "export the .glb with Include > Custom Properties on (export_extras=True)";

using NodesOfNames = std::map<std::string, const SceneNode*>;

// The scene's nodes by name; two of one name are refused, the first kept.
NodesOfNames NodesByName(const GlbScene& scene, Refusals& refuse);

// The name of the mesh a node shows; empty for none.
std::string MeshName(const GlbScene& scene, const SceneNode& node);

// The frame time that made `edited` (named `editedName` in messages): its
// scene's frame time when the extras hold it, else the converter's default.
// A value that is no frame time the converter writes is a CorruptFileError.
double FrameSecondsOf(const GlbScene& edited, const std::string& editedName);

// The levels of detail that made `edited`: its scene's when the extras hold
// them, else a conversion's default (every level). A value that is no
// choice of levels is a CorruptFileError.
LevelChoice LevelsOf(const GlbScene& edited, const std::string& editedName);

// The scene's identity against the original's: the same identity version,
// game and files, told by the files' hashes, not their names, so that
// renamed or lower-case copies of the files are the same track. Another
// track's file stops the way back, with the way out. A file without the
// identity (exported without custom properties) is matched by its node
// names and corners alone. Returns whether the file has the identity.
bool CheckIdentity(const OriginalTrack& original, const GlbScene& edited, Refusals& refuse);

// What the node checks leave to the rest of the way back.
struct NodeCheck {
  // The edited file's nodes that are none of the track's, such as Blender's
  // startup Cube, a camera or a light, which are left out.
  std::vector<std::string> LeftOut;
  // The original meshes whose nodes were refused (missing, renamed, showing
  // another mesh), whose geometry is not matched: what they lost is said
  // once, by the node's refusal.
  std::set<std::string> UnmatchedMeshes;

  bool IsLeftOut(const std::string& node) const;
};

// The edited scene's nodes against the original's: the same names, meshes,
// children and (where the file has them) custom properties, no rotation or
// scale, no superblock node moved.
NodeCheck CheckNodes(const GlbScene& original, const GlbScene& edited, Refusals& refuse);

// The report's line for the nodes left out ("left out: node "Cube", which
// is not the track's"); empty when there is none.
std::string LeftOutLine(const NodeCheck& check);

}  // namespace morvane::edit
