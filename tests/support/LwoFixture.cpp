#include "support/LwoFixture.h"

#include <algorithm>

#include "lwo/WriteSuperblockFile.h"

namespace morvane::testing {

Bytes Hex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t k = 0; k < hex.size(); ++k) {
    if (hex[k] == ' ') continue;
    bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(k, 2)), nullptr, 16)));
    ++k;
  }
  return bytes;
}

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes Zeros(std::size_t count) { return Bytes(count, 0); }

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

LwoFixture::LwoFixture(bool isNfs3, int32_t sb)
    : c(std::make_unique<Conversion>(isNfs3, Dir.Path(),
                                     [this](const std::string& line) { Log.push_back(line); })),
      Sb(sb) {
  ResetSuperblockTables(c->Model, sb);
}

int32_t LwoFixture::AddPoint(double x, double y, double z) {
  const int32_t v = ++Model().SbVertexCount[Sb];
  Model().VertexTable[v] = {x, y, z};
  return v;
}

void LwoFixture::AddPoints(int32_t count) {
  for (int32_t k = 0; k < count; ++k) AddPoint(k, 0, 0);
}

void LwoFixture::SetTexture(int32_t record, int32_t textureNumber, Colour colour) {
  Model().TextureNumber[record] = textureNumber;
  if (record <= kTextureColourCapacity) Model().TextureColour[record] = colour;
}

void LwoFixture::AddPolygon(std::array<int32_t, 4> corners, int32_t record,
                            std::array<TexCoord, 4> uv) {
  TrackModel& model = Model();
  Polygon& polygon = model.PolygonTable[++model.SbPolygonCount[Sb]];
  polygon.Corners = corners;
  polygon.Texture = record;
  polygon.CornerUV = uv;
  for (std::size_t pair = 0; pair < kCornerPairs.size(); ++pair) {
    const auto [first, second] = kCornerPairs[pair];
    polygon.SameCorner[pair] = corners[first] == corners[second] ? 1 : 0;
  }
  int32_t& textureCount = model.SbTextureCount[Sb];
  for (int32_t j = 1; j <= textureCount; ++j) {
    if (model.SbTextureList[j] == record) return;
  }
  model.SbTextureList[++textureCount] = record;
}

SuperblockMesh LwoFixture::Mesh() const {
  return BuildSuperblockMesh(c->Model, Sb, c->IsNfs3, "TR00.TRK");
}

Lwo2File LwoFixture::Write() { return Write(Mesh()); }

Lwo2File LwoFixture::Write(const SuperblockMesh& mesh) {
  WriteSuperblockFile(mesh, OutputDir);
  return CheckLwo2File(FilePath());
}

std::filesystem::path LwoFixture::FilePath() const { return OutputDir / LwoFileName(Sb); }

}  // namespace morvane::testing
