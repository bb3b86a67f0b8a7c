#include "trk/ExtraSections.h"

#include <string>

#include "col/ObjectSection.h"
#include "col/SectionHeader.h"
#include "col/ShapeSection.h"
#include "model/CheckedMath.h"
#include "model/FieldDecoders.h"

namespace morvane {
namespace {

constexpr int32_t kType11RecordSize = 20;

void ReadSectionOffsets(Conversion& c, int32_t count) {
  for (int32_t j = 1; j <= count; ++j) {
    c.Model.SectionOffsets[j] = DecodeU32At(c.In().Read(4, "section offset"), 0);
  }
}

void ReadExtraSection(Conversion& c, int32_t sb, int32_t b, const SectionHeader& header) {
  switch (header.Type) {
    case kShapeSection:
      ReadShapeSection(c, sb, header, TexCoordRules::Full);
      break;
    case 7:
    case 18:
    case 19:
    case 20:
      ReadObjectSection(c, sb, b, header);
      break;
    case kType11Section:
      for (int32_t i = 0; i < header.RecordCount; ++i) c.In().Read(kType11RecordSize, "type-11 record");
      break;
    default:
      break;  // passed over by the skip to the next section
  }
}

bool IsLastBlockOfSuperblock(const TrackModel& m, int32_t serial) {
  return static_cast<int64_t>(serial) + 1 >= m.BlocksSoFar;
}

}  // namespace

void ReadExtraSections(Conversion& c, int32_t sb, int32_t b) {
  TrackModel& m = c.Model;
  const BlockHeader header = m.BlockHeaders[b];
  const std::string context = "superblock " + std::to_string(sb) + ", block " + std::to_string(b);
  // The most recent shape section belongs to an earlier block or to the .COL
  // file: its shapes are no longer the last vertices entered.
  m.ShapesPlaceable = false;

  ReadSectionOffsets(c, header.SectionCount);
  // The first section follows the offset table; the others are found through it.
  for (int32_t s = 1; s <= header.SectionCount; ++s) {
    c.In().SetContext(context + ", section " + std::to_string(s));
    ReadExtraSection(c, sb, b, ReadSectionHeader(c.In()));
    if (s < header.SectionCount) {
      c.In().SkipTo(
          CheckedAdd(m.BlockStart, m.SectionOffsets[s + 1], "section offset", c.Model.Input),
          "the next section");
    }
  }
  c.In().SetContext(context);
  if (header.SectionCount > 0 && IsLastBlockOfSuperblock(m, header.Serial) && sb < m.SuperblockCount) {
    c.In().SkipTo(m.SuperblockOffsets[sb + 1], "the next superblock");
  }
}

}  // namespace morvane
