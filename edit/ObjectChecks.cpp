#include "edit/ObjectChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "gltf/GlbVocabulary.h"

namespace morvane::edit {
namespace {

// Places and moves this close (in the track's units) are the same: Blender
// keeps them as float32.
constexpr double kSamePlace = 1e-3;

using Vector = std::array<double, 3>;

double Distance(const Vector& a, const Vector& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The distance of `p` from the segment from `a` to `b`.
double DistanceFromSegment(const Vector& p, const Vector& a, const Vector& b) {
  Vector ab{};
  Vector ap{};
  double length = 0;
  double along = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    ab[i] = b[i] - a[i];
    ap[i] = p[i] - a[i];
    length += ab[i] * ab[i];
    along += ab[i] * ap[i];
  }
  const double t = length > 0 ? std::clamp(along / length, 0.0, 1.0) : 0.0;
  return Distance(p, {a[0] + t * ab[0], a[1] + t * ab[1], a[2] + t * ab[2]});
}

// The path an animated node's keys draw (glTF's axes), from the original
// scene's channel of the node.
std::vector<Vector> PathOf(const GlbScene& scene, const std::string& node) {
  std::vector<Vector> path;
  for (const SceneChannel& channel : scene.Channels) {
    if (channel.Node != node || channel.Path != "translation" || !channel.Values) continue;
    const std::vector<float>& values = *channel.Values;
    for (std::size_t k = 0; k + 3 <= values.size(); k += 3) {
      path.push_back({values[k], values[k + 1], values[k + 2]});
    }
  }
  return path;
}

bool OnPath(const Vector& p, const std::vector<Vector>& path) {
  if (path.size() == 1) return Distance(p, path.front()) <= kSamePlace;
  for (std::size_t k = 0; k + 1 < path.size(); ++k) {
    if (DistanceFromSegment(p, path[k], path[k + 1]) <= kSamePlace) return true;
  }
  return false;
}

Vector TranslationOf(const SceneNode& node) { return node.Translation.value_or(Vector{}); }

}  // namespace

void CheckObjects(const OriginalTrack& original, const GlbScene& edited, const NodeCheck& nodes,
                  const GeometryMatch& match, Refusals& refuse) {
  std::vector<std::string> applied;  // the objects whose transforms were applied
  Refusals own("the converter's own .glb");
  const NodesOfNames mine = NodesByName(original.Scene, own);
  Refusals named("the edited file");  // whose duplicate names the node checks refused
  const NodesOfNames theirs = NodesByName(edited, named);
  for (std::size_t sb = 0; sb < original.Superblocks.size(); ++sb) {
    const auto& objects = original.Superblocks[sb].Scenery.Objects;
    for (std::size_t o = 0; o < objects.size(); ++o) {
      const std::string name =
          gltf::ObjectNodeName(static_cast<int32_t>(sb + 1), static_cast<int32_t>(o + 1));
      const auto was = mine.find(name);
      const auto now = theirs.find(name);
      if (was == mine.end() || now == theirs.end() || nodes.IsLeftOut(name)) continue;
      const bool animated = objects[o].Kind == kAnimatedObject && !objects[o].Frames.empty();
      const std::vector<Vector> path =
          animated ? PathOf(original.Scene, name) : std::vector<Vector>{};
      const Vector from = TranslationOf(*was->second);
      const Vector to = TranslationOf(*now->second);
      const auto shifted = match.ShiftedMeshes.find(MeshName(original.Scene, *was->second));
      if (shifted != match.ShiftedMeshes.end()) {
        const Vector by = {shifted->second[0], shifted->second[1], shifted->second[2]};
        const bool atOrigin = Distance(to, {}) <= kSamePlace && Distance(from, {}) > kSamePlace;
        if (atOrigin || Distance(by, from) <= kSamePlace || (animated && OnPath(by, path))) {
          applied.push_back(Quoted(name));
          continue;
        }
      }
      if (animated && Distance(to, from) > kSamePlace && !OnPath(to, path)) {
        refuse("animated object " + Quoted(name) +
               " was moved off the path of its keys (with "
               "G), which the game does not show: it moves by its keys alone; move its keys "
               "instead (in the Graph Editor or the Dope Sheet, keeping their number and frames)");
      }
    }
  }
  if (applied.empty()) return;
  refuse((applied.size() == 1 ? "object " + applied.front() + "'s shape"
                              : "the shapes of " + std::to_string(applied.size()) +
                                    " objects (the first " + applied.front() + ")") +
         " moved whole by the object's place (Object > Apply > All Transforms or Location, which "
         "puts the object at the origin), which the track's files cannot hold: a shape keeps its "
         "own origin and its object the place; undo it (Ctrl+Z) and move objects with G");
}

}  // namespace morvane::edit
