#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::testing {

struct Lwo2Chunk {
  std::string Id;
  std::vector<uint8_t> Data;
};

struct Lwo2PolygonTag {
  uint32_t Polygon;
  uint32_t Tag;
};

struct Lwo2UvEntry {
  uint32_t Point;
  uint32_t Polygon;
  float U;
  float V;
};

struct Lwo2Clip {
  uint32_t Index;
  std::string Image;
};

struct Lwo2Surface {
  std::string Name;
  std::array<float, 3> Colour;
  uint32_t ImageClip;
};

// A layer (LAYR) and the geometry that follows it up to the next.
struct Lwo2Layer {
  uint32_t Number = 0;
  uint32_t Flags = 0;
  std::string Name;
  std::vector<std::array<float, 3>> Points;
  std::vector<std::vector<uint32_t>> Polygons;  // point indices as POLS lists them
  std::vector<Lwo2PolygonTag> PolygonTags;
  std::vector<Lwo2UvEntry> UvEntries;
};

// What a structurally sound LWO2 file of this converter holds. Points,
// Polygons, PolygonTags and UvEntries are the first layer's, a file's only
// one unless its blocks brought lower levels of detail.
struct Lwo2File {
  std::vector<Lwo2Chunk> Chunks;  // in file order, with their raw data
  std::vector<std::string> Tags;
  std::vector<Lwo2Layer> Layers;
  std::vector<std::array<float, 3>> Points;
  std::vector<std::vector<uint32_t>> Polygons;  // point indices as POLS lists them
  std::vector<Lwo2PolygonTag> PolygonTags;
  std::vector<Lwo2UvEntry> UvEntries;
  std::vector<Lwo2Clip> Clips;
  std::vector<Lwo2Surface> Surfaces;

  std::vector<std::string> ChunkIds() const;
  // The data of the first chunk with this ID; throws when there is none.
  const std::vector<uint8_t>& ChunkData(std::string_view id) const;
};

// Parses an LWO2 file strictly: the FORM length is the file size - 8; every
// chunk and subchunk (also those nested in BLOK, IMAP and TMAP) has an even
// length that its known fields fill exactly; geometry follows a LAYR; POLS,
// PTAG and VMAD indices are in range of their layer (points, polygons,
// tags), a VMAD entry's point is a corner of its polygon, and every IMAG
// names an existing clip. Throws std::runtime_error
// naming the fault and its byte offset.
Lwo2File CheckLwo2(const std::vector<uint8_t>& bytes);

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);

// CheckLwo2 of a file's bytes.
Lwo2File CheckLwo2File(const std::filesystem::path& path);

}  // namespace morvane::testing
