#pragma once

#include <cstdint>

#include "col/ColDocument.h"
#include "model/RecordOrigin.h"
#include "trk/TrkDocument.h"

namespace morvane {

// Both documents of a track, whole, as read.
struct TrackDocuments {
  TrkDocument Trk;
  ColDocument Col;
};

// The records that the building's origins name in whole documents, for
// superblock `sb` (from 1): the way back writes an edit through them. An
// origin that names no record of the documents, which the building never
// makes of them, is an Error.
VertexRecord& VertexAt(TrackDocuments& documents, int32_t sb, const RecordOrigin& origin);
PolygonRecord& PolygonAt(TrackDocuments& documents, int32_t sb, const RecordOrigin& origin);
ObjectPart& ObjectAt(TrackDocuments& documents, int32_t sb, const RecordOrigin& origin);

// Block `block` (from 0) of superblock `sb` (from 1).
BlockPart& BlockAt(TrkDocument& trk, int32_t sb, int32_t block);

// The same records, read only.
inline const BlockPart& BlockAt(const TrkDocument& trk, int32_t sb, int32_t block) {
  return BlockAt(const_cast<TrkDocument&>(trk), sb, block);
}
inline const VertexRecord& VertexAt(const TrackDocuments& documents, int32_t sb,
                                    const RecordOrigin& origin) {
  return VertexAt(const_cast<TrackDocuments&>(documents), sb, origin);
}
inline const PolygonRecord& PolygonAt(const TrackDocuments& documents, int32_t sb,
                                      const RecordOrigin& origin) {
  return PolygonAt(const_cast<TrackDocuments&>(documents), sb, origin);
}
inline const ObjectPart& ObjectAt(const TrackDocuments& documents, int32_t sb,
                                  const RecordOrigin& origin) {
  return ObjectAt(const_cast<TrackDocuments&>(documents), sb, origin);
}

}  // namespace morvane
