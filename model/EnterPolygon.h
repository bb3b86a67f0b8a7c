#pragma once

#include <cstdint>
#include <span>

#include "model/TrackModel.h"

namespace morvane {

// Which texture-coordinate rows a polygon list knows (see kTexCoordRows):
// Full for block polygon group 3 and .TRK shapes, Trailing for the records
// after group 3, Col for .COL shapes.
enum class TexCoordRules { Full, Trailing, Col };

// Sizes of a polygon record.
inline constexpr int32_t kNfs3PolygonRecordSize = 6;
inline constexpr int32_t kNfs2PolygonRecordSize = 8;

inline int32_t PolygonRecordSize(bool isNfs3) {
  return isNfs3 ? kNfs3PolygonRecordSize : kNfs2PolygonRecordSize;
}

// The corner texture coordinates of a texture with `flags` under `rules`.
std::array<TexCoord, 4> CornerTexCoords(uint8_t flags, TexCoordRules rules);

// Enters one polygon record (6 bytes for Need for Speed 3 PlayStation, 8 for
// Need for Speed II) as PolygonTable entry NextPolygon: corner byte c names
// vertex base + 1 + c, the texture index t names record t + 1, the corners
// get their texture coordinates by the texture's Flags, equal corners set
// their SameCorner flags (not under the trailing rules), and a texture not
// yet in SbTextureList is appended to it.
void EnterPolygon(TrackModel& model, std::span<const uint8_t> record, int32_t base,
                  TexCoordRules rules);

// After a polygon list: the superblock's polygon and texture counts.
void StorePolygonCounts(TrackModel& model, int32_t sb);

}  // namespace morvane
