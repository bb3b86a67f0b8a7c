#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/SuperblockMesh.h"
#include "model/SuperblockTables.h"
#include "model/TextureTable.h"
#include "support/Lwo2Checker.h"
#include "support/TempDir.h"

namespace morvane::testing {

using Bytes = std::vector<uint8_t>;

// Bytes written out for comparison: Hex("00 0E"), Text("FORM"), Zeros(14),
// joined by Cat.
Bytes Hex(std::string_view hex);
Bytes Text(std::string_view text);
Bytes Zeros(std::size_t count);
Bytes Cat(std::initializer_list<Bytes> parts);

// One superblock put into its tables as the building leaves them (texture
// record numbers, the texture list in first-use order), built into its mesh
// and written into a fresh output folder by WriteSuperblockFile.
class LwoFixture {
 public:
  static constexpr std::array<TexCoord, 4> kCornerUV = {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};

  explicit LwoFixture(bool isNfs3 = false, int32_t sb = 1);

  // Vertex number of the new point.
  int32_t AddPoint(double x, double y, double z);
  void AddPoints(int32_t count);
  // Texture record `record` with its number and colour.
  void SetTexture(int32_t record, int32_t textureNumber, Colour colour = {});
  // A polygon of 1-based vertex numbers using texture record `record`; equal
  // corners set their SameCorner flags.
  void AddPolygon(std::array<int32_t, 4> corners, int32_t record,
                  std::array<TexCoord, 4> uv = kCornerUV);

  // The superblock's mesh, as the driver builds it.
  SuperblockMesh Mesh() const;
  // Writes the mesh's file and checks its structure.
  Lwo2File Write();
  Lwo2File Write(const SuperblockMesh& mesh);
  std::filesystem::path FilePath() const;
  Bytes FileBytes() const { return ReadFileBytes(FilePath()); }

  TempDir Dir;
  std::filesystem::path OutputDir = Dir.Path();
  bool IsNfs3;
  int32_t Sb;
  SuperblockTables Tables;
  TextureTable Textures;
};

}  // namespace morvane::testing
