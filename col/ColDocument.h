#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "col/SectionParts.h"
#include "model/ForwardReader.h"

namespace morvane {

inline constexpr int32_t kColHeaderSize = 12;
inline constexpr int32_t kMaxColSections = 8192;

// A .COL file as read: its header, section directory and sections in file
// order, and the bytes after the last section. Writing it gives back the
// file it was read from.
struct ColDocument {
  bool IsNfs3 = false;
  std::array<uint8_t, kColHeaderSize> Header{};  // kept as read
  int32_t SectionCount = 0;
  std::vector<int32_t> Directory;  // section offsets, counted from byte 16
  std::vector<SectionPart> Sections;
  Bytes Tail;
};

// Reads the .COL file's header, directory and sections into `into`, part by
// part, so that after a failure `into` holds what was read before it. The
// first section follows the directory; the others are found through it.
void ReadColSections(ForwardReader& in, bool isNfs3, ColDocument& into);

// The whole file: its sections, then the bytes after them.
ColDocument ReadColDocument(ForwardReader& in, bool isNfs3);

Bytes WriteColDocument(const ColDocument& document);

}  // namespace morvane
