#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "edit/GlbScene.h"
#include "edit/OriginalTrack.h"
#include "edit/Refusal.h"

namespace morvane::edit {

// Matches the edited meshes' triangles with the original's: every corner
// carries its polygon and corner (gltf/GlbVocabulary.h), so each triangle is
// matched with the polygon and corners it came from, in the mesh it came
// from, and each corner's position tells where its point went. What cannot
// be a polygon of the track (a triangle added, lost, flipped, remade or
// moved to another mesh, changed texture coordinates) is refused.

// A corner of a superblock's mesh.
struct CornerIdentity {
  int32_t Polygon = 0;  // 0-based in SuperblockMesh::Polygons
  int32_t Corner = 0;   // 0-based in its MeshPolygon::Corners
};

// The value that the edited corners give a point's vertex record, and the
// corner that first gave it.
struct PointTarget {
  VertexRecord Value;
  CornerIdentity From;
};

// What the edited meshes ask of one superblock's records.
struct SuperblockEdits {
  // By point (0-based in SuperblockMesh::Points): every point that an
  // edited corner shows, moved or not.
  std::map<int32_t, PointTarget> Points;
  // By polygon: the material of a polygon given another.
  std::map<int32_t, std::string> Materials;
};

// The edits of every superblock (from 0) that the edited scene's meshes ask
// for; a mesh that no superblock has is left to the node checks.
std::vector<SuperblockEdits> MatchGeometry(const OriginalTrack& original, const GlbScene& edited,
                                           const Refusal& refuse);

// "polygon 16 of superblock 2" for polygon q (from 0) of superblock sb (from 0).
std::string PolygonText(std::size_t sb, int32_t q);

}  // namespace morvane::edit
