#include "col/ColFile.h"

#include <string>

#include "col/ObjectSection.h"
#include "col/SectionHeader.h"
#include "col/ShapeSection.h"
#include "model/CheckedMath.h"
#include "model/FieldDecoders.h"

namespace morvane {
namespace {

constexpr int32_t kColHeaderSize = 16;
constexpr int32_t kDirectoryBase = 16;  // directory offsets count from this byte
constexpr int32_t kTextureRecordSize = 10;

void ReadColDirectory(Conversion& c) {
  TrackModel& m = c.Model;
  c.In().SetContext("head");
  m.ColSectionCount = DecodeU32At(c.In().Read(kColHeaderSize, "file header"), 12);
  for (int32_t i = 1; i <= m.ColSectionCount; ++i) {
    m.ColSectionOffsets[i] = DecodeU32At(c.In().Read(4, "section directory entry"), 0);
  }
}

// A later texture table overwrites the records from 1 on.
void ReadTextureTable(Conversion& c, const SectionHeader& header) {
  TrackModel& m = c.Model;
  m.TextureCount = header.RecordCount;
  for (int32_t i = 1; i <= header.RecordCount; ++i) {
    const auto record = c.In().Read(kTextureRecordSize, "texture record");
    m.TextureNumber[i] = DecodeU16At(record, 0);
    m.TextureFlags[i] = record[3];
    m.TextureColour[i] = {record[7], record[8], record[9]};
  }
}

void ReadColSection(Conversion& c, const SectionHeader& header) {
  switch (header.Type) {
    case kTextureTableSection:
      ReadTextureTable(c, header);
      break;
    case kShapeSection:
      ReadColShapes(c, header);
      break;
    case 7:
    case 18:
      ReadColObjects(c, header);
      break;
    default:
      break;  // passed over by the skip to the next section
  }
}

}  // namespace

void ReadColFile(Conversion& c) {
  ReadColDirectory(c);
  const int32_t count = c.Model.ColSectionCount;
  // The first section follows the directory; the others are found through it.
  for (int32_t s = 1; s <= count; ++s) {
    c.In().SetContext("section " + std::to_string(s));
    ReadColSection(c, ReadSectionHeader(c.In()));
    if (s < count) {
      c.In().SkipTo(CheckedAdd(c.Model.ColSectionOffsets[s + 1], kDirectoryBase, "section offset",
                               c.Model.Input),
                    "the next section");
    }
  }
}

}  // namespace morvane
