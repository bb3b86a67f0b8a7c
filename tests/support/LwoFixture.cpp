#include "support/LwoFixture.h"

#include <algorithm>

#include "lwo/WriteSuperblockFile.h"

namespace morvane::testing {

Bytes Hex(std::string_view hex) {
  Bytes bytes;
  // The body steps over the second digit and the loop over the first, so "00 0E" parses at k = 0
  // and k = 3.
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

LwoFixture::LwoFixture(bool isNfs3, int32_t sb) : IsNfs3(isNfs3), Sb(sb) {}

int32_t LwoFixture::AddPoint(double x, double y, double z) {
  Tables.Vertices.push_back({x, y, z});
  // The size after the push is the 1-based number: the first point gets 1.
  return static_cast<int32_t>(Tables.Vertices.size());
}

void LwoFixture::AddPoints(int32_t count) {
  for (int32_t k = 0; k < count; ++k) AddPoint(k, 0, 0);
}

void LwoFixture::SetTexture(int32_t record, int32_t textureNumber, Colour colour) {
  Textures.Fill(record, {textureNumber, 0, colour});
}

void LwoFixture::AddPolygon(std::array<int32_t, 4> corners, int32_t record,
                            std::array<TexCoord, 4> uv) {
  Polygon& polygon = Tables.Polygons.emplace_back();
  polygon.Corners = corners;
  polygon.Texture = record;
  polygon.CornerUV = uv;
  for (std::size_t pair = 0; pair < kCornerPairs.size(); ++pair) {
    const auto [first, second] = kCornerPairs[pair];
    polygon.SameCorner[pair] = corners[first] == corners[second] ? 1 : 0;
  }
  const auto listed = std::find(Tables.TextureList.begin(), Tables.TextureList.end(), record);
  // Taken before push_back, which can invalidate the iterator. With {5, 7} listed, record 9 gets
  // surface 2, the slot it then fills; record 7 gets 1.
  polygon.Surface = static_cast<int32_t>(listed - Tables.TextureList.begin());
  if (listed == Tables.TextureList.end()) Tables.TextureList.push_back(record);
}

SuperblockMesh LwoFixture::Mesh() const {
  return BuildSuperblockMesh(Tables, Sb, IsNfs3, Textures, "TR00.TRK");
}

Lwo2File LwoFixture::Write() { return Write(Mesh()); }

Lwo2File LwoFixture::Write(const SuperblockMesh& mesh) {
  WriteSuperblockFile(mesh, FilePath());
  return CheckLwo2File(FilePath());
}

std::filesystem::path LwoFixture::FilePath() const { return OutputDir / LwoFileName(Sb); }

}  // namespace morvane::testing
