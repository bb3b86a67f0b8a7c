#include "edit/ApplyEdit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "col/ColTrack.h"
#include "edit/TrackRecordMap.h"
#include "gltf/GlbOutput.h"
#include "gltf/SuperblockScene.h"
#include "model/Errors.h"
#include "model/FieldDecoders.h"
#include "model/Fnv1a64.h"
#include "model/ForwardReader.h"
#include "model/LittleEndian.h"
#include "model/SuperblockMesh.h"
#include "trk/BuildSuperblock.h"

namespace morvane::edit {
namespace {

using nlohmann::json;

// A vertex offset is an s16 in 1/256 of the model unit: from -128 to just
// under 128 units of its reference point (a shape's: of its origin).
constexpr int64_t kMostVertexOffset = std::numeric_limits<int16_t>::max();
constexpr int64_t kLeastVertexOffset = std::numeric_limits<int16_t>::min();
// The block header's clipping rectangle: 4 corners of x, height, y (16.16).
constexpr std::size_t kClippingAt = 16;
constexpr std::size_t kClippingCorners = 4;
constexpr std::size_t kClippingCornerSize = 12;
// Identities are whole numbers carried in floats: exact below 2^24.
constexpr float kMostIdentity = 16777216.0f;

constexpr const char* kCopiesAdvice =
    "move every copy of a point together: in Edit Mode box-select all of them (they lie on one "
    "spot), or snap them to one vertex (Snap To: Vertex), then move";
constexpr const char* kExtrasAdvice =
    "export the .glb with Include > Custom Properties on (export_extras=True)";
constexpr const char* kSamplingAdvice =
    "export with Animation > Always Sample Animations off (export_force_sampling=False), which "
    "keeps keys at the frame times that morvane-convert wrote";

// A name from the edited file, in quotes, as a message shows it.
std::string Quoted(const std::string& name) { return "\"" + UntrustedText(name) + "\""; }

// Refuses the edit: the message names the edited file and what changed.
class Refusal {
 public:
  explicit Refusal(std::string file) : file_(std::move(file)) {}
  [[noreturn]] void operator()(const std::string& what) const {
    throw RefusedEditError(file_ + ": " + what + "; nothing written", ErrorPlace(file_));
  }

 private:
  std::string file_;
};

struct CornerIdentity {
  int32_t Polygon = 0;
  int32_t Corner = 0;
};

std::optional<CornerIdentity> IdentityOf(const SceneVertex& vertex) {
  for (const float value : vertex.Identity) {
    if (!(value >= 0 && value < kMostIdentity) || std::floor(value) != value) return std::nullopt;
  }
  return CornerIdentity{static_cast<int32_t>(vertex.Identity[0]),
                        static_cast<int32_t>(vertex.Identity[1])};
}

// What the original scene shows of one polygon.
struct PolygonFaces {
  std::string Mesh;
  std::string Material;
  std::vector<std::array<int32_t, 3>> Triangles;  // corner numbers
  std::array<const SceneVertex*, 4> Corners{};
};

// The original scene's polygons by superblock (from 0) and polygon number,
// and the superblock of each of its meshes.
struct OriginalFaces {
  std::vector<std::vector<PolygonFaces>> Polygons;
  std::map<std::string, std::size_t> SuperblockOfMesh;
};

std::map<std::string, const SceneNode*> NodesByName(const GlbScene& scene, const Refusal& refuse) {
  std::map<std::string, const SceneNode*> nodes;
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

OriginalFaces CollectOriginalFaces(const OriginalTrack& original) {
  const GlbScene& scene = original.Scene;
  OriginalFaces faces;
  const std::map<std::string, const SceneNode*> nodes =
      NodesByName(scene, Refusal("the converter's own .glb"));
  for (std::size_t sb = 0; sb < original.Superblocks.size(); ++sb) {
    faces.Polygons.emplace_back(original.Superblocks[sb].Mesh.Polygons.size());
    const auto top = nodes.find(SuperblockName(static_cast<int32_t>(sb + 1)));
    if (top == nodes.end()) continue;
    faces.SuperblockOfMesh[MeshName(scene, *top->second)] = sb;
    for (const std::string& child : top->second->Children) {
      faces.SuperblockOfMesh[MeshName(scene, *nodes.at(child))] = sb;
    }
  }
  faces.SuperblockOfMesh.erase(std::string());
  for (const SceneMesh& mesh : scene.Meshes) {
    const auto sb = faces.SuperblockOfMesh.find(mesh.Name);
    if (sb == faces.SuperblockOfMesh.end()) continue;
    std::vector<PolygonFaces>& polygons = faces.Polygons[sb->second];
    for (const ScenePrimitive& primitive : mesh.Primitives) {
      for (std::size_t t = 0; t + 3 <= primitive.Corners.size(); t += 3) {
        std::array<int32_t, 3> corners{};
        std::optional<CornerIdentity> identity;
        for (std::size_t i = 0; i < 3; ++i) {
          identity = IdentityOf(primitive.Corners[t + i]);
          if (!identity || static_cast<std::size_t>(identity->Polygon) >= polygons.size() ||
              identity->Corner > 3) {
            throw Error("the converter's .glb of the track has a corner without its polygon identity");
          }
          corners[i] = identity->Corner;
          polygons[static_cast<std::size_t>(identity->Polygon)]
              .Corners[static_cast<std::size_t>(identity->Corner)] = &primitive.Corners[t + i];
        }
        PolygonFaces& polygon = polygons[static_cast<std::size_t>(identity->Polygon)];
        polygon.Mesh = mesh.Name;
        polygon.Material = primitive.Material;
        polygon.Triangles.push_back(corners);
      }
    }
  }
  return faces;
}

// Whether `b` lists the corners of `a` in the same turn, from any corner.
bool SameTurn(const std::array<int32_t, 3>& a, const std::array<int32_t, 3>& b) {
  for (std::size_t r = 0; r < 3; ++r) {
    if (a[0] == b[r] && a[1] == b[(r + 1) % 3] && a[2] == b[(r + 2) % 3]) return true;
  }
  return false;
}

std::string PolygonText(std::size_t sb, int32_t q) {
  return "polygon " + std::to_string(q) + " of superblock " + std::to_string(sb + 1);
}

// Checks the scene's extras against the original's: every member the
// converter wrote must come back equal.
void CheckIdentity(const OriginalTrack& original, const GlbScene& edited, const Refusal& refuse) {
  const json& mine = original.Scene.SceneExtras;
  const json& theirs = edited.SceneExtras;
  const bool anyExtras = theirs.is_object() ||
                         std::any_of(edited.Nodes.begin(), edited.Nodes.end(),
                                     [](const SceneNode& node) { return !node.Extras.is_null(); });
  if (!anyExtras) refuse(std::string("the file carries no custom properties; ") + kExtrasAdvice);
  if (!theirs.is_object() || !theirs.contains("morvaneIdentity")) {
    refuse("the scene carries no Morvane identity: apply a .glb that morvane-convert --format glb "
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
  const auto originals = NodesByName(mine, Refusal("the converter's own .glb"));
  const auto edited = NodesByName(theirs, refuse);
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
    std::vector<std::string> a = node->Children;
    std::vector<std::string> b = other.Children;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b) refuse("the children of node " + Quoted(name) + " changed (parented anew)");
    if (other.Transformed) {
      refuse("node " + Quoted(name) +
             " is rotated or scaled; only moves are written back (clear them with Alt+R and "
             "Alt+S)");
    }
    if (node->Extras.is_object()) {
      for (const auto& [key, value] : node->Extras.items()) {
        if (!other.Extras.is_object() || !other.Extras.contains(key) || other.Extras[key] != value) {
          refuse("the custom property " + Quoted(key) + " of node " + Quoted(name) +
                 " changed or is missing; " + kExtrasAdvice);
        }
      }
    }
  }
  std::vector<std::string> a = mine.SceneNodes;
  std::vector<std::string> b = theirs.SceneNodes;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  if (a != b) refuse("the scene's superblock nodes changed (added, removed or parented anew)");
  for (const std::string& name : mine.SceneNodes) {
    const std::optional<std::array<double, 3>>& at = edited.at(name)->Translation;
    if (at && *at != std::array<double, 3>{}) {
      refuse("superblock node " + Quoted(name) +
             " was moved; move its vertices in Edit Mode instead");
    }
  }
}

// The new value of one vertex record, and the corner that first gave it.
struct PointTarget {
  VertexRecord Value;
  CornerIdentity From;
};

struct SuperblockEdits {
  std::map<int32_t, PointTarget> Points;
  std::map<int32_t, std::string> Materials;  // by polygon: the edited material
};

// The record offset `units` model units away from `value` on one axis,
// rounded to the record's 1/256 steps; refused beyond an s16.
int16_t MovedOffset(int16_t value, double units, const std::string& where, const Refusal& refuse) {
  const double moved = value + std::round(units * kVertexOffsetStep);
  if (!(moved >= kLeastVertexOffset && moved <= kMostVertexOffset)) {
    refuse(where + " would lie " + std::to_string(moved / kVertexOffsetStep) +
           " units from its reference point; a vertex record holds -128 to 127.996 units "
           "(-32768 to 32767 steps of 1/256) from it");
  }
  return static_cast<int16_t>(moved);
}

class GeometryMatcher {
 public:
  GeometryMatcher(const OriginalTrack& original, const OriginalFaces& faces,
                  std::vector<SuperblockRecords>& records, const Refusal& refuse)
      : original_(original), faces_(faces), records_(records), refuse_(refuse),
        edits_(original.Superblocks.size()), seen_(original.Superblocks.size()) {
    for (std::size_t sb = 0; sb < seen_.size(); ++sb) {
      for (const PolygonFaces& polygon : faces.Polygons[sb]) {
        seen_[sb].emplace_back(polygon.Triangles.size(), 0);
      }
    }
  }

  void Mesh(const SceneMesh& mesh) {
    const auto sb = faces_.SuperblockOfMesh.find(mesh.Name);
    if (sb == faces_.SuperblockOfMesh.end()) return;  // the node checks refused it
    for (const ScenePrimitive& primitive : mesh.Primitives) {
      if (!primitive.HasIdentity) {
        refuse_("mesh " + Quoted(mesh.Name) +
                " lost its second UV map (UVMap.001, TEXCOORD_1), which tells each corner's "
                "polygon");
      }
      for (std::size_t t = 0; t + 3 <= primitive.Corners.size(); t += 3) {
        Triangle(mesh.Name, sb->second, primitive, t);
      }
    }
  }

  // Every original triangle must have come back once.
  std::vector<SuperblockEdits> Finish() {
    for (std::size_t sb = 0; sb < seen_.size(); ++sb) {
      for (std::size_t q = 0; q < seen_[sb].size(); ++q) {
        for (const int32_t count : seen_[sb][q]) {
          if (count == 0) {
            refuse_(PolygonText(sb, static_cast<int32_t>(q)) + " lost a triangle (faces deleted, "
                    "or a mesh separated)");
          }
          if (count > 1) {
            refuse_(PolygonText(sb, static_cast<int32_t>(q)) + " has a triangle twice (faces "
                    "added or duplicated)");
          }
        }
      }
    }
    return std::move(edits_);
  }

 private:
  void Triangle(const std::string& mesh, std::size_t sb, const ScenePrimitive& primitive,
                std::size_t t) {
    const std::vector<PolygonFaces>& polygons = faces_.Polygons[sb];
    std::array<int32_t, 3> corners{};
    int32_t q = -1;
    for (std::size_t i = 0; i < 3; ++i) {
      const std::optional<CornerIdentity> identity = IdentityOf(primitive.Corners[t + i]);
      const bool known = identity && static_cast<std::size_t>(identity->Polygon) < polygons.size() &&
                         identity->Corner < 4 &&
                         polygons[static_cast<std::size_t>(identity->Polygon)]
                                 .Corners[static_cast<std::size_t>(identity->Corner)] != nullptr;
      if (!known) {
        refuse_("mesh " + Quoted(mesh) +
                " has a triangle with a vertex that no polygon of superblock " +
                std::to_string(sb + 1) + " has (faces or vertices added, or UVMap.001 edited)");
      }
      if (q >= 0 && identity->Polygon != q) {
        refuse_("mesh " + Quoted(mesh) + " has a triangle joining " + PolygonText(sb, q) + " and " +
                PolygonText(sb, identity->Polygon) + " (faces added or remade)");
      }
      q = identity->Polygon;
      corners[i] = identity->Corner;
    }
    const PolygonFaces& polygon = polygons[static_cast<std::size_t>(q)];
    if (polygon.Mesh != mesh) {
      refuse_(PolygonText(sb, q) + " moved from mesh " + Quoted(polygon.Mesh) + " to " +
              Quoted(mesh) + " (meshes split or joined)");
    }
    MatchTriangle(sb, q, polygon, corners);
    NoteMaterial(sb, q, primitive.Material);
    for (std::size_t i = 0; i < 3; ++i) Corner(sb, q, corners[i], primitive.Corners[t + i]);
  }

  void MatchTriangle(std::size_t sb, int32_t q, const PolygonFaces& polygon,
                     const std::array<int32_t, 3>& corners) {
    for (std::size_t k = 0; k < polygon.Triangles.size(); ++k) {
      if (SameTurn(polygon.Triangles[k], corners)) {
        ++seen_[sb][static_cast<std::size_t>(q)][k];
        return;
      }
      const std::array<int32_t, 3> flipped = {corners[0], corners[2], corners[1]};
      if (SameTurn(polygon.Triangles[k], flipped)) {
        refuse_(PolygonText(sb, q) + " was flipped (its corners turn the other way)");
      }
    }
    refuse_(PolygonText(sb, q) + " has a triangle of corners it never had (faces remade)");
  }

  void NoteMaterial(std::size_t sb, int32_t q, const std::string& material) {
    std::map<int32_t, std::string>& materials = edits_[sb].Materials;
    const auto [at, isNew] = materials.try_emplace(q, material);
    if (!isNew && at->second != material) {
      refuse_("the two triangles of " + PolygonText(sb, q) + " have different materials (" +
              Quoted(at->second) + ", " + Quoted(material) + "); give both the same");
    }
  }

  void Corner(std::size_t sb, int32_t q, int32_t c, const SceneVertex& vertex) {
    const SceneVertex& was = *faces_.Polygons[sb][static_cast<std::size_t>(q)]
                                  .Corners[static_cast<std::size_t>(c)];
    if (vertex.TexCoord != was.TexCoord) {
      refuse_("the texture coordinates of " + PolygonText(sb, q) + " changed; the track's "
              "files cannot hold them (give the face another material instead)");
    }
    const MeshPolygon& polygon =
        original_.Superblocks[sb].Mesh.Polygons[static_cast<std::size_t>(q)];
    const int32_t point = polygon.Corners[static_cast<std::size_t>(c)].Point;
    const PointRecord& source = records_[sb].Points[static_cast<std::size_t>(point)];
    const std::string where = "superblock " + std::to_string(sb + 1) + ", " + source.Label;
    VertexRecord value = *source.Record;
    if (vertex.Position != was.Position) {
      std::array<double, 3> units{};
      for (std::size_t i = 0; i < 3; ++i) {
        if (!std::isfinite(vertex.Position[i])) refuse_(where + " was given a position that is not a number");
        units[i] = static_cast<double>(vertex.Position[i]) - was.Position[i];
      }
      // glTF's (X, Y, -Z) back to the records' axes.
      value.X = MovedOffset(value.X, units[0], where, refuse_);
      value.Y = MovedOffset(value.Y, units[1], where, refuse_);
      value.Z = MovedOffset(value.Z, -units[2], where, refuse_);
    }
    const CornerIdentity here{q, c};
    const auto [at, isNew] = edits_[sb].Points.try_emplace(point, PointTarget{value, here});
    if (!isNew && at->second.Value != value) {
      refuse_(where + ": its copies were moved to different places (" +
              PolygonText(sb, at->second.From.Polygon) + ", corner " +
              std::to_string(at->second.From.Corner + 1) + " and " + PolygonText(sb, q) +
              ", corner " + std::to_string(c + 1) + "); " + kCopiesAdvice);
    }
  }

  const OriginalTrack& original_;
  const OriginalFaces& faces_;
  std::vector<SuperblockRecords>& records_;
  const Refusal& refuse_;
  std::vector<SuperblockEdits> edits_;
  std::vector<std::vector<std::vector<int32_t>>> seen_;  // by superblock, polygon, triangle
};

// The texture record (from 0) of texture number `number` for a polygon
// whose record is `current`: one of the same flags when there is one, so
// that the corners keep their texture coordinates.
std::optional<int32_t> TextureRecordOf(const TextureTable& textures, int32_t number, int32_t current) {
  const uint8_t flags = textures.Record(current + 1).Flags;
  std::optional<int32_t> first;
  for (int32_t r = 1; r <= textures.Count; ++r) {
    const TextureEntry& entry = textures.Record(r);
    if (entry.TextureNumber != number) continue;
    if (entry.Flags == flags) return r - 1;
    if (!first) first = r - 1;
  }
  return first;
}

std::optional<int32_t> TextureNumberOf(const std::string& material) {
  constexpr std::string_view kPrefix = "Surf__";
  if (!material.starts_with(kPrefix) || material.size() > kPrefix.size() + 6) return std::nullopt;
  int32_t number = 0;
  for (const char digit : material.substr(kPrefix.size())) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + (digit - '0');
  }
  if (SurfaceName(number) != material) return std::nullopt;
  return number;
}

// 16.16 of a model-axes coordinate, refused outside an s32.
int32_t Fixed(double units, const std::string& where, const Refusal& refuse) {
  const double fixed = std::round(units * kFixedPointOne);
  if (!(fixed >= std::numeric_limits<int32_t>::min() && fixed <= std::numeric_limits<int32_t>::max())) {
    refuse(where + " was moved beyond what a 16.16 position holds");
  }
  return static_cast<int32_t>(fixed);
}

// A glTF translation back in the records' axes and 16.16, where it differs
// from `was` (glTF's float32 of the record's) by more than float rounding.
std::optional<FixedPosition> MovedPosition(const std::array<double, 3>& at, const FixedPosition& was,
                                           const std::string& where, const Refusal& refuse) {
  const std::array<double, 3> old = GltfAxes(FixedToUnits(was.X), FixedToUnits(was.Y), FixedToUnits(was.Z));
  bool same = true;
  for (std::size_t i = 0; i < 3; ++i) {
    same = same && (at[i] == old[i] || static_cast<float>(at[i]) == static_cast<float>(old[i]));
  }
  if (same) return std::nullopt;
  return FixedPosition{Fixed(at[0], where, refuse), Fixed(at[1], where, refuse),
                       Fixed(-at[2], where, refuse)};
}

std::string Count(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Grows a block's clipping rectangle to hold `points` (x and y of 16.16
// positions), keeping its heights and the order of its corners.
void GrowClippingRectangle(BlockPart& block, const std::vector<std::array<int64_t, 2>>& points) {
  auto& bytes = block.Header.Unread;
  const auto field = [&](std::size_t corner, std::size_t axis) {
    return std::span(bytes).subspan(kClippingAt + corner * kClippingCornerSize + axis * 8, 4);
  };
  for (std::size_t axis = 0; axis < 2; ++axis) {
    int64_t least = std::numeric_limits<int64_t>::max();
    int64_t most = std::numeric_limits<int64_t>::min();
    for (std::size_t k = 0; k < kClippingCorners; ++k) {
      const int64_t value = DecodeS32At(field(k, axis), 0);
      least = std::min(least, value);
      most = std::max(most, value);
    }
    int64_t newLeast = least;
    int64_t newMost = most;
    for (const auto& point : points) {
      newLeast = std::min(newLeast, point[axis]);
      newMost = std::max(newMost, point[axis]);
    }
    for (std::size_t k = 0; k < kClippingCorners; ++k) {
      const int64_t value = DecodeS32At(field(k, axis), 0);
      const int64_t grown = value == least ? newLeast : value == most ? newMost : value;
      StoreLittleEndian(field(k, axis), static_cast<uint32_t>(static_cast<int32_t>(
                                            std::clamp<int64_t>(grown, INT32_MIN, INT32_MAX))));
    }
  }
}

// The 16.16 x and y of a block's vertex record.
std::array<int64_t, 2> BlockVertexPlace(const BlockPart& block, const VertexRecord* vertex,
                                        const TrkHeadPart& head) {
  const auto index = vertex - block.Vertices.data();
  const FixedPosition from =
      BlockRefPoint(head, index < block.Header.NextRefVertexCount ? block.NextRefPoint : block.OwnRefPoint);
  return {int64_t{vertex->X} * kVertexOffsetStep + from.X, int64_t{vertex->Z} * kVertexOffsetStep + from.Z};
}

// The channels of every animated node, in file order.
using ChannelsOfNodes = std::map<std::string, std::vector<const SceneChannel*>>;

ChannelsOfNodes ChannelsByNode(const GlbScene& scene) {
  ChannelsOfNodes channels;
  for (const SceneChannel& channel : scene.Channels) channels[channel.Node].push_back(&channel);
  return channels;
}

class EditWriter {
 public:
  EditWriter(const OriginalTrack& original, const GlbScene& edited, const Refusal& refuse)
      : original_(original),
        edited_(edited),
        refuse_(refuse),
        editedNodes_(NodesByName(edited, refuse)),
        editedChannels_(ChannelsByNode(edited)),
        originalChannels_(ChannelsByNode(original.Scene)) {}

  EditedTrack Apply() {
    TrkDocument trk = original_.Trk;
    ColDocument col = original_.Col;
    std::vector<SuperblockRecords> records = MapTrackRecords(trk, col);
    if (records.size() != original_.Superblocks.size()) {
      throw Error("the track's records and superblocks do not match");
    }
    for (std::size_t sb = 0; sb < records.size(); ++sb) {
      if (records[sb].Points.size() != original_.Superblocks[sb].Mesh.Points.size() ||
          records[sb].Polygons.size() != original_.Superblocks[sb].Mesh.Polygons.size() ||
          records[sb].Objects.size() != original_.Superblocks[sb].Scenery.Objects.size()) {
        throw Error("the records of superblock " + std::to_string(sb + 1) +
                    " do not match what the conversion built of them");
      }
    }
    const OriginalFaces faces = CollectOriginalFaces(original_);
    GeometryMatcher matcher(original_, faces, records, refuse_);
    std::set<int32_t> meshes;
    for (const SceneNode& node : edited_.Nodes) {
      if (node.Mesh >= 0) meshes.insert(node.Mesh);
    }
    for (const int32_t mesh : meshes) matcher.Mesh(edited_.Meshes[static_cast<std::size_t>(mesh)]);
    const std::vector<SuperblockEdits> edits = matcher.Finish();

    EditedTrack out;
    for (std::size_t sb = 0; sb < records.size(); ++sb) {
      std::vector<std::string> kinds;
      WritePoints(edits[sb], records[sb], trk.Head, kinds);
      WriteMaterials(sb, edits[sb], faces, records[sb], kinds);
      const std::string name = "superblock " + std::to_string(sb + 1) + ": ";
      if (!kinds.empty()) {
        std::string line = name + kinds.front();
        for (std::size_t k = 1; k < kinds.size(); ++k) line += ", " + kinds[k];
        out.Changes.push_back(line);
      }
      for (const std::string& change : WriteObjects(sb, records[sb])) out.Changes.push_back(name + change);
    }
    CheckChannelsBelongToAnimations();
    for (const auto& [block, points] : movedInBlock_) GrowClippingRectangle(*block, points);
    out.Trk = WriteTrkDocument(trk);
    out.Col = WriteColDocument(col);
    return out;
  }

 private:
  void WritePoints(const SuperblockEdits& edits, SuperblockRecords& records,
                   const TrkHeadPart& head, std::vector<std::string>& kinds) {
    std::size_t vertices = 0;
    std::size_t shapeVertices = 0;
    for (const auto& [point, target] : edits.Points) {
      PointRecord& source = records.Points[static_cast<std::size_t>(point)];
      if (*source.Record == target.Value) continue;
      *source.Record = target.Value;
      if (source.Block == nullptr) {
        ++shapeVertices;
      } else {
        ++vertices;
        movedInBlock_[source.Block].push_back(BlockVertexPlace(*source.Block, source.Record, head));
      }
    }
    if (vertices > 0) kinds.push_back(Count(vertices, "vertex moved", "vertices moved"));
    if (shapeVertices > 0) kinds.push_back(Count(shapeVertices, "shape vertex moved", "shape vertices moved"));
  }

  void WriteMaterials(std::size_t sb, const SuperblockEdits& edits, const OriginalFaces& faces,
                      SuperblockRecords& records, std::vector<std::string>& kinds) {
    std::size_t retextured = 0;
    for (const auto& [q, material] : edits.Materials) {
      if (material == faces.Polygons[sb][static_cast<std::size_t>(q)].Material) continue;
      PolygonRecord& record = *records.Polygons[static_cast<std::size_t>(q)];
      const std::optional<int32_t> number = TextureNumberOf(material);
      const std::optional<int32_t> texture =
          number ? TextureRecordOf(original_.Textures, *number, record.Texture) : std::nullopt;
      if (!texture) {
        refuse_(PolygonText(sb, q) + " was given material " + Quoted(material) +
                ", which is not a texture of the track (materials are named Surf__ and a "
                "texture number of the track's texture table)");
      }
      record.Texture = static_cast<uint16_t>(*texture);
      ++retextured;
    }
    if (retextured > 0) kinds.push_back(Count(retextured, "polygon re-textured", "polygons re-textured"));
  }

  std::vector<std::string> WriteObjects(std::size_t sb, SuperblockRecords& records) {
    std::vector<std::string> changes;
    const auto& objects = original_.Superblocks[sb].Scenery.Objects;
    for (std::size_t o = 0; o < objects.size(); ++o) {
      const std::string name =
          SuperblockName(static_cast<int32_t>(sb + 1)) + " object " + std::to_string(o + 1);
      const auto node = editedNodes_.find(name);
      if (node == editedNodes_.end()) continue;  // an object that placed no shape has no node
      ObjectPart& part = *records.Objects[o].Record;
      const std::string where = "superblock " + std::to_string(sb + 1) + ", object " + std::to_string(o + 1);
      if (part.Kind == kAnimatedObject && !part.Frames.empty()) {
        const std::size_t moved = WriteKeys(name, where, part);
        if (moved > 0) changes.push_back("object " + std::to_string(o + 1) + ": " + Count(moved, "key moved", "keys moved"));
        continue;
      }
      const std::array<double, 3> at = node->second->Translation.value_or(std::array<double, 3>{});
      const std::optional<FixedPosition> moved = MovedPosition(at, part.Position, where, refuse_);
      if (!moved) continue;
      part.Position = *moved;
      if (records.Objects[o].Block != nullptr) {
        movedInBlock_[records.Objects[o].Block].push_back({moved->X, moved->Z});
      }
      changes.push_back("object " + std::to_string(o + 1) + " moved");
    }
    return changes;
  }

  // The animated object's translation keys into its frames; the number of
  // frames that moved.
  std::size_t WriteKeys(const std::string& node, const std::string& where, ObjectPart& part) {
    animated_.insert(node);
    const auto edited = editedChannels_.find(node);
    const auto mine = originalChannels_.find(node);
    if (edited == editedChannels_.end() || mine == originalChannels_.end()) {
      refuse_(where + " lost its animation (its translation keys)");
    }
    for (const SceneChannel* c : edited->second) {
      if (c->Path != "translation") {
        refuse_(where + " has " + UntrustedText(c->Path) +
                " keys; only translation keys are written back");
      }
    }
    if (edited->second.size() > 1) {
      refuse_(where + " has " + std::to_string(edited->second.size()) +
              " animations of its translation; keep one (the others' actions deleted)");
    }
    const std::vector<float>& times = *edited->second.front()->Times;
    const std::vector<float>& values = *edited->second.front()->Values;
    const std::vector<float>& frameTimes = *mine->second.front()->Times;
    if (times.size() != frameTimes.size()) {
      refuse_(where + " has " + Count(times.size(), "key", "keys") + " instead of its " +
              Count(frameTimes.size(), "frame", "frames") +
              " (keys added or deleted, or the animation resampled: " + kSamplingAdvice + ")");
    }
    if (values.size() != times.size() * 3) {
      refuse_(where + " has translation keys without three values each");
    }
    if (times != frameTimes) refuse_(where + " has keys off its frame times; " + kSamplingAdvice);
    std::size_t moved = 0;
    for (std::size_t k = 0; k < part.Frames.size() && k < frameTimes.size(); ++k) {
      const std::array<double, 3> at = {values[k * 3], values[k * 3 + 1], values[k * 3 + 2]};
      const std::optional<FixedPosition> to =
          MovedPosition(at, part.Frames[k].At, where + ", frame " + std::to_string(k + 1), refuse_);
      if (!to) continue;
      part.Frames[k].At = *to;
      ++moved;
    }
    return moved;
  }

  void CheckChannelsBelongToAnimations() const {
    for (const auto& [node, channels] : editedChannels_) {
      if (!animated_.contains(node)) {
        refuse_("node " + Quoted(node) + " was given " + UntrustedText(channels.front()->Path) +
                " keys; only the keys of the track's animated objects are written back");
      }
    }
  }

  const OriginalTrack& original_;
  const GlbScene& edited_;
  const Refusal& refuse_;
  std::map<std::string, const SceneNode*> editedNodes_;
  ChannelsOfNodes editedChannels_;
  ChannelsOfNodes originalChannels_;
  std::map<BlockPart*, std::vector<std::array<int64_t, 2>>> movedInBlock_;
  std::set<std::string> animated_;
};

uint64_t HashOf(const Bytes& bytes) {
  Fnv1a64 hash;
  hash.Add(bytes);
  return hash.Value();
}

// A name for the scratch .glb that no other run picks.
std::filesystem::path ScratchName() {
  std::random_device random;
  return "morvane-original-" + std::to_string(random()) + "-" + std::to_string(random()) + ".glb";
}

}  // namespace

double FrameSecondsOf(const GlbScene& edited, const std::string& editedName) {
  const json& extras = edited.SceneExtras;
  if (!extras.is_object() || !extras.contains("frameSeconds")) return kDefaultFrameSeconds;
  const json& value = extras["frameSeconds"];
  if (!value.is_number() || !(value.get<double>() >= kMinFrameSeconds) ||
      !(value.get<double>() <= kMaxFrameSeconds)) {
    std::ostringstream range;
    range << kMinFrameSeconds << " to " << kMaxFrameSeconds;
    throw CorruptFileError(editedName +
                               ": scenes[0].extras.frameSeconds: expected the frame time of the "
                               "track's animation, from " +
                               range.str() + " seconds, not " + UntrustedText(value.dump()),
                           ErrorPlace(editedName, "JSON chunk"));
  }
  return value.get<double>();
}

OriginalTrack ReadOriginalTrack(TrackBytes files) {
  OriginalTrack original;
  original.Files = std::move(files);
  const TrackBytes& f = original.Files;
  ForwardReader colIn(f.ColName, f.Col);
  original.Col = ReadColDocument(colIn, f.IsNfs3);
  ForwardReader trkIn(f.TrkName, f.Trk);
  original.Trk = ReadTrkDocument(trkIn, f.IsNfs3);

  const LogSink quiet = [](const std::string&) {};
  ColTrack col = BuildColTrack(original.Col, f.ColName, quiet);
  original.Textures = col.Textures;
  const TrackContext context{original.Trk.Head, original.Textures, f.IsNfs3, f.TrkName};
  for (const SuperblockPart& part : original.Trk.Superblocks) {
    original.Superblocks.push_back(BuildSuperblock(
        part, context, part.Number == 1 ? col.FirstSuperblock : SuperblockTables{}, quiet));
  }
  return original;
}

GlbLimits EditLimits(const OriginalTrack& original) {
  // A polygon is at most two triangles. The converter's JSON takes a few
  // bytes per byte of a small track's files and about one of a large
  // track's; Blender's a little more.
  constexpr int64_t kCornersPerPolygon = 6;
  constexpr int64_t kJsonBytesPerTrackByte = 16;
  constexpr int64_t kJsonBytesOfAnyTrack = int64_t{1} << 20;
  GlbLimits limits;
  limits.Corners = 0;
  for (const SuperblockResult& superblock : original.Superblocks) {
    limits.Corners += kCornersPerPolygon * static_cast<int64_t>(superblock.Mesh.Polygons.size());
  }
  const auto trackBytes =
      static_cast<int64_t>(original.Files.Trk.size() + original.Files.Col.size());
  limits.JsonBytes = kJsonBytesOfAnyTrack + kJsonBytesPerTrackByte * trackBytes;
  return limits;
}

void MakeOriginalScene(OriginalTrack& original, double frameSeconds,
                       const std::filesystem::path& scratchFolder) {
  if (original.SceneFrameSeconds == frameSeconds) return;
  const TrackBytes& f = original.Files;
  const LogSink quiet = [](const std::string&) {};
  GlbOptions options;
  options.FrameSeconds = frameSeconds;
  const std::filesystem::path name = ScratchName();
  GlbOutput glb(quiet, options, name);
  TrackInfo info;
  info.TrkFileName = f.TrkName;
  info.ColFileName = f.ColName;
  info.OutputDir = scratchFolder;
  info.IsNfs3 = f.IsNfs3;
  info.SuperblockCount = original.Trk.Head.SuperblockCount;
  info.TrkFnv1a64 = HashOf(f.Trk);
  info.ColFnv1a64 = HashOf(f.Col);
  glb.BeginTrack(info);
  for (const SuperblockResult& result : original.Superblocks) glb.Superblock(result);
  glb.EndTrack();

  const std::filesystem::path path = scratchFolder / name;
  const struct RemoveScratch {
    const std::filesystem::path& Path;
    ~RemoveScratch() {
      std::error_code ignored;
      std::filesystem::remove(Path, ignored);
    }
  } remove{path};
  const Bytes bytes = ReadWholeFile(path, "the converter's .glb of the track");
  original.SceneFrameSeconds.reset();
  original.Scene = ReadGlbScene(bytes, f.TrkName + " (as converted)");
  original.SceneFrameSeconds = frameSeconds;
}

EditedTrack ApplyEdits(const OriginalTrack& original, const GlbScene& edited,
                       const std::string& editedName) {
  const Refusal refuse(editedName);
  CheckIdentity(original, edited, refuse);
  CheckNodes(original.Scene, edited, refuse);
  return EditWriter(original, edited, refuse).Apply();
}

EditedTrack ApplyEditedFile(OriginalTrack& original, std::span<const uint8_t> edited,
                            const std::string& editedName,
                            const std::filesystem::path& scratchFolder) {
  const GlbScene scene = ReadGlbScene(edited, editedName, EditLimits(original));
  MakeOriginalScene(original, FrameSecondsOf(scene, editedName), scratchFolder);
  return ApplyEdits(original, scene, editedName);
}

}  // namespace morvane::edit
