#pragma once

#include <cstdint>
#include <vector>

#include "model/TrackRecords.h"

namespace morvane {

// A texture record as the conversion uses it.
struct TextureEntry {
  int32_t TextureNumber = 0;
  uint8_t Flags = 0;
  Colour Rgb;  // 0..255 each
};

// The .COL file's texture records by record number, from 1. A later texture
// table overwrites the records from 1 on and leaves the ones beyond it;
// a record that no table filled is all zero.
class TextureTable {
 public:
  const TextureEntry& Record(int32_t record) const {
    static const TextureEntry kNone;
    if (record < 1 || static_cast<std::size_t>(record) >= entries_.size()) return kNone;
    return entries_[static_cast<std::size_t>(record)];
  }

  void Fill(int32_t record, const TextureEntry& entry) {
    if (static_cast<std::size_t>(record) >= entries_.size()) {
      entries_.resize(static_cast<std::size_t>(record) + 1);
    }
    entries_[static_cast<std::size_t>(record)] = entry;
  }

  // The records of the last texture table read.
  int32_t Count = 0;

 private:
  std::vector<TextureEntry> entries_;  // entry 0 unused
};

}  // namespace morvane
