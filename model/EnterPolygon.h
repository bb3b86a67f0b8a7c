#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/ForwardReader.h"
#include "model/SuperblockTables.h"
#include "model/TextureTable.h"
#include "model/TrackRecords.h"

namespace morvane {

// Which texture-coordinate rows a polygon list knows (see kTexCoordRows):
// Full for block polygon group 3 and .TRK shapes, Trailing for the records
// after group 3, Col for .COL shapes.
enum class TexCoordRules { Full, Trailing, Col };

// The corner texture coordinates of a texture with `flags` under `rules`.
std::array<TexCoord, 4> CornerTexCoords(uint8_t flags, TexCoordRules rules);

// Enters one polygon record as the superblock's next polygon, which came
// from `origin`: corner byte c names vertex base + 1 + c, the texture index
// t names record t + 1, the corners get their texture coordinates by the
// texture's Flags, equal corners set their SameCorner flags (not under the
// trailing rules), and a texture not yet in TextureList is appended to it.
// A superblock beyond its polygon or texture capacity is a RangeError at
// `where` (the place of the record's end).
void EnterPolygon(SuperblockTables& tables, const PolygonRecord& record, int32_t base,
                  TexCoordRules rules, const TextureTable& textures, const InputPlace& where,
                  const RecordOrigin& origin);

// Enters a point as the superblock's next vertex, which came from `origin`.
inline void EnterPoint(SuperblockTables& tables, const Point3& point, const RecordOrigin& origin) {
  tables.Vertices.push_back(point);
  tables.Origins.Points.push_back(origin);
}

}  // namespace morvane
