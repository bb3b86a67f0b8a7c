#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "edit/GlbScene.h"
#include "edit/OriginalTrack.h"

namespace morvane::edit {

// A corner of a superblock's mesh.
struct CornerIdentity {
  int32_t Polygon = 0;  // 0-based in SuperblockMesh::Polygons
  int32_t Corner = 0;   // 0-based in its MeshPolygon::Corners
};

// The original scene's polygons as Blender shows them: their meshes,
// triangles and corners, and the objects that show them.
class OriginalPolygons {
 public:
  explicit OriginalPolygons(const OriginalTrack& original);

  // "polygon 16 of superblock 2 (object "0002", at 12, 40, 0.5)" for polygon
  // q (from 0) of superblock sb (from 0): the object that shows it and its
  // centre in Blender's axes (X, -Z, Y of glTF's: the track's X, Z, Y), so
  // that it can be found in the viewport.
  std::string Name(std::size_t sb, int32_t q) const;

  // What the original scene shows of one polygon.
  struct Faces {
    std::string Mesh;
    std::string Material;
    std::vector<std::array<int32_t, 3>> Triangles;  // corner numbers
    std::array<const SceneVertex*, 4> Corners{};
  };
  // An object that shows a mesh, and where it puts it (glTF's axes).
  struct Shown {
    std::string Object;
    std::array<double, 3> At{};
  };

  const Faces& Polygon(std::size_t sb, int32_t q) const {
    return polygons_[sb][static_cast<std::size_t>(q)];
  }
  std::size_t PolygonCount(std::size_t sb) const { return polygons_[sb].size(); }
  // The superblock (from 0) of a mesh of the track; none for another mesh.
  const std::size_t* SuperblockOf(const std::string& mesh) const;
  // Where a point of a mesh lies as Blender shows it, for messages.
  std::string Place(const std::string& mesh, const std::array<float, 3>& position) const;

 private:
  std::vector<std::vector<Faces>> polygons_;  // by superblock and polygon
  std::map<std::string, std::size_t> superblockOfMesh_;
  std::map<std::string, Shown> shownBy_;  // by mesh: the first object that shows it
};

// The corner that a vertex's identity names; none for values that are no
// identity (not whole numbers from 0 below 2^24).
std::optional<CornerIdentity> IdentityOf(const SceneVertex& vertex);

// The centre of corners, as their positions' mean.
std::array<float, 3> Centre(const std::vector<const SceneVertex*>& corners);

}  // namespace morvane::edit
