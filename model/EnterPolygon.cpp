#include "model/EnterPolygon.h"

#include <algorithm>

#include "model/CheckedMath.h"
#include "model/Capacities.h"

namespace morvane {
namespace {

// A texture index is two bytes, so records go up to 65536.
constexpr int32_t kTextureRecordNumbers = 65536;

using CornerRow = std::array<TexCoord, 4>;

constexpr CornerRow kDefaultCorners = {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};

struct TexCoordRow {
  int32_t Flags;
  CornerRow Corners;
  bool Full;
  bool Trailing;
  bool Col;
};

// 9, 5 and 3 turn the default by one, two and three corner steps; 16 and 68
// mirror u; 20 and 64 mirror v; 72 and 18 swap u and v; 24 and 66 map (u, v)
// to (1 - v, 1 - u). Trailing records know only the first five; .COL shapes
// all but 3.
constexpr TexCoordRow kTexCoordRows[] = {
    {9, {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}}, true, true, true},
    {5, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, true, true, true},
    {3, {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}, true, true, false},
    {16, {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}, true, true, true},
    {68, {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}, true, false, true},
    {20, {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}}, true, true, true},
    {64, {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}}, true, false, true},
    {72, {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}}, true, false, true},
    {18, {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}}, true, false, true},
    {24, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, true, false, true},
    {66, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, true, false, true},
};

constexpr bool Knows(const TexCoordRow& row, TexCoordRules rules) {
  switch (rules) {
    case TexCoordRules::Full: return row.Full;
    case TexCoordRules::Trailing: return row.Trailing;
    case TexCoordRules::Col: return row.Col;
  }
  return false;
}

// Flags is one byte of the texture record: the rows above spread over all
// 256 values, per rule set, so that a polygon finds its corners in one step.
using CornerTable = std::array<CornerRow, 256>;

constexpr CornerTable BuildCornerTable(TexCoordRules rules) {
  CornerTable table{};
  table.fill(kDefaultCorners);
  for (const TexCoordRow& row : kTexCoordRows) {
    if (Knows(row, rules)) table[static_cast<std::size_t>(row.Flags)] = row.Corners;
  }
  return table;
}

constexpr std::array<CornerTable, 3> kCornerTables = {BuildCornerTable(TexCoordRules::Full),
                                                       BuildCornerTable(TexCoordRules::Trailing),
                                                       BuildCornerTable(TexCoordRules::Col)};

int32_t ListTexture(SuperblockTables& tables, int32_t texture, const InputPlace& where) {
  if (tables.ListedAt.empty()) tables.ListedAt.resize(kTextureRecordNumbers + 1);
  uint16_t& listedAt = tables.ListedAt[static_cast<std::size_t>(texture)];
  if (listedAt == 0) {
    const auto slot = static_cast<int32_t>(tables.TextureList.size()) + 1;
    if (slot > kMaxSbTextures) ThrowTableRange("SbTextureList", slot, kMaxSbTextures, where.Error());
    tables.TextureList.push_back(texture);
    listedAt = static_cast<uint16_t>(slot);
  }
  return listedAt - 1;
}

}  // namespace

CornerRow CornerTexCoords(uint8_t flags, TexCoordRules rules) {
  return kCornerTables[static_cast<std::size_t>(rules)][static_cast<std::size_t>(flags)];
}

void EnterPolygon(SuperblockTables& tables, const PolygonRecord& record, int32_t base,
                  TexCoordRules rules, const TextureTable& textures, const InputPlace& where,
                  const RecordOrigin& origin) {
  const auto number = static_cast<int32_t>(tables.Polygons.size()) + 1;
  if (number > kMaxSbPolygons) ThrowTableRange("PolygonTable", number, kMaxSbPolygons, where.Error());
  Polygon& polygon = tables.Polygons.emplace_back();
  tables.Origins.Polygons.push_back(origin);
  for (std::size_t k = 0; k < 4; ++k) {
    polygon.Corners[k] = CheckedAdd(base, record.Corners[k] + 1, "polygon corner");
  }
  polygon.Texture = record.Texture + 1;
  polygon.CornerUV = CornerTexCoords(textures.Record(polygon.Texture).Flags, rules);
  if (rules != TexCoordRules::Trailing) {
    for (std::size_t pair = 0; pair < kCornerPairs.size(); ++pair) {
      const auto [first, second] = kCornerPairs[pair];
      if (polygon.Corners[first] == polygon.Corners[second]) polygon.SameCorner[pair] = 1;
    }
  }
  polygon.Surface = ListTexture(tables, polygon.Texture, where);
}

}  // namespace morvane
