#include "edit/SceneChecks.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <vector>

#include "gltf/GlbOutput.h"
#include "gltf/GlbVocabulary.h"

namespace morvane::edit {
namespace {

using nlohmann::json;

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

NodesOfNames NodesByName(const GlbScene& scene, const Refusal& refuse) {
  NodesOfNames nodes;
  for (const SceneNode& node : scene.Nodes) {
    if (!nodes.emplace(node.Name, &node).second) {
      refuse("two nodes are named " + Quoted(node.Name) +
             " (a copy made with Shift+D and renamed?)");
    }
  }
  return nodes;
}

std::string MeshName(const GlbScene& scene, const SceneNode& node) {
  return node.Mesh < 0 ? std::string() : scene.Meshes[static_cast<std::size_t>(node.Mesh)].Name;
}

double FrameSecondsOf(const GlbScene& edited, const std::string& editedName) {
  const json& extras = edited.SceneExtras;
  const std::string key(gltf::kFrameSecondsKey);
  if (!extras.is_object() || !extras.contains(key)) return kDefaultFrameSeconds;
  const json& value = extras[key];
  if (!value.is_number() || !(value.get<double>() >= kMinFrameSeconds) ||
      !(value.get<double>() <= kMaxFrameSeconds)) {
    std::ostringstream range;
    range << kMinFrameSeconds << " to " << kMaxFrameSeconds;
    throw CorruptFileError(editedName + ": scenes[0].extras." + key +
                               ": expected the frame time of the track's animation, from " +
                               range.str() + " seconds, not " + UntrustedText(value.dump()),
                           ErrorPlace(editedName, "JSON chunk"));
  }
  return value.get<double>();
}

void CheckIdentity(const OriginalTrack& original, const GlbScene& edited, const Refusal& refuse) {
  const json& mine = original.Scene.SceneExtras;
  const json& theirs = edited.SceneExtras;
  const bool anyExtras = theirs.is_object() ||
                         std::any_of(edited.Nodes.begin(), edited.Nodes.end(),
                                     [](const SceneNode& node) { return !node.Extras.is_null(); });
  if (!anyExtras) refuse(std::string("the file carries no custom properties; ") + kExtrasAdvice);
  if (!theirs.is_object() || !theirs.contains(std::string(gltf::kIdentityKey))) {
    refuse(
        "the scene carries no Morvane identity: apply a .glb that morvane-convert --format glb "
        "made, exported from Blender with Custom Properties on");
  }
  if (!mine.is_object()) return;
  for (const auto& [key, value] : mine.items()) {
    const auto found = theirs.find(key);
    if (found == theirs.end() || *found != value) {
      refuse("made from another track: its " + key + " is " +
             (found == theirs.end() ? std::string("missing") : UntrustedText(found->dump())) +
             ", " + UntrustedText(original.Files.TrkName) + "'s is " + value.dump());
    }
  }
}

void CheckNodes(const GlbScene& mine, const GlbScene& theirs, const Refusal& refuse) {
  const NodesOfNames originals = NodesByName(mine, Refusal("the converter's own .glb"));
  const NodesOfNames edited = NodesByName(theirs, refuse);
  for (const auto& [name, node] : edited) {
    if (!originals.contains(name)) {
      refuse("node " + Quoted(name) + " is not one of the track's (added, copied or renamed)");
    }
  }
  for (const auto& [name, node] : originals) {
    const auto found = edited.find(name);
    if (found == edited.end()) refuse("node " + Quoted(name) + " is missing (deleted or renamed)");
    const SceneNode& other = *found->second;
    if (MeshName(mine, *node) != MeshName(theirs, other)) {
      refuse("node " + Quoted(name) + " shows mesh " + Quoted(MeshName(theirs, other)) +
             " instead of " + Quoted(MeshName(mine, *node)) +
             " (a mesh split, joined, renamed or made single-user)");
    }
    if (Sorted(node->Children) != Sorted(other.Children)) {
      refuse("the children of node " + Quoted(name) + " changed (parented anew)");
    }
    if (other.Transformed) {
      refuse("node " + Quoted(name) +
             " is rotated or scaled; only moves are written back (clear them with Alt+R and "
             "Alt+S)");
    }
    if (node->Extras.is_object()) {
      for (const auto& [key, value] : node->Extras.items()) {
        if (!other.Extras.is_object() || !other.Extras.contains(key) ||
            other.Extras[key] != value) {
          refuse("the custom property " + Quoted(key) + " of node " + Quoted(name) +
                 " changed or is missing; " + kExtrasAdvice);
        }
      }
    }
  }
  if (Sorted(mine.SceneNodes) != Sorted(theirs.SceneNodes)) {
    refuse("the scene's superblock nodes changed (added, removed or parented anew)");
  }
  for (const std::string& name : mine.SceneNodes) {
    const std::optional<std::array<double, 3>>& at = edited.at(name)->Translation;
    if (at && *at != std::array<double, 3>{}) {
      refuse("superblock node " + Quoted(name) +
             " was moved; move its vertices in Edit Mode instead");
    }
  }
}

}  // namespace morvane::edit
