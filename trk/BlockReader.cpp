/*
 * Reads one block of a superblock in four steps: header, vertices, polygons, closing. The steps
 * share the conversion's reader and its model: the header step stores the block's header and the
 * section table's position, which the later steps use. The superblock's vertex count stays at the
 * block's base until the closing step, so vertices and polygon corners are numbered from the same
 * start.
 */
#include "trk/BlockReader.h"

#include <string>

#include "model/CheckedMath.h"
#include "model/Errors.h"
#include "model/FieldDecoders.h"
#include "model/EnterPolygon.h"

namespace morvane {
namespace {

constexpr int32_t kBlockHeaderSize = 88;
// SectionTableOffset counts from this byte of the block.
constexpr int32_t kSectionTableBase = 64;
// Both record forms begin with three signed 16-bit offsets, 6 bytes in all; the last 2 bytes of
// the longer form are read but not decoded.
constexpr int32_t kNfs3VertexRecordSize = 8;
constexpr int32_t kNfs2VertexRecordSize = 6;
// Trailing records are read only when more bytes than this are left after
// group 3.
constexpr int32_t kTrailingThreshold = 2;

// Positions are bytes from the block's start. The last field ends at byte 86, inside the 88 bytes
// the caller reads.
BlockHeader DecodeBlockHeader(std::span<const uint8_t> header) {
  BlockHeader block;
  block.SectionCount = DecodeU16At(header, 8);
  block.Serial = DecodeU32At(header, 12);
  block.SectionTableOffset = DecodeU32At(header, 64);
  block.NextRefVertexCount = DecodeU16At(header, 68);
  block.OwnRefVertexCount = DecodeU16At(header, 74);
  block.PolyGroup1Count = DecodeU16At(header, 76);
  block.PolyGroup2Count = DecodeU16At(header, 80);
  block.PolyGroup3Count = DecodeU16At(header, 84);
  return block;
}

// Reference points are in 1/65536 of the model unit, vertex offsets in 1/256.
double PlaceCoordinate(int32_t offset, double reference) {
  // Offset 128 with reference 65536 gives (32768 + 65536) / 65536 = 1.5 model units.
  return (offset * 256.0 + reference) / 65536.0;
}

// Fills `count` consecutive slots of the vertex table from slot `first` on, all placed from the
// same reference point.
void ReadVertexGroup(Conversion& c, int32_t first, int32_t count, const Point3& reference) {
  const int32_t recordSize = c.IsNfs3 ? kNfs3VertexRecordSize : kNfs2VertexRecordSize;
  for (int32_t i = 0; i < count; ++i) {
    Point3& vertex = c.Model.VertexTable[CheckedAdd(first, i, "vertex number", c.Model.Input)];
    const auto record = c.In().Read(recordSize, "vertex record");
    vertex = {PlaceCoordinate(DecodeS16At(record, 0), reference.X),
              PlaceCoordinate(DecodeS16At(record, 2), reference.Y),
              PlaceCoordinate(DecodeS16At(record, 4), reference.Z)};
  }
}

// The reference point of the block whose serial number follows this one; the
// last block of the track wraps around to the first.
const Point3& NextRefPoint(Conversion& c, int32_t sb, int32_t b, int32_t serial) {
  // BlockCount is the divisor of the remainder below, so 0 has to be refused first.
  if (c.Model.BlockCount == 0) {
    throw DivisionError(c.In().Where() + ": block " + std::to_string(b) + " of superblock " +
                        std::to_string(sb) +
                        " has vertices placed from the next block's reference point, but the "
                        "track's head lists no blocks (BlockCount 0)",
                        c.In().Place());
  }
  // With 10 blocks, serial 3 leads to 4, and serial 9 to 10 % 10 = 0, the first block.
  const int32_t next =
      CheckedAdd(serial, 1, "next block serial", c.Model.Input) % c.Model.BlockCount;
  // The point of serial n is in slot n + 1, the same shift ReadBlockVertices uses for the block's
  // own point.
  return c.Model.BlockRefPoints[CheckedAdd(next, 1, "reference point number", c.Model.Input)];
}

// Reads `count` polygon records, enters them with `rules` and stores the
// superblock's counts.
void EnterPolygonRecords(Conversion& c, int32_t sb, int32_t count, int32_t base,
                         TexCoordRules rules) {
  const int32_t recordSize = PolygonRecordSize(c.IsNfs3);
  for (int32_t i = 0; i < count; ++i) {
    EnterPolygon(c.Model, c.In().Read(recordSize, "polygon record"), base, rules);
  }
  // Runs for a count of 0 too, when no record has been read.
  StorePolygonCounts(c.Model, sb);
}

// Measured from where the reader stands now, so the result shrinks with every record read or
// skipped and has to be asked for again after each group.
int32_t BytesToSectionTable(Conversion& c) {
  return CheckedSub(c.Model.SectionTablePos, c.In().FileOffset(), "polygon area", c.Model.Input);
}

void SkipRecords(Conversion& c, int32_t count, int32_t recordSize) {
  // The count comes from the file, so both the product and the sum are checked before the reader
  // moves.
  const int32_t bytes = CheckedMul(count, recordSize, "skipped polygon records", c.Model.Input);
  c.In().SkipTo(CheckedAdd(c.In().FileOffset(), bytes, "skipped polygon records", c.Model.Input),
                "the polygon records to convert");
}

// Groups 1 and 2 are passed over and group 3 is entered by its header count. Whole records still
// left before the section table are entered under the trailing rules.
void ReadNfs2Polygons(Conversion& c, int32_t sb, const BlockHeader& block, int32_t base) {
  SkipRecords(c,
              CheckedAdd(block.PolyGroup1Count, block.PolyGroup2Count, "polygon groups 1 and 2",
                         c.Model.Input),
              kNfs2PolygonRecordSize);
  EnterPolygonRecords(c, sb, block.PolyGroup3Count, base, TexCoordRules::Full);
  const int32_t left = BytesToSectionTable(c);
  if (left > kTrailingThreshold) {
    // The division drops an incomplete record at the end; CloseBlock moves past its bytes.
    EnterPolygonRecords(c, sb, left / kNfs2PolygonRecordSize, base, TexCoordRules::Trailing);
  }
}

// The PlayStation header's group counts do not match the records; they only
// tell which share of the area holds the lower-detail groups 1 and 2.
void ReadNfs3Polygons(Conversion& c, int32_t sb, int32_t b, const BlockHeader& block,
                      int32_t base) {
  // The number of records comes from the size of the area. With 30 records and group counts of 4,
  // 6 and 30, leading is 10 and all is 40, so 30 * 10 / 40 = 7 records are skipped, rounded down,
  // and 23 are entered.
  const int32_t records = BytesToSectionTable(c) / kNfs3PolygonRecordSize;
  const int32_t leading = CheckedAdd(block.PolyGroup1Count, block.PolyGroup2Count,
                                     "polygon groups 1 and 2", c.Model.Input);
  const int32_t all = CheckedAdd(leading, block.PolyGroup3Count, "polygon groups", c.Model.Input);
  if (all == 0) {
    throw DivisionError(c.In().Where() + ": block " + std::to_string(b) + " of superblock " +
                        std::to_string(sb) +
                        " has no polygon groups (all three counts are 0), so the share of its "
                        "polygon records to pass over cannot be told",
                        c.In().Place());
  }
  // Both counts are 16-bit and leading <= all, so the share fits in 32 bits.
  const auto skipped = static_cast<int32_t>(static_cast<int64_t>(records) * leading / all);
  SkipRecords(c, skipped, kNfs3PolygonRecordSize);
  // Counted again after the skip: whatever whole records remain are entered, not PolyGroup3Count
  // of them.
  EnterPolygonRecords(c, sb, BytesToSectionTable(c) / kNfs3PolygonRecordSize, base,
                      TexCoordRules::Full);
}

}  // namespace

void ReadBlockHeader(Conversion& c, int32_t sb, int32_t b) {
  c.In().SetContext("superblock " + std::to_string(sb) + ", block " + std::to_string(b));
  // Block offsets start at word 3 of the superblock and count from the superblock's own start, so
  // block 0 uses word 3 and block 2 word 5.
  const int32_t start =
      CheckedAdd(c.Model.SuperblockOffsets[sb], SuperblockWord(c.Model, sb, b + 3), "block start",
                 c.Model.Input);
  c.In().SkipTo(start, "the block header");
  c.Model.BlockStart = start;
  // Kept in the model under `b`, where the three later steps look it up; they need this step to
  // have run for the same block.
  BlockHeader& block = c.Model.BlockHeaders[b];
  block = DecodeBlockHeader(c.In().Read(kBlockHeaderSize, "block header"));
  // Turned into a file position: an offset of 24 means start + 64 + 24, directly after the 88-byte
  // header.
  c.Model.SectionTablePos =
      CheckedAdd(CheckedAdd(start, kSectionTableBase, "section table position", c.Model.Input),
                 block.SectionTableOffset, "section table position", c.Model.Input);
}

// Vertices placed from the next block's point come first, then those placed from the block's own.
// With 10 vertices already in the superblock and counts of 3 and 5, they fill slots 11 to 13 and
// 14 to 18.
void ReadBlockVertices(Conversion& c, int32_t sb, int32_t b) {
  const BlockHeader& block = c.Model.BlockHeaders[b];
  const int32_t base = c.Model.SbVertexCount[sb];
  const int32_t first = CheckedAdd(base, 1, "vertex number", c.Model.Input);
  // The next block's point is looked up only when vertices need it, so a track without listed
  // blocks fails only then.
  if (block.NextRefVertexCount > 0) {
    ReadVertexGroup(c, first, block.NextRefVertexCount, NextRefPoint(c, sb, b, block.Serial));
  }
  if (block.OwnRefVertexCount > 0) {
    const Point3& own =
        c.Model
            .BlockRefPoints[CheckedAdd(block.Serial, 1, "reference point number", c.Model.Input)];
    ReadVertexGroup(c, CheckedAdd(first, block.NextRefVertexCount, "vertex number", c.Model.Input),
                    block.OwnRefVertexCount, own);
  }
}

void ReadBlockPolygons(Conversion& c, int32_t sb, int32_t b) {
  const BlockHeader& block = c.Model.BlockHeaders[b];
  // Corner bytes count from the block's first vertex.
  const int32_t base = c.Model.SbVertexCount[sb];
  if (c.IsNfs3) {
    ReadNfs3Polygons(c, sb, b, block, base);
  } else {
    ReadNfs2Polygons(c, sb, block, base);
  }
}

// Has to come after the polygons, since raising the count moves the base their corners are
// numbered from. In the example of 10, 3 and 5 the next block starts from 18.
void CloseBlock(Conversion& c, int32_t sb, int32_t b) {
  const BlockHeader& block = c.Model.BlockHeaders[b];
  const int32_t vertices = CheckedAdd(block.NextRefVertexCount, block.OwnRefVertexCount,
                                      "block vertices", c.Model.Input);
  c.Model.SbVertexCount[sb] =
      CheckedAdd(c.Model.SbVertexCount[sb], vertices, "superblock vertices", c.Model.Input);
  // Passes over bytes the polygon step left unread, so the reader ends at the section table for
  // either game.
  c.In().SkipTo(c.Model.SectionTablePos, "the section table");
}

void ReadBlock(Conversion& c, int32_t sb, int32_t b) {
  ReadBlockHeader(c, sb, b);
  ReadBlockVertices(c, sb, b);
  ReadBlockPolygons(c, sb, b);
  CloseBlock(c, sb, b);
}

}  // namespace morvane
