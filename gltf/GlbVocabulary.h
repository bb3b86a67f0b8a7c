#pragma once

// The words of a Morvane .glb: its names, its attributes and the keys of its
// extras, which the glTF output writes (gltf/) and the way back reads back
// (edit/). A word changed here changes both sides.
//
// Identity for the way back: what traces an edited .glb back to the
// track's records. Blender keeps all of it when its glTF export has
// "Custom Properties" (export_extras) on; it keeps the names and the second
// texture coordinates in any case.
// - Every primitive's TEXCOORD_1 (kIdentityAttribute, Blender's UV map
//   "UVMap.001") holds per vertex (polygon, corner) as floats of whole
//   numbers, exact: the polygon's 0-based number in its superblock's
//   SuperblockMesh::Polygons (at most kMaxSbPolygons, far below 2^24) and
//   the corner's 0-based number in that polygon's MeshPolygon::Corners (0 to
//   3); the corner's Point is the superblock's point. Every corner has a
//   vertex of its own (see MeshGeometry), so no vertex stands for two
//   corners.
// - Nodes and meshes are named by their superblock (SuperblockNodeName),
//   object (ObjectNodeName) and shape (ShapeMeshName); materials by their
//   texture number (SurfaceName, "Surf__042").
// - scenes[0].extras: kIdentityKey (kIdentityVersion), kTrackFileKey and
//   kColFileKey (base names), kGameKey (Game::IdentityName), kTrkHashKey and
//   kColHashKey: the 64-bit FNV-1a of every byte of each file
//   (model/Fnv1a64.h) as 16 lowercase hexadecimal digits, and
//   kFrameSecondsKey, the frame time of the animation's keys (Blender drops
//   the asset's extras, which hold it too).
// - An object node's extras: kSuperblockKey, kBlockKey (0: the .COL file),
//   kObjectSectionKey and kRecordKey (1-based: ObjectRecord::Section and
//   ::Record), with the record's kind and shape.
// - scenes[0].extras.kLevelsKey: the levels of detail that the conversion
//   took (LevelChoiceName), by which the way back builds the track as the
//   .glb shows it.
//
// Levels of detail (model/DetailLevels.h): a superblock's node shows its
// road and ground (MeshLayer::Ground), its child LayerNodeName the high
// level's upright things; the nodes LayerNodeName of its medium and low
// levels are top nodes of the file's second scene, which glTF viewers do
// not show by default (Blender imports them with the first). Each level
// node has kLevelOfDetailKey in its extras. The asset's extras count the
// blocks read with their levels as stored and by their three counts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/DetailLevels.h"

namespace morvane::gltf {

inline constexpr int32_t kIdentityVersion = 1;

// The vertex attributes of every primitive.
inline constexpr char kPositionAttribute[] = "POSITION";
inline constexpr char kTexCoordAttribute[] = "TEXCOORD_0";
inline constexpr char kIdentityAttribute[] = "TEXCOORD_1";

// The scene's extras.
inline constexpr char kIdentityKey[] = "morvaneIdentity";
inline constexpr char kTrackFileKey[] = "trackFile";
inline constexpr char kColFileKey[] = "colFile";
inline constexpr char kGameKey[] = "game";
inline constexpr char kTrkHashKey[] = "trkFnv1a64";
inline constexpr char kColHashKey[] = "colFnv1a64";
inline constexpr char kFrameSecondsKey[] = "frameSeconds";
inline constexpr char kLevelsKey[] = "levelsOfDetail";
// The asset's extras.
inline constexpr char kStoredLevelBlocksKey[] = "storedLevelBlocks";
inline constexpr char kThreeCountBlocksKey[] = "threeCountBlocks";

// The extras of nodes and meshes: their superblock, and an object's record
// and shape.
inline constexpr char kSuperblockKey[] = "superblock";
inline constexpr char kKindKey[] = "kind";
inline constexpr char kBlockKey[] = "block";
inline constexpr char kObjectSectionKey[] = "objectSection";
inline constexpr char kRecordKey[] = "record";
inline constexpr char kShapeSectionKey[] = "shapeSection";
inline constexpr char kShapeKey[] = "shape";
inline constexpr char kLevelOfDetailKey[] = "levelOfDetail";

// A material's extras.
inline constexpr char kTextureNumberKey[] = "textureNumber";

// "0002": the node and the mesh of superblock sb's track geometry.
std::string SuperblockNodeName(int32_t sb);
// "0002 object 3": the node of object o (from 1) of superblock sb.
std::string ObjectNodeName(int32_t sb, int32_t o);
// "0002 shape 1.4": the mesh of shape `shape` (from 1) of shape section
// `section` (from 1) of superblock sb.
std::string ShapeMeshName(int32_t sb, int32_t section, int32_t shape);

// "0002 upright", "0002 medium", "0002 low": the node and the mesh of
// superblock sb's polygons of `layer`, which is not MeshLayer::Ground.
std::string LayerNodeName(int32_t sb, MeshLayer layer);
// "high" (the upright things), "medium", "low": a layer's level of detail.
std::string_view LevelOfDetailName(MeshLayer layer);

// The texture number of a material named as SurfaceName names it; none for
// another name.
std::optional<int32_t> TextureNumberOfMaterial(std::string_view name);

}  // namespace morvane::gltf
