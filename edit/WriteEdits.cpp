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

#include "edit/SceneChecks.h"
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

constexpr const char* kSamplingAdvice =
    "export with Animation > Always Sample Animations off (export_force_sampling=False), which "
    "keeps keys at the frame times that morvane-convert wrote";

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

// 16.16 of a model-axes coordinate, refused outside an s32.
int32_t Fixed(double units, const std::string& where, const Refusal& refuse) {
  const double fixed = std::round(units * kFixedPointOne);
  if (!(fixed >= std::numeric_limits<int32_t>::min() &&
        fixed <= std::numeric_limits<int32_t>::max())) {
    refuse(where + " was moved beyond what a 16.16 position holds");
  }
  return static_cast<int32_t>(fixed);
}

// A glTF translation back in the records' axes and 16.16, where it differs
// from `was` (glTF's float32 of the record's) by more than float rounding.
std::optional<FixedPosition> MovedPosition(const std::array<double, 3>& at,
                                           const FixedPosition& was, const std::string& where,
                                           const Refusal& refuse) {
  const std::array<double, 3> old =
      GltfAxes(FixedToUnits(was.X), FixedToUnits(was.Y), FixedToUnits(was.Z));
  bool same = true;
  for (std::size_t i = 0; i < 3; ++i) {
    same = same && (at[i] == old[i] || static_cast<float>(at[i]) == static_cast<float>(old[i]));
  }
  if (same) return std::nullopt;
  return FixedPosition{Fixed(at[0], where, refuse), Fixed(at[1], where, refuse),
                       Fixed(-at[2], where, refuse)};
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

// The 16.16 x and y of vertex record `index` of a block.
std::array<int64_t, 2> BlockVertexPlace(const BlockPart& block, int32_t index,
                                        const TrkHeadPart& head) {
  const VertexRecord& vertex = block.Vertices[static_cast<std::size_t>(index)];
  const FixedPosition from = BlockRefPoint(
      head, index < block.Header.NextRefVertexCount ? block.NextRefPoint : block.OwnRefPoint);
  return {int64_t{vertex.X} * kVertexOffsetStep + from.X,
          int64_t{vertex.Z} * kVertexOffsetStep + from.Z};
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
        refuse_(refuse),
        documents_(original.Documents),
        editedNodes_(NodesByName(edited, refuse)),
        editedChannels_(ChannelsByNode(edited)),
        originalChannels_(ChannelsByNode(original.Scene)) {}

  EditedTrack Write(const std::vector<SuperblockEdits>& edits) {
    EditedTrack out;
    for (std::size_t sb = 0; sb < edits.size(); ++sb) {
      std::vector<std::string> kinds;
      WritePoints(sb, edits[sb], kinds);
      WriteMaterials(sb, edits[sb], kinds);
      const std::string name = "superblock " + std::to_string(sb + 1) + ": ";
      if (!kinds.empty()) {
        std::string line = name + kinds.front();
        for (std::size_t k = 1; k < kinds.size(); ++k) line += ", " + kinds[k];
        out.Changes.push_back(line);
      }
      for (const std::string& change : WriteObjects(sb)) out.Changes.push_back(name + change);
    }
    CheckChannelsBelongToAnimations();
    for (const auto& [block, points] : movedInBlock_) {
      GrowClippingRectangle(BlockAt(documents_.Trk, block.first, block.second), points);
    }
    out.Trk = WriteTrkDocument(documents_.Trk);
    out.Col = WriteColDocument(documents_.Col);
    return out;
  }

 private:
  // The superblock (from 1) and block (from 0) of a record.
  using BlockOfRecord = std::pair<int32_t, int32_t>;

  void WritePoints(std::size_t sb, const SuperblockEdits& edits, std::vector<std::string>& kinds) {
    const auto number = static_cast<int32_t>(sb + 1);
    std::size_t vertices = 0;
    std::size_t shapeVertices = 0;
    for (const auto& [point, target] : edits.Points) {
      const RecordOrigin& origin =
          original_.Superblocks[sb].Origins.Points[static_cast<std::size_t>(point)];
      VertexRecord& record = VertexAt(documents_, number, origin);
      if (record == target.Value) continue;
      record = target.Value;
      if (origin.List != RecordList::BlockVertices) {
        ++shapeVertices;
        continue;
      }
      ++vertices;
      const BlockPart& block = BlockAt(documents_.Trk, number, origin.Block);
      movedInBlock_[{number, origin.Block}].push_back(
          BlockVertexPlace(block, origin.Record, documents_.Trk.Head));
    }
    if (vertices > 0) kinds.push_back(Count(vertices, "vertex moved", "vertices moved"));
    if (shapeVertices > 0)
      kinds.push_back(Count(shapeVertices, "shape vertex moved", "shape vertices moved"));
  }

  void WriteMaterials(std::size_t sb, const SuperblockEdits& edits,
                      std::vector<std::string>& kinds) {
    for (const auto& [q, material] : edits.Materials) {
      PolygonRecord& record =
          PolygonAt(documents_, static_cast<int32_t>(sb + 1),
                    original_.Superblocks[sb].Origins.Polygons[static_cast<std::size_t>(q)]);
      const std::optional<int32_t> number = gltf::TextureNumberOfMaterial(material);
      const std::optional<int32_t> texture =
          number ? TextureRecordOf(original_.Textures, *number, record.Texture) : std::nullopt;
      if (!texture) {
        refuse_(PolygonText(sb, q) + " was given material " + Quoted(material) +
                ", which is not a texture of the track (materials are named Surf__ and a "
                "texture number of the track's texture table)");
      }
      record.Texture = static_cast<uint16_t>(*texture);
    }
    if (!edits.Materials.empty()) {
      kinds.push_back(Count(edits.Materials.size(), "polygon re-textured", "polygons re-textured"));
    }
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
        const std::size_t moved = WriteKeys(name, where, part);
        if (moved > 0)
          changes.push_back("object " + std::to_string(object) + ": " +
                            Count(moved, "key moved", "keys moved"));
        continue;
      }
      const std::array<double, 3> at = node->second->Translation.value_or(std::array<double, 3>{});
      const std::optional<FixedPosition> moved = MovedPosition(at, part.Position, where, refuse_);
      if (!moved) continue;
      part.Position = *moved;
      if (origin.Block != kColFileBlock) {
        movedInBlock_[{number, origin.Block}].push_back({moved->X, moved->Z});
      }
      changes.push_back("object " + std::to_string(object) + " moved");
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
  const Refusal& refuse_;
  TrackDocuments documents_;  // the copy the edits go into
  NodesOfNames editedNodes_;
  ChannelsOfNodes editedChannels_;
  ChannelsOfNodes originalChannels_;
  std::map<BlockOfRecord, std::vector<std::array<int64_t, 2>>> movedInBlock_;
  std::set<std::string> animated_;
};

}  // namespace

EditedTrack WriteEdits(const OriginalTrack& original, const GlbScene& edited,
                       const std::vector<SuperblockEdits>& edits, const Refusal& refuse) {
  return EditWriter(original, edited, refuse).Write(edits);
}

}  // namespace morvane::edit
