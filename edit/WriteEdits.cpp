#include "edit/WriteEdits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>

#include "edit/Seams.h"
#include "gltf/GlbVocabulary.h"
#include "gltf/SuperblockScene.h"
#include "model/FieldDecoders.h"
#include "model/LittleEndian.h"
#include "trk/BuildSuperblock.h"

namespace morvane::edit {
namespace {

// The block header's clipping rectangle: 4 corners of x, height, y (16.16).
constexpr std::size_t kClippingAt = 16;
constexpr std::size_t kClippingCorners = 4;
constexpr std::size_t kClippingCornerSize = 12;
// A rectangle that is one spot on an axis grows into corners (min, min),
// (max, min), (max, max), (min, max).
constexpr std::array<std::array<bool, kClippingCorners>, 2> kCornerIsMost = {
    {{false, true, true, false}, {false, false, true, true}}};

constexpr const char* kSamplingAdvice =
    "export with Animation > Always Sample Animations off (export_force_sampling=False), which "
    "keeps keys at the frame times that morvane-convert wrote";
// Without custom properties the file does not tell the frame time of its
// keys, which is then taken as the converter's default.
constexpr const char* kSettingsAdvice =
    "the file does not tell its keys' frame time: export with Include > Custom Properties on "
    "(export_extras=True), which carries it, and with Animation > Always Sample Animations off "
    "(export_force_sampling=False)";

std::string Count(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The texture record (from 0) of texture number `number` for a polygon
// whose record is `current`: one of the same flags when there is one, so
// that the corners keep their texture coordinates.
std::optional<int32_t> TextureRecordOf(const TextureTable& textures, int32_t number,
                                       int32_t current) {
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

// 16.16 of a model-axes coordinate; none outside an s32.
std::optional<int32_t> Fixed(double units) {
  const double fixed = std::round(units * kFixedPointOne);
  if (!(fixed >= std::numeric_limits<int32_t>::min() &&
        fixed <= std::numeric_limits<int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<int32_t>(fixed);
}

// A glTF translation back in the records' axes and 16.16, where it differs
// from `was` (glTF's float32 of the record's) by more than float rounding;
// one beyond what a position holds is refused.
std::optional<FixedPosition> MovedPosition(const std::array<double, 3>& at,
                                           const FixedPosition& was, const std::string& where,
                                           Refusals& refuse) {
  const std::array<double, 3> old =
      GltfAxes(FixedToUnits(was.X), FixedToUnits(was.Y), FixedToUnits(was.Z));
  bool same = true;
  for (std::size_t i = 0; i < 3; ++i) {
    same = same && (at[i] == old[i] || static_cast<float>(at[i]) == static_cast<float>(old[i]));
  }
  if (same) return std::nullopt;
  const std::optional<int32_t> x = Fixed(at[0]);
  const std::optional<int32_t> y = Fixed(at[1]);
  const std::optional<int32_t> z = Fixed(-at[2]);
  if (!x || !y || !z) {
    refuse(where + " was moved beyond what a 16.16 position holds");
    return std::nullopt;
  }
  return FixedPosition{*x, *y, *z};
}

// Grows a block's clipping rectangle to hold `points` (x and y of 16.16
// positions), keeping its heights and the order of its corners; a rectangle
// of one spot on an axis grows into two corners each side. Returns whether
// it grew.
bool GrowClippingRectangle(BlockPart& block, const std::vector<std::array<int64_t, 2>>& points) {
  auto& bytes = block.Header.Unread;
  const auto field = [&](std::size_t corner, std::size_t axis) {
    return std::span(bytes).subspan(kClippingAt + corner * kClippingCornerSize + axis * 8, 4);
  };
  const auto before = bytes;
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
      const bool isMost = least == most ? kCornerIsMost[axis][k] : value == most;
      const bool isLeast = least == most ? !isMost : value == least;
      const int64_t grown = isLeast ? newLeast : isMost ? newMost : value;
      StoreLittleEndian(field(k, axis), static_cast<uint32_t>(static_cast<int32_t>(
                                            std::clamp<int64_t>(grown, INT32_MIN, INT32_MAX))));
    }
  }
  return bytes != before;
}

// The channels of every animated node, in file order.
using ChannelsOfNodes = std::map<std::string, std::vector<const SceneChannel*>>;

ChannelsOfNodes ChannelsByNode(const GlbScene& scene, const NodeCheck& nodes) {
  ChannelsOfNodes channels;
  for (const SceneChannel& channel : scene.Channels) {
    if (!nodes.IsLeftOut(channel.Node)) channels[channel.Node].push_back(&channel);
  }
  return channels;
}

// Blender's glTF exporter since 3.6, with "Optimize Animation Size" on (its
// default), writes a translation channel whose keys all hold one place as
// two keys, at the first and the last frame's times (measured with Blender
// 4.3). The place at each of `frameTimes`, three values a frame, or nothing
// for any other channel.
std::vector<float> HeldPlaceAtEveryFrame(const SceneChannel& channel,
                                         const std::vector<float>& frameTimes) {
  const std::vector<float>& times = *channel.Times;
  const std::vector<float>& values = *channel.Values;
  if (frameTimes.size() <= 2 || times.size() != 2 || values.size() != 6 ||
      times.front() != frameTimes.front() || times.back() != frameTimes.back() ||
      !std::equal(values.begin(), values.begin() + 3, values.begin() + 3)) {
    return {};
  }
  std::vector<float> held;
  held.reserve(frameTimes.size() * 3);
  for (std::size_t k = 0; k < frameTimes.size() * 3; ++k) held.push_back(values[k % 3]);
  return held;
}

// "block 1", "blocks 1 and 2" (blocks from 0).
std::string BlocksText(const std::set<int32_t>& blocks) {
  std::vector<std::string> numbers;
  for (const int32_t block : blocks) numbers.push_back(std::to_string(block + 1));
  return (blocks.size() == 1 ? "block " : "blocks ") + ListText(numbers);
}

class EditWriter {
 public:
  EditWriter(const OriginalTrack& original, const GlbScene& edited, const EditChecks& checks,
             Refusals& refuse)
      : original_(original),
        polygons_(checks.Polygons),
        refuse_(refuse),
        keysAdvice_(checks.HasIdentity ? kSamplingAdvice : kSettingsAdvice),
        documents_(original.Documents),
        editedNodes_(NodesByName(edited, ignored_)),
        editedChannels_(ChannelsByNode(edited, checks.Nodes)),
        originalChannels_(ChannelsByNode(original.Scene, {})) {}

  EditedTrack Write(const std::vector<SuperblockEdits>& edits) {
    EditedTrack out;
    std::vector<std::vector<std::string>> objectChanges(edits.size());
    for (std::size_t sb = 0; sb < edits.size(); ++sb) {
      std::vector<std::string> kinds;
      WritePoints(sb, edits[sb], kinds);
      WriteMaterials(sb, edits[sb], kinds);
      if (!kinds.empty()) out.Changes.push_back(SuperblockText(sb) + ": " + ListOf(kinds));
      objectChanges[sb] = WriteObjects(sb);
    }
    for (std::size_t sb = 0; sb < edits.size(); ++sb) {
      for (const std::string& change : objectChanges[sb]) {
        out.Changes.push_back(SuperblockText(sb) + ": " + change);
      }
    }
    CheckChannelsBelongToAnimations();
    RefuseUnknownMaterials();
    std::map<int32_t, std::set<int32_t>> grown;  // blocks by superblock
    for (const auto& [block, points] : movedInBlock_) {
      if (GrowClippingRectangle(BlockAt(documents_.Trk, block.first, block.second), points)) {
        grown[block.first].insert(block.second);
      }
    }
    for (const auto& [sb, blocks] : grown) {
      out.Changes.push_back(SuperblockText(static_cast<std::size_t>(sb - 1)) +
                            ": the clipping rectangle" + (blocks.size() == 1 ? " of " : "s of ") +
                            BlocksText(blocks) + " grown to hold what moved");
    }
    out.Trk = WriteTrkDocument(documents_.Trk);
    out.Col = WriteColDocument(documents_.Col);
    return out;
  }

 private:
  // The superblock (from 1) and block (from 0) of a record.
  using BlockOfRecord = std::pair<int32_t, int32_t>;

  static std::string SuperblockText(std::size_t sb) {
    return "superblock " + std::to_string(sb + 1);
  }
  static std::string ListOf(const std::vector<std::string>& kinds) {
    std::string line = kinds.front();
    for (std::size_t k = 1; k < kinds.size(); ++k) line += ", " + kinds[k];
    return line;
  }

  // Notes where something moved in a block, for its clipping rectangle.
  void MovedIn(int32_t sb, int32_t block, int64_t x, int64_t z) {
    if (block != kColFileBlock) movedInBlock_[{sb, block}].push_back({x, z});
  }

  // Moved points counted as the modder moved them: the vertex records on
  // one spot (a seam point's copies) as one point.
  void WritePoints(std::size_t sb, const SuperblockEdits& edits, std::vector<std::string>& kinds) {
    const auto number = static_cast<int32_t>(sb + 1);
    std::set<FixedSpot> spots;
    std::size_t records = 0;
    std::size_t shapePoints = 0;
    for (const auto& [point, target] : edits.Points) {
      const RecordOrigin& origin =
          original_.Superblocks[sb].Origins.Points[static_cast<std::size_t>(point)];
      VertexRecord& record = VertexAt(documents_, number, origin);
      if (record == target.Value) continue;
      const VertexRecord was = record;
      record = target.Value;
      if (origin.List == RecordList::BlockVertices) {
        ++records;
        spots.insert(PlacedSpot(original_, number, origin, was));
        const FixedSpot to = PlacedSpot(original_, number, origin, record);
        MovedIn(number, origin.Block, to.X, to.Z);
        continue;
      }
      ++shapePoints;
      // A shape's point lies where its objects placed it, moved as its record.
      const Point3& placed = original_.Superblocks[sb].Mesh.Points[static_cast<std::size_t>(point)];
      MovedIn(
          number, origin.Block,
          std::llround(placed.X * kFixedPointOne) + int64_t{record.X - was.X} * kVertexOffsetStep,
          std::llround(placed.Z * kFixedPointOne) + int64_t{record.Z - was.Z} * kVertexOffsetStep);
    }
    if (records > 0) {
      std::string moved = Count(spots.size(), "point moved", "points moved");
      if (records != spots.size())
        moved += " (" + Count(records, "vertex record", "vertex records") + ")";
      kinds.push_back(moved);
    }
    if (shapePoints > 0)
      kinds.push_back(Count(shapePoints, "shape point moved", "shape points moved"));
  }

  void WriteMaterials(std::size_t sb, const SuperblockEdits& edits,
                      std::vector<std::string>& kinds) {
    std::size_t retextured = 0;
    for (const auto& [q, material] : edits.Materials) {
      PolygonRecord& record =
          PolygonAt(documents_, static_cast<int32_t>(sb + 1),
                    original_.Superblocks[sb].Origins.Polygons[static_cast<std::size_t>(q)]);
      const std::optional<int32_t> number = gltf::TextureNumberOfMaterial(material);
      const std::optional<int32_t> texture =
          number ? TextureRecordOf(original_.Textures, *number, record.Texture) : std::nullopt;
      if (!texture) {
        unknownMaterials_[material].push_back({sb, q});
        continue;
      }
      record.Texture = static_cast<uint16_t>(*texture);
      ++retextured;
    }
    if (retextured > 0)
      kinds.push_back(Count(retextured, "polygon re-textured", "polygons re-textured"));
  }

  std::vector<std::string> WriteObjects(std::size_t sb) {
    std::vector<std::string> changes;
    const auto number = static_cast<int32_t>(sb + 1);
    const SuperblockResult& result = original_.Superblocks[sb];
    for (std::size_t o = 0; o < result.Scenery.Objects.size(); ++o) {
      const auto object = static_cast<int32_t>(o + 1);
      const std::string name = gltf::ObjectNodeName(number, object);
      const auto node = editedNodes_.find(name);
      if (node == editedNodes_.end()) continue;  // an object that placed no shape has no node
      const RecordOrigin& origin = result.Origins.Objects[o];
      ObjectPart& part = ObjectAt(documents_, number, origin);
      const std::string where =
          "superblock " + std::to_string(number) + ", object " + std::to_string(object);
      if (part.Kind == kAnimatedObject && !part.Frames.empty()) {
        const std::size_t moved = WriteKeys(name, where, part, number, origin.Block);
        if (moved > 0)
          changes.push_back("object " + std::to_string(object) + ": " +
                            Count(moved, "key moved", "keys moved"));
        continue;
      }
      const std::array<double, 3> at = node->second->Translation.value_or(std::array<double, 3>{});
      const std::optional<FixedPosition> moved = MovedPosition(at, part.Position, where, refuse_);
      if (!moved) continue;
      part.Position = *moved;
      MovedIn(number, origin.Block, moved->X, moved->Z);
      changes.push_back("object " + std::to_string(object) + " moved");
    }
    return changes;
  }

  // The animated object's translation keys into its frames; the number of
  // frames that moved.
  std::size_t WriteKeys(const std::string& node, const std::string& where, ObjectPart& part,
                        int32_t sb, int32_t block) {
    animated_.insert(node);
    const auto edited = editedChannels_.find(node);
    const auto mine = originalChannels_.find(node);
    if (edited == editedChannels_.end() || mine == originalChannels_.end()) {
      refuse_(where + " lost its animation (its translation keys)");
      return 0;
    }
    for (const SceneChannel* c : edited->second) {
      if (c->Path != "translation") {
        refuse_(where + " has " + UntrustedText(c->Path) +
                " keys; only translation keys are written back");
        return 0;
      }
    }
    if (edited->second.size() > 1) {
      refuse_(where + " has " + std::to_string(edited->second.size()) +
              " animations of its translation; keep one (the others' actions deleted)");
      return 0;
    }
    const SceneChannel& channel = *edited->second.front();
    const std::vector<float>& frameTimes = *mine->second.front()->Times;
    const std::vector<float> held = HeldPlaceAtEveryFrame(channel, frameTimes);
    const std::vector<float>& times = held.empty() ? *channel.Times : frameTimes;
    const std::vector<float>& values = held.empty() ? *channel.Values : held;
    if (times.size() != frameTimes.size()) {
      refuse_(where + " has " + Count(times.size(), "key", "keys") + " instead of its " +
              Count(frameTimes.size(), "frame", "frames") +
              " (keys added or deleted, or the animation resampled: " + keysAdvice_ + ")");
      return 0;
    }
    if (values.size() != times.size() * 3) {
      refuse_(where + " has translation keys without three values each");
      return 0;
    }
    if (times != frameTimes) {
      refuse_(where + " has keys off its frame times; " + keysAdvice_);
      return 0;
    }
    std::size_t moved = 0;
    for (std::size_t k = 0; k < part.Frames.size() && k < frameTimes.size(); ++k) {
      const std::array<double, 3> at = {values[k * 3], values[k * 3 + 1], values[k * 3 + 2]};
      const std::optional<FixedPosition> to =
          MovedPosition(at, part.Frames[k].At, where + ", frame " + std::to_string(k + 1), refuse_);
      if (!to) continue;
      part.Frames[k].At = *to;
      MovedIn(sb, block, to->X, to->Z);
      ++moved;
    }
    return moved;
  }

  // One line per material that is no texture of the track, however many
  // polygons were given it.
  void RefuseUnknownMaterials() {
    for (const auto& [material, polygons] : unknownMaterials_) {
      const auto& [sb, q] = polygons.front();
      refuse_((polygons.size() == 1 ? polygons_.Name(sb, q)
                                    : std::to_string(polygons.size()) + " polygons (the first " +
                                          polygons_.Name(sb, q) + ")") +
              (polygons.size() == 1 ? " was" : " were") + " given material " + Quoted(material) +
              ", which is not a texture of the track (materials are named Surf__ and a texture "
              "number of the track's texture table)");
    }
  }

  void CheckChannelsBelongToAnimations() {
    for (const auto& [node, channels] : editedChannels_) {
      if (!animated_.contains(node)) {
        refuse_("node " + Quoted(node) + " was given " + UntrustedText(channels.front()->Path) +
                " keys; only the keys of the track's animated objects are written back");
      }
    }
  }

  const OriginalTrack& original_;
  const OriginalPolygons& polygons_;
  Refusals& refuse_;
  // What to change in the export when keys do not match.
  const char* keysAdvice_;
  Refusals ignored_{"the edited file"};  // its duplicate names, which the node checks refused
  TrackDocuments documents_;             // the copy the edits go into
  NodesOfNames editedNodes_;
  ChannelsOfNodes editedChannels_;
  ChannelsOfNodes originalChannels_;
  std::map<BlockOfRecord, std::vector<std::array<int64_t, 2>>> movedInBlock_;
  std::set<std::string> animated_;
  std::map<std::string, std::vector<std::pair<std::size_t, int32_t>>> unknownMaterials_;
};

}  // namespace

EditedTrack WriteEdits(const OriginalTrack& original, const GlbScene& edited,
                       const EditChecks& checks, Refusals& refuse) {
  return EditWriter(original, edited, checks, refuse).Write(checks.Match.Edits);
}

}  // namespace morvane::edit
