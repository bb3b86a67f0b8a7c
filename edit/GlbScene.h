#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace morvane::edit {

// An edited file as the way back reads it: only what an edit can change or what
// tells where a part came from, by name, with every triangle's vertices
// resolved. The file is untrusted: every offset, count and stride of its
// accessors is checked against the binary chunk before a byte is read, and
// anything that cannot be read is one of the project's errors (mostly a
// CorruptFileError) naming the file, the object ("accessors[3]") or the
// byte offset, and what was expected. Names from the file appear in messages
// as UntrustedText shows them. Its JSON nests at most kMostJsonDepth deep
// (the converter writes 6, Blender a few more), and what it holds is checked
// against GlbLimits before the memory that it takes is used, so that the
// memory of reading a file stays within a small multiple of its size.

// One corner of a triangle: its position, its texture coordinates
// (TEXCOORD_0) and its identity (TEXCOORD_1: the polygon and the corner it
// came from, see gltf/SuperblockScene.h).
struct SceneVertex {
  std::array<float, 3> Position{};
  std::array<float, 2> TexCoord{};
  std::array<float, 2> Identity{};
};

struct ScenePrimitive {
  std::string Material;              // the material's name; empty for none
  bool HasIdentity = false;          // whether it has TEXCOORD_1
  std::vector<SceneVertex> Corners;  // three per triangle, in index order
};

struct SceneMesh {
  std::string Name;
  std::vector<ScenePrimitive> Primitives;
};

struct SceneNode {
  std::string Name;
  int32_t Mesh = -1;  // into GlbScene::Meshes
  std::optional<std::array<double, 3>> Translation;
  // A rotation, scale or matrix other than the identity.
  bool Transformed = false;
  std::vector<std::string> Children;  // their names
  nlohmann::json Extras;              // null when the node has none
};

// One channel of any animation of the file, with its keys. Channels that
// share an accessor share its values.
struct SceneChannel {
  std::string Node;
  std::string Path;  // "translation", "rotation", "scale", "weights"
  std::shared_ptr<const std::vector<float>> Times;
  std::shared_ptr<const std::vector<float>> Values;  // Components() per key
};

// A picture that the file embeds or names, as its bytes.
struct SceneImage {
  std::string Name;
  std::vector<uint8_t> Bytes;
};

// A material, and the picture its base colour shows.
struct SceneMaterial {
  std::string Name;
  int32_t Image = -1;  // into GlbScene::Images; -1 for none
};

struct GlbScene {
  nlohmann::json SceneExtras;  // of the first scene; null when it has none
  std::vector<std::string> SceneNodes;  // the top nodes' names, of every scene
  std::vector<SceneNode> Nodes;
  std::vector<SceneMesh> Meshes;
  std::vector<SceneChannel> Channels;
  std::vector<SceneImage> Images;
  std::vector<SceneMaterial> Materials;
};

inline constexpr int kMostJsonDepth = 64;

// What a file may hold at most: an edited file no more than an edit of its
// track can need.
struct GlbLimits {
  int64_t JsonBytes = std::numeric_limits<int64_t>::max();  // of the JSON chunk
  int64_t Corners = std::numeric_limits<int64_t>::max();    // of every primitive together
};

// The bytes that a URI of a .gltf file names (`where` names the URI's place
// in messages): data in the URI, or a file beside the .gltf.
using UriBytes =
    std::function<std::vector<uint8_t>(const std::string& uri, const std::string& where)>;

// Reads a whole .glb, or a .gltf with the files it names (through
// `uriBytes`), held in `bytes` (edit/SceneFile.cpp); `fileName` names it in
// messages.
GlbScene ReadGlbScene(std::span<const uint8_t> bytes, const std::string& fileName,
                      const GlbLimits& limits = {}, const UriBytes& uriBytes = {});

// The files beside a .gltf in `folder` that its URIs name: a name leads to
// a regular file in the folder or below it, through no link, never to an
// absolute path or through ".."; anything else is a CorruptFileError naming
// `fileName`, the .gltf.
UriBytes FilesBeside(const std::filesystem::path& folder, const std::string& fileName);

// The scene of a file's parsed JSON and its one buffer, within `limits`;
// images that name URIs are read through `uriBytes`.
GlbScene ReadScene(const nlohmann::json& root, std::span<const uint8_t> buffer,
                   const std::string& fileName, const GlbLimits& limits, const UriBytes& uriBytes);

}  // namespace morvane::edit
