#include "web/TrackFacts.h"

namespace morvane {

void TrackFactsCounter::BeginTrack(const TrackInfo& track) {
  facts_ = TrackFacts{};
  textureNumbers_.clear();
  facts_.Name = track.TrkFileName.stem().string();
  facts_.Game = track.Game;
  facts_.Superblocks = track.SuperblockCount;
}

void TrackFactsCounter::Superblock(const SuperblockResult& result) {
  facts_.Polygons += static_cast<int64_t>(result.Mesh.Polygons.size());
  for (const BlockReading& block : result.Blocks) {
    ++(block.ReadAsStored(levels_) ? facts_.StoredLevelBlocks : facts_.ThreeCountBlocks);
  }
  for (const MeshSurface& surface : result.Mesh.Surfaces) textureNumbers_.insert(surface.TextureNumber);
}

TrackFacts TrackFactsCounter::Facts() const {
  // The texture count goes into this copy; facts_.Textures itself stays 0.
  TrackFacts facts = facts_;
  facts.Textures = static_cast<int32_t>(textureNumbers_.size());
  return facts;
}

}  // namespace morvane
