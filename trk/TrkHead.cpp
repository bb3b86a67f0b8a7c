#include "trk/TrkHead.h"

#include <string>

#include "model/CheckedMath.h"
#include "model/FieldDecoders.h"

namespace morvane {
namespace {

constexpr int32_t kTrkHeaderSize = 24;
constexpr int32_t kBlockCountWord = 2;
constexpr int32_t kFirstBlockOffsetWord = 4;

void ReadSuperblockOffsets(Conversion& c) {
  for (int32_t i = 1; i <= c.Model.SuperblockCount; ++i) {
    int32_t& offset = c.Model.SuperblockOffsets[i];  // capacity before the read
    offset = DecodeU32At(c.In().Read(4, "superblock offset"), 0);
  }
}

void ReadBlockRefPoints(Conversion& c) {
  for (int32_t i = 1; i <= c.Model.BlockCount; ++i) {
    Point3& point = c.Model.BlockRefPoints[i];
    const auto record = c.In().Read(12, "block reference point");
    point = {static_cast<double>(DecodeS32At(record, 0)), static_cast<double>(DecodeS32At(record, 4)),
             static_cast<double>(DecodeS32At(record, 8))};
  }
}

int32_t ReadSuperblockWord(Conversion& c, int32_t sb, int32_t w) {
  int32_t& word = SuperblockWord(c.Model, sb, w);
  word = DecodeU32At(c.In().Read(4, "superblock header word"), 0);
  return word;
}

}  // namespace

void ReadTrkHead(Conversion& c) {
  c.Log("Start to read .TRK File");
  c.In().SetContext("head");
  c.In().Read(kTrkHeaderSize, "header");
  const auto counts = c.In().Read(8, "superblock and block counts");
  c.Model.SuperblockCount = DecodeU32At(counts, 0);
  c.Model.BlockCount = DecodeU32At(counts, 4);
  c.Log("Parts=" + std::to_string(c.Model.SuperblockCount));
  ReadSuperblockOffsets(c);
  ReadBlockRefPoints(c);
  // With no superblock there is nothing to move to; the driver ends at once.
  if (c.Model.SuperblockCount >= 1) c.In().SkipTo(c.Model.SuperblockOffsets[1], "superblock 1");
  c.Model.BlocksSoFar = 0;
}

bool KeepsColGeometry(const TrackModel& model, int32_t sb) {
  return sb == 1 && model.ColSectionCount == 4 && model.ColShapesEntered;
}

void BeginSuperblock(Conversion& c, int32_t sb) {
  c.In().SetContext("superblock " + std::to_string(sb));
  // The previous superblock may end in bytes no reader consumed (such as the
  // extra sections of its last block); the header stands at the superblock's
  // own offset.
  c.In().SkipTo(c.Model.SuperblockOffsets[sb], "the superblock header");
  if (!KeepsColGeometry(c.Model, sb)) ResetSuperblockTables(c.Model, sb);
  ReadSuperblockWord(c, sb, 1);
  const int32_t blocks = ReadSuperblockWord(c, sb, kBlockCountWord);
  // Word 3, then one offset per block; a negative count reads neither.
  for (int32_t w = 3; w - kFirstBlockOffsetWord < blocks; ++w) ReadSuperblockWord(c, sb, w);
  c.Model.BlocksSoFar = CheckedAdd(c.Model.BlocksSoFar, blocks, "blocks so far", c.Model.Input);
}

int32_t SuperblockBlockCount(TrackModel& model, int32_t sb) {
  return SuperblockWord(model, sb, kBlockCountWord);
}

}  // namespace morvane
