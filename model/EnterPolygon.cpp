#include "model/EnterPolygon.h"

#include <algorithm>

#include "model/CheckedMath.h"
#include "model/FieldDecoders.h"

namespace morvane {
namespace {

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

void ListTexture(TrackModel& model, int32_t texture) {
  const int32_t slot = model.SbTextureSlot[texture];
  if (slot >= 1 && slot < model.NextTextureSlot && model.SbTextureList[slot] == texture) return;
  model.SbTextureList[model.NextTextureSlot] = texture;
  model.SbTextureSlot[texture] = model.NextTextureSlot;
  model.TextureSlotsFilled = std::max(model.TextureSlotsFilled, model.NextTextureSlot);
  model.NextTextureSlot = CheckedAdd(model.NextTextureSlot, 1, "texture list", model.Input);
}

}  // namespace

CornerRow CornerTexCoords(uint8_t flags, TexCoordRules rules) {
  return kCornerTables[static_cast<std::size_t>(rules)][static_cast<std::size_t>(flags)];
}

void EnterPolygon(TrackModel& model, std::span<const uint8_t> record, int32_t base,
                  TexCoordRules rules) {
  Polygon& polygon = model.PolygonTable[model.NextPolygon];
  const std::size_t cornersAt = record.size() == kNfs3PolygonRecordSize ? 2 : 4;
  for (std::size_t k = 0; k < 4; ++k) {
    polygon.Corners[k] = CheckedAdd(base, record[cornersAt + k] + 1, "polygon corner", model.Input);
  }
  polygon.Texture = DecodeU16At(record, 0) + 1;
  polygon.CornerUV = CornerTexCoords(model.TextureFlags[polygon.Texture], rules);
  if (rules != TexCoordRules::Trailing) {
    for (std::size_t pair = 0; pair < kCornerPairs.size(); ++pair) {
      const auto [first, second] = kCornerPairs[pair];
      if (polygon.Corners[first] == polygon.Corners[second]) polygon.SameCorner[pair] = 1;
    }
  }
  ListTexture(model, polygon.Texture);
  model.PolygonsFilled = std::max(model.PolygonsFilled, model.NextPolygon);
  model.NextPolygon = CheckedAdd(model.NextPolygon, 1, "polygon count", model.Input);
}

void StorePolygonCounts(TrackModel& model, int32_t sb) {
  model.SbTextureCount[sb] = model.NextTextureSlot - 1;
  model.SbPolygonCount[sb] = model.NextPolygon - 1;
}

}  // namespace morvane
