#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "gltf/GltfDocument.h"
#include "gltf/ScenePart.h"

namespace morvane {

// One superblock's part of one of the glTF output's documents: the records
// that its part of the scene (ScenePart) becomes, with indices of the
// part's own, and the bytes of its buffer views. Records.Materials are the
// materials its primitives use, in first-use order (Primitive::Material
// indexes them); a buffer view's ByteOffset is within the part's bytes of
// buffer 0 or, for a compressed view, within the part's FallbackLength
// bytes of buffer 1, whose compressed bytes lie in buffer 0. Parts are made
// on any thread, each from its ScenePart alone.
struct DocumentPart {
  // Where the accessors and the buffer view of the part's animation keys
  // go, which the linker makes (they share times with other parts): the
  // accessors, buffer views, pieces and bytes before them; by default after
  // all.
  struct Place {
    std::size_t Accessors = 0;
    std::size_t BufferViews = 0;
    std::size_t Pieces = 0;
    int64_t Bytes = 0;
  };

  gltf::Document Records;
  // The part's bytes of buffer 0, piece after piece, each on the data
  // alignment (zero bytes pad the one before it): the scene part's
  // geometry where the file holds it as it is, which must outlive the part
  // (no copy of it is made), and the part's own bytes (Owned).
  std::vector<std::span<const uint8_t>> Pieces;
  std::vector<std::vector<uint8_t>> Owned;
  int64_t BinLength = 0;  // the pieces' bytes and the padding between them
  int64_t FallbackLength = 0;
  std::optional<Place> KeysAt = std::nullopt;
};

// The .glb's part: every corner a vertex of its own, with the identity of
// its polygon and corner (see gltf/GlbVocabulary.h), float positions and
// texture coordinates, a mesh's indices in unsigned shorts or unsigned ints
// as its vertex count allows. Each mesh has four buffer views (positions,
// texture coordinates, identities, indices), its vertices' three accessors,
// which its primitives share, and one index accessor per primitive. The
// animation keys come between the objects' meshes and the levels'.
DocumentPart FullDocumentPart(const ScenePart& scene);

// The viewer page's part, made for looking at (gltf/CompactPart.cpp):
// vertices shared where they are the same, without the identity, positions
// quantised finer than the track files' 1/256 unit and every vertex and index
// view compressed by meshoptimizer.
DocumentPart CompactDocumentPart(const ScenePart& scene);

// How many records and bytes of a document the parts linked so far hold.
struct LinkedCounts {
  int32_t Nodes = 0;
  int32_t Meshes = 0;
  int32_t Accessors = 0;
  int32_t BufferViews = 0;
  int32_t Channels = 0;
  int64_t BinLength = 0;  // without the padding after its last view
  int64_t FallbackLength = 0;
};

// A document's parts joined in superblock order: Link turns a part's
// indices and offsets into the document's, gives its primitives the
// document's materials (one per texture number over the whole track, made at
// its first use), and adds its animated nodes' keys: a channel per node in
// the track's one animation, keyed at whole frame times, whose times are
// shared by every channel of the same number of frames.
class DocumentLinker {
 public:
  explicit DocumentLinker(double frameSeconds) : frameSeconds_(frameSeconds) {}

  // Where `part`'s bytes start in buffer 0: its pieces go there, after the
  // padding that aligns them.
  int64_t Link(DocumentPart& part, const std::vector<AnimatedNode>& animated);

  const LinkedCounts& Counts() const { return counts_; }
  const std::vector<gltf::Material>& Materials() const { return materials_; }
  std::vector<gltf::Material>& Materials() { return materials_; }
  const std::vector<int32_t>& SceneNodes() const { return sceneNodes_; }
  const std::vector<int32_t>& LevelSceneNodes() const { return levelSceneNodes_; }
  bool Compressed() const { return compressed_; }
  bool Quantised() const { return quantised_; }

 private:
  int32_t MaterialFor(const gltf::Material& use);
  // The keys of the part's animated nodes in one buffer view, with their
  // accessors, in its indices and bytes at its KeysAt.
  void AddAnimation(DocumentPart& part, const std::vector<AnimatedNode>& animated);

  double frameSeconds_;
  LinkedCounts counts_;
  std::vector<gltf::Material> materials_;
  std::unordered_map<int32_t, int32_t> materialOfNumber_;
  std::map<std::size_t, int32_t> timesOfFrameCount_;  // the shared input accessor of each key count
  std::vector<int32_t> sceneNodes_;
  std::vector<int32_t> levelSceneNodes_;
  bool compressed_ = false;
  bool quantised_ = false;
};

}  // namespace morvane
