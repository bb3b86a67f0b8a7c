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

// The member `key` of the scene's extras as text, for a message.
std::string ExtrasText(const json& extras, const char* key) {
  const auto found = extras.find(key);
  return found == extras.end() ? std::string("missing") : UntrustedText(found->dump());
}

// Whether a node that none of the track's nodes is named like may stand for
// one of them: a copy or a renamed node (Blender's "0002.001", a name of
// the track's form), one that shows a track's mesh or is parented to a
// track's node. The rest, such as Blender's startup Cube, are not the
// track's and are left out.
bool StandsForTrackNode(const GlbScene& original, const NodesOfNames& originals,
                        const GlbScene& edited, const NodesOfNames& editedNodes,
                        const SceneNode& node) {
  for (const auto& [name, mine] : originals) {
    if (node.Name.starts_with(name + ".")) return true;
  }
  const std::string digits = node.Name.substr(0, node.Name.find(' '));
  if (digits.size() == gltf::SuperblockNodeName(1).size() &&
      std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return true;
  }
  const std::string mesh = MeshName(edited, node);
  if (!mesh.empty() && std::any_of(original.Meshes.begin(), original.Meshes.end(),
                                   [&](const SceneMesh& m) { return m.Name == mesh; })) {
    return true;
  }
  for (const auto& [name, other] : editedNodes) {
    const auto& children = other->Children;
    if (std::find(children.begin(), children.end(), node.Name) != children.end() &&
        originals.contains(name)) {
      return true;
    }
  }
  return std::any_of(node.Children.begin(), node.Children.end(),
                     [&](const std::string& child) { return originals.contains(child); });
}

std::string QuotedList(const std::vector<std::string>& names) {
  std::vector<std::string> quoted;
  for (const std::string& name : names) quoted.push_back(Quoted(name));
  return ListText(quoted);
}

}  // namespace

bool NodeCheck::IsLeftOut(const std::string& node) const {
  return std::find(LeftOut.begin(), LeftOut.end(), node) != LeftOut.end();
}

NodesOfNames NodesByName(const GlbScene& scene, Refusals& refuse) {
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

LevelChoice LevelsOf(const GlbScene& edited, const std::string& editedName) {
  const json& extras = edited.SceneExtras;
  const std::string key(gltf::kLevelsKey);
  if (!extras.is_object() || !extras.contains(key)) return LevelChoice::All;
  const json& value = extras[key];
  const std::optional<LevelChoice> levels =
      value.is_string() ? LevelChoiceNamed(value.get<std::string>()) : std::nullopt;
  if (!levels) {
    throw CorruptFileError(editedName + ": scenes[0].extras." + key +
                               ": expected the levels of detail that the conversion took (" +
                               std::string(LevelChoiceName(LevelChoice::ThreeCounts)) + ", " +
                               std::string(LevelChoiceName(LevelChoice::High)) + " or " +
                               std::string(LevelChoiceName(LevelChoice::All)) + "), not " +
                               UntrustedText(value.dump()),
                           ErrorPlace(editedName, "JSON chunk"));
  }
  return *levels;
}

bool CheckIdentity(const OriginalTrack& original, const GlbScene& edited, Refusals& refuse) {
  const json& mine = original.Scene.SceneExtras;
  const json& theirs = edited.SceneExtras;
  if (!theirs.is_object() || !theirs.contains(gltf::kIdentityKey)) return false;
  if (theirs[gltf::kIdentityKey] != mine[gltf::kIdentityKey]) {
    refuse.Stop("its Morvane identity is of version " + ExtrasText(theirs, gltf::kIdentityKey) +
                ", which this morvane-convert does not read; convert the track again and edit "
                "the new .glb");
  }
  if (theirs.value(gltf::kGameKey, json()) != mine[gltf::kGameKey]) {
    refuse.Stop("made from a track of another game (" + ExtrasText(theirs, gltf::kGameKey) +
                "), not " + UntrustedText(original.Files.TrkName) + "'s (" +
                mine[gltf::kGameKey].dump() + ")");
  }
  for (const char* key : {gltf::kTrkHashKey, gltf::kColHashKey}) {
    if (theirs.value(key, json()) == mine[key]) continue;
    refuse.Stop(
        "made from another track: its " + std::string(key) + " is " + ExtrasText(theirs, key) +
        ", " +
        UntrustedText(key == gltf::kTrkHashKey ? original.Files.TrkName : original.Files.ColName) +
        "'s is " + mine[key].dump() +
        " (the files' hashes tell their track, whatever their "
        "names). Apply it to the track it was made of (" +
        ExtrasText(theirs, gltf::kTrackFileKey) +
        "); or, if this track is what an earlier --apply wrote, convert it again "
        "(morvane-convert --format glb) and edit the new .glb");
  }
  return true;
}

NodeCheck CheckNodes(const GlbScene& mine, const GlbScene& theirs, Refusals& refuse) {
  Refusals ownRefusals("the converter's own .glb");
  const NodesOfNames originals = NodesByName(mine, ownRefusals);
  const NodesOfNames edited = NodesByName(theirs, refuse);
  NodeCheck check;
  // The track's nodes that are missing, and the names that stand for them.
  std::set<std::string> explained;
  for (const auto& [name, node] : edited) {
    if (originals.contains(name)) continue;
    if (!StandsForTrackNode(mine, originals, theirs, edited, *node)) {
      check.LeftOut.push_back(name);
      continue;
    }
    explained.insert(name);
    std::string renamed;
    for (const auto& [original, mineNode] : originals) {
      const bool sameMesh =
          !MeshName(theirs, *node).empty() && MeshName(theirs, *node) == MeshName(mine, *mineNode);
      if (!edited.contains(original) && (sameMesh || name.starts_with(original + "."))) {
        renamed = original;
        break;
      }
    }
    if (renamed.empty()) {
      refuse("node " + Quoted(name) + " is not one of the track's (added, copied or renamed)");
      continue;
    }
    explained.insert(renamed);
    refuse("node " + Quoted(name) + " is not one of the track's: it stands for " + Quoted(renamed) +
           ", which is missing (renamed?); give it back its name");
    check.UnmatchedMeshes.insert(MeshName(mine, *originals.at(renamed)));
  }
  for (const auto& [name, node] : originals) {
    const auto found = edited.find(name);
    if (found == edited.end()) {
      if (!explained.contains(name))
        refuse("node " + Quoted(name) + " is missing (deleted or renamed)");
      explained.insert(name);
      check.UnmatchedMeshes.insert(MeshName(mine, *node));
      continue;
    }
    const SceneNode& other = *found->second;
    if (MeshName(mine, *node) != MeshName(theirs, other)) {
      refuse("node " + Quoted(name) + " shows mesh " + Quoted(MeshName(theirs, other)) +
             " instead of " + Quoted(MeshName(mine, *node)) +
             " (a mesh split, joined, renamed or made single-user)");
      check.UnmatchedMeshes.insert(MeshName(mine, *node));
    }
    if (Sorted(node->Children) != Sorted(other.Children)) {
      refuse("the children of node " + Quoted(name) + " changed (parented anew)");
    }
    if (other.Transformed) {
      refuse("node " + Quoted(name) +
             " is rotated or scaled; only moves are written back (clear them with Alt+R and "
             "Alt+S)");
    }
    // A file exported without custom properties has no extras to compare.
    if (node->Extras.is_object() && other.Extras.is_object()) {
      for (const auto& [key, value] : node->Extras.items()) {
        if (!other.Extras.contains(key) || other.Extras[key] != value) {
          refuse("the custom property " + Quoted(key) + " of node " + Quoted(name) +
                 " changed or is missing; " + kExtrasAdvice);
        }
      }
    }
  }
  // Top nodes that came or went other than as nodes refused above: parented anew.
  const auto unexplained = [&](const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    for (const std::string& name : names) {
      if (!check.IsLeftOut(name) && !explained.contains(name)) kept.push_back(name);
    }
    return Sorted(kept);
  };
  if (unexplained(mine.SceneNodes) != unexplained(theirs.SceneNodes)) {
    refuse("the scene's superblock nodes changed (added, removed or parented anew)");
  }
  for (const std::string& name : mine.SceneNodes) {
    const auto found = edited.find(name);
    if (found == edited.end()) continue;
    const std::optional<std::array<double, 3>>& at = found->second->Translation;
    if (at && *at != std::array<double, 3>{}) {
      refuse("superblock node " + Quoted(name) +
             " was moved; move its vertices in Edit Mode instead");
    }
  }
  return check;
}

std::string LeftOutLine(const NodeCheck& check) {
  if (check.LeftOut.empty()) return {};
  return std::string("left out: ") + (check.LeftOut.size() == 1 ? "node " : "nodes ") +
         QuotedList(check.LeftOut) + (check.LeftOut.size() == 1 ? ", which is" : ", which are") +
         " not the track's";
}

}  // namespace morvane::edit
