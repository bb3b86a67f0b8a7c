#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "edit/GlbScene.h"
#include "edit/OriginalPolygons.h"
#include "edit/OriginalTrack.h"
#include "edit/Refusal.h"
#include "edit/SceneChecks.h"

namespace morvane::edit {

// Matches the edited meshes' triangles with the original's: every corner
// carries its polygon and corner (gltf/GlbVocabulary.h), so each triangle is
// matched with the polygon and corners it came from, in the mesh it came
// from, and each corner's position tells where its point went. What cannot
// be a polygon of the track (a face added, lost, flipped, remade or moved to
// another mesh, changed texture coordinates) is refused; a triangle of no
// area that Blender's Merge by Distance removed is no change.

// The value that the edited corners give a point's vertex record, and the
// corner that first gave it. A point's copies in a block's lower levels of
// detail that stayed where they were hold nothing back: the levels share
// the vertex record, so a move of the point's other copies moves them too
// (Firm is false while only such copies gave the value).
struct PointTarget {
  VertexRecord Value;
  CornerIdentity From;
  bool Firm = true;
};

// What the edited meshes ask of one superblock's records.
struct SuperblockEdits {
  // By point (0-based in SuperblockMesh::Points): every point that an
  // edited corner shows, moved or not.
  std::map<int32_t, PointTarget> Points;
  // By polygon: the material of a polygon given another.
  std::map<int32_t, std::string> Materials;
};

struct GeometryMatch {
  std::vector<SuperblockEdits> Edits;  // by superblock, from 0
  // The meshes whose every corner moved by one vector, and that vector
  // (glTF's axes): the mark of a transform applied to the mesh.
  std::map<std::string, std::array<float, 3>> ShiftedMeshes;
  // The triangles that Merge by Distance removes (without area, or on the
  // places of another), missing from the edited file and kept as they were.
  std::size_t KeptTriangles = 0;
  // The points (superblock from 0, point) whose copies were refused, which
  // nothing else says more about.
  std::set<std::pair<std::size_t, int32_t>> RefusedPoints;
};

// The edits that the edited scene's meshes ask for; meshes of nodes left
// out, or whose nodes were refused, are not matched.
GeometryMatch MatchGeometry(const OriginalTrack& original, const OriginalPolygons& polygons,
                            const GlbScene& edited, const NodeCheck& nodes, Refusals& refuse);

}  // namespace morvane::edit
