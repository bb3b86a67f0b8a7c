#include "trk/TrkDocument.h"

#include <algorithm>
#include <string>

#include "model/Capacities.h"
#include "model/CheckedMath.h"
#include "model/Errors.h"
#include "model/FieldDecoders.h"
#include "model/LittleEndian.h"

namespace morvane {
namespace {

constexpr int32_t kBlockCountWord = 2;
constexpr int32_t kFirstBlockOffsetWord = 4;
// Trailing records are read only when more bytes than this are left after
// group 3.
constexpr int32_t kTrailingThreshold = 2;

// One decoded field of the block header: the member it fills, its byte position and its size.
// Decoding and writing both walk the same table, so a field added there is handled in both
// directions.
struct HeaderField {
  int32_t BlockHeader::*Field;
  std::size_t At;
  std::size_t Size;
};

constexpr HeaderField kBlockHeaderFields[] = {
    {&BlockHeader::SectionCount, 8, 2},           {&BlockHeader::Serial, 12, 4},
    {&BlockHeader::SectionTableOffset, 64, 4},    {&BlockHeader::NextRefVertexCount, 68, 2},
    {&BlockHeader::LowVertexCount, 70, 2},        {&BlockHeader::MediumVertexCount, 72, 2},
    {&BlockHeader::OwnRefVertexCount, 74, 2},     {&BlockHeader::PolyGroup1Count, 76, 2},
    {&BlockHeader::PolyGroup1SecondCount, 78, 2}, {&BlockHeader::PolyGroup2Count, 80, 2},
    {&BlockHeader::PolyGroup2SecondCount, 82, 2}, {&BlockHeader::PolyGroup3Count, 84, 2},
    {&BlockHeader::PolyGroup3SecondCount, 86, 2},
};

BlockHeader DecodeBlockHeader(std::span<const uint8_t> bytes) {
  BlockHeader header;
  // All the bytes are copied first and each field's bytes are then cleared, which leaves in Unread
  // just what no field covers. The span must not be longer than the header, as the copy has no
  // bound of its own.
  std::copy(bytes.begin(), bytes.end(), header.Unread.begin());
  for (const HeaderField& field : kBlockHeaderFields) {
    // Two-byte fields are unsigned, so the counts are 0 to 65535; the four-byte ones, Serial and
    // SectionTableOffset, can be negative.
    header.*field.Field = field.Size == 2 ? DecodeU16At(bytes, field.At) : DecodeS32At(bytes, field.At);
    std::fill_n(header.Unread.begin() + static_cast<std::ptrdiff_t>(field.At), field.Size, 0);
  }
  return header;
}

void AppendBlockHeader(Bytes& out, const BlockHeader& header) {
  // Starts from the uncovered bytes and lays the encoded fields over the zeros left for them,
  // which makes this the inverse of DecodeBlockHeader.
  Bytes bytes(header.Unread.begin(), header.Unread.end());
  for (const HeaderField& field : kBlockHeaderFields) {
    Bytes encoded;
    if (field.Size == 2) {
      // A count that came from a file fits in 16 bits. One set elsewhere must stay within 65535,
      // or its upper bits are dropped here.
      AppendU16(encoded, static_cast<uint16_t>(header.*field.Field));
    } else {
      AppendS32(encoded, header.*field.Field);
    }
    std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(field.At));
  }
  out.insert(out.end(), bytes.begin(), bytes.end());
}

void Keep(Bytes& into, std::span<const uint8_t> bytes) { into.assign(bytes.begin(), bytes.end()); }

// Table numbers count from 1, so zero and negative numbers are refused as well as those above the
// capacity.
void CheckCapacity(const char* table, int32_t index, int32_t capacity, const ForwardReader& in) {
  if (index < 1 || index > capacity) ThrowTableRange(table, index, capacity, in.Place());
}

std::string BlockContext(int32_t sb, int32_t b) {
  return "superblock " + std::to_string(sb) + ", block " + std::to_string(b);
}

void AppendRecords(Bytes& out, const std::vector<PolygonRecord>& polygons, bool isNfs3) {
  for (const PolygonRecord& polygon : polygons) AppendPolygonRecord(out, polygon, isNfs3);
}

// Writes the parts in the order ReadBlock and ReadExtraSections take them. The counts come from
// the header as stored and not from the lengths of the lists, so code that adds or removes records
// must change the header too. Offset, PolygonsAt, TrailingAt and the reference point numbers are
// derived while reading and are not written.
void AppendBlock(Bytes& out, const BlockPart& block, bool isNfs3) {
  out.insert(out.end(), block.Lead.begin(), block.Lead.end());
  AppendBlockHeader(out, block.Header);
  for (const VertexRecord& vertex : block.Vertices) AppendVertexRecord(out, vertex, isNfs3);
  AppendRecords(out, block.PassedPolygons, isNfs3);
  AppendRecords(out, block.Polygons, isNfs3);
  AppendRecords(out, block.TrailingPolygons, isNfs3);
  out.insert(out.end(), block.BeforeSectionTable.begin(), block.BeforeSectionTable.end());
  for (const int32_t offset : block.SectionOffsets) AppendS32(out, offset);
  for (const SectionPart& section : block.Sections) AppendSectionPart(out, section, isNfs3);
}

}  // namespace

void TrkReader::ReadCounts() {
  in_.SetContext("head");
  const auto header = in_.Read(kTrkHeaderSize, "header");
  std::copy(header.begin(), header.end(), head_.Header.begin());
  const auto counts = in_.Read(8, "superblock and block counts");
  head_.SuperblockCount = DecodeS32At(counts, 0);
  head_.BlockCount = DecodeS32At(counts, 4);
}

void TrkReader::ReadDirectory() {
  for (int32_t i = 1; i <= head_.SuperblockCount; ++i) {
    // Checked before the read, so an oversized count stops at the first entry beyond the capacity.
    // A negative count skips the loop.
    CheckCapacity("SuperblockOffsets", i, kDirectoryCapacity, in_);
    head_.SuperblockOffsets.push_back(DecodeS32At(in_.Read(4, "superblock offset"), 0));
  }
  for (int32_t i = 1; i <= head_.BlockCount; ++i) {
    CheckCapacity("BlockRefPoints", i, kDirectoryCapacity, in_);
    head_.RefPoints.push_back(DecodePosition(in_.Read(kPositionSize, "block reference point")));
  }
  // With no superblock there is nothing to move to.
  if (head_.SuperblockCount >= 1) {
    // Without superblocks Rest stays empty, and the bytes after the reference points are left for
    // ReadTail.
    Keep(head_.Rest, in_.ReadUpTo(head_.SuperblockOffsets.front(), "superblock 1"));
  }
  blocksSoFar_ = 0;
}

void TrkReader::ReadSuperblock(int32_t sb, int32_t verticesBefore, SuperblockPart& into) {
  in_.SetContext("superblock " + std::to_string(sb));
  into.Number = sb;
  // Superblocks count from 1 and the list from 0; the directory must have been read already.
  const int32_t offset = head_.SuperblockOffsets[static_cast<std::size_t>(sb - 1)];
  // The previous superblock may end in bytes no part takes (such as the
  // extra sections of its last block); the header stands at the
  // superblock's own offset.
  Keep(into.Lead, in_.ReadUpTo(offset, "the superblock header"));
  CheckCapacity("SuperblockHeaders", sb, kMaxSuperblocks, in_);
  // Word 1, the block count, word 3, then one offset per block; a negative
  // count reads neither.
  for (int32_t w = 1; w <= kBlockCountWord || w - kFirstBlockOffsetWord < into.BlockCount(); ++w) {
    CheckCapacity("SuperblockHeaders (words of one header)", w, kSuperblockHeaderWords, in_);
    into.HeaderWords.push_back(DecodeS32At(in_.Read(4, "superblock header word"), 0));
  }
  // This superblock's blocks are added before they are read, because ReadExtraSections compares
  // each block's serial with the total that includes them.
  blocksSoFar_ = CheckedAdd(blocksSoFar_, into.BlockCount(), "blocks so far", &in_);
  int32_t vertices = verticesBefore;
  for (int32_t b = 1; b <= into.BlockCount(); ++b) {
    // The block joins the list before it is filled, so a failure further on leaves its finished
    // pieces in the superblock.
    BlockPart& block = into.Blocks.emplace_back();
    ReadBlock(sb, b, into, vertices, block);
    ReadExtraSections(sb, b, vertices, block, into);
  }
}

void TrkReader::ReadBlock(int32_t sb, int32_t b, const SuperblockPart& superblock,
                          int32_t& vertices, BlockPart& block) {
  in_.SetContext(BlockContext(sb, b));
  const int32_t superblockOffset = head_.SuperblockOffsets[static_cast<std::size_t>(sb - 1)];
  // The header words hold block starts relative to the superblock. Block 1 has word 4, which is
  // index 3 in the list, hence b + 2.
  block.Offset = CheckedAdd(superblockOffset,
                            superblock.HeaderWords[static_cast<std::size_t>(b + 2)], "block start",
                            &in_);
  Keep(block.Lead, in_.ReadUpTo(block.Offset, "the block header"));
  block.Header = DecodeBlockHeader(in_.Read(kTrkBlockHeaderSize, "block header"));
  // The base is added to the stored offset: a block at 1000 with SectionTableOffset 300 has its
  // section table at 1000 + 64 + 300 = 1364. This position also marks the end of the polygon area.
  const int32_t sectionTablePos = CheckedAdd(
      CheckedAdd(block.Offset, kSectionTableBase, "section table position", &in_),
      block.Header.SectionTableOffset, "section table position", &in_);
  ReadVertices(sb, b, vertices, block);
  if (isNfs3_) {
    ReadNfs3Polygons(sb, b, sectionTablePos, block);
  } else {
    ReadNfs2Polygons(sectionTablePos, block);
  }
  const BlockHeader& header = block.Header;
  // Added only after ReadVertices, which needs the count of the vertices before this block to
  // number its own.
  vertices = CheckedAdd(vertices,
                        CheckedAdd(header.NextRefVertexCount, header.OwnRefVertexCount,
                                   "block vertices", &in_),
                        "superblock vertices", &in_);
  // Takes what the polygon records left over, such as a remainder shorter than one record.
  Keep(block.BeforeSectionTable, in_.ReadUpTo(sectionTablePos, "the section table"));
}

void TrkReader::ReadVertices(int32_t sb, int32_t b, int32_t base, BlockPart& block) {
  const BlockHeader& header = block.Header;
  const int32_t first = CheckedAdd(base, 1, "vertex number", &in_);
  if (header.NextRefVertexCount > 0) {
    // Tested here because the remainder below would divide by zero. A block without group 1
    // vertices does not need the count and passes.
    if (head_.BlockCount == 0) {
      throw DivisionError(in_.Where() + ": block " + std::to_string(b) + " of superblock " +
                          std::to_string(sb) +
                          " has vertices placed from the next block's reference point, but the "
                          "track's head lists no blocks (BlockCount 0)",
                          in_.Place());
    }
    // Serials count from 0 and reference points from 1. With 10 blocks, serial 4 gives 5 % 10 + 1
    // = point 6, and serial 9 wraps to 10 % 10 + 1 = point 1. A negative remainder gives a number
    // below 1, which the capacity check refuses.
    const int32_t next =
        CheckedAdd(header.Serial, 1, "next block serial", &in_) % head_.BlockCount;
    block.NextRefPoint = CheckedAdd(next, 1, "reference point number", &in_);
    CheckCapacity("BlockRefPoints", block.NextRefPoint, kDirectoryCapacity, in_);
    ReadVertexGroup(first, header.NextRefVertexCount, block);
  }
  if (header.OwnRefVertexCount > 0) {
    block.OwnRefPoint = CheckedAdd(header.Serial, 1, "reference point number", &in_);
    // The own number does not wrap: serial 4 gives point 5. The check is against the capacity and
    // not the points listed, so a number beyond the list passes and BlockRefPoint later takes the
    // origin for it.
    CheckCapacity("BlockRefPoints", block.OwnRefPoint, kDirectoryCapacity, in_);
    // Numbering goes on after group 1, so both groups count toward the same vertex limit.
    ReadVertexGroup(CheckedAdd(first, header.NextRefVertexCount, "vertex number", &in_),
                    header.OwnRefVertexCount, block);
  }
}

void TrkReader::ReadVertexGroup(int32_t first, int32_t count, BlockPart& block) {
  for (int32_t i = 0; i < count; ++i) {
    // The number counts from the start of the superblock, including earlier blocks and their
    // shapes, so the limit applies to the superblock as a whole.
    CheckCapacity("VertexTable", CheckedAdd(first, i, "vertex number", &in_), kMaxSbVertices, in_);
    block.Vertices.push_back(
        DecodeVertexRecord(in_.Read(VertexRecordSize(isNfs3_), "vertex record")));
  }
}

void TrkReader::ReadPassedPolygons(int32_t count, BlockPart& block) {
  const int32_t recordSize = PolygonRecordSize(isNfs3_);
  const int32_t bytes = CheckedMul(count, recordSize, "skipped polygon records", &in_);
  // The records are taken as one stretch and decoded together, so a failed read leaves none of
  // them in the block, while ReadPolygonRecords keeps those before the failure. They are not
  // converted, but the writer needs them.
  const auto passed =
      in_.ReadUpTo(CheckedAdd(in_.FileOffset(), bytes, "skipped polygon records", &in_),
                   "the polygon records to convert");
  block.PassedPolygons = DecodeRecords<PolygonRecord>(passed, recordSize, DecodePolygonRecord);
}

void TrkReader::ReadPolygonRecords(int32_t count, std::vector<PolygonRecord>& into) {
  for (int32_t i = 0; i < count; ++i) {
    into.push_back(DecodePolygonRecord(in_.Read(PolygonRecordSize(isNfs3_), "polygon record")));
  }
}

void TrkReader::ReadNfs2Polygons(int32_t sectionTablePos, BlockPart& block) {
  const BlockHeader& header = block.Header;
  ReadPassedPolygons(
      CheckedAdd(header.PolyGroup1Count, header.PolyGroup2Count, "polygon groups 1 and 2", &in_),
      block);
  // Noted after the passed records, since the positions reported for polygons are counted from
  // here.
  block.PolygonsAt = in_.FileOffset();
  ReadPolygonRecords(header.PolyGroup3Count, block.Polygons);
  // The header has no count for the trailing records, so their number comes from the space left. A
  // negative remainder fails the test below and reads none.
  const int32_t left = CheckedSub(sectionTablePos, in_.FileOffset(), "polygon area", &in_);
  if (left > kTrailingThreshold) {
    block.TrailingAt = in_.FileOffset();
    ReadPolygonRecords(left / kNfs2PolygonRecordSize, block.TrailingPolygons);
  }
}

// The PlayStation header's group counts do not match the records; they only
// tell which share of the area holds the lower-detail groups 1 and 2.
void TrkReader::ReadNfs3Polygons(int32_t sb, int32_t b, int32_t sectionTablePos,
                                 BlockPart& block) {
  const BlockHeader& header = block.Header;
  // Every whole record that fits before the section table, whatever the header's counts say.
  const int32_t records =
      CheckedSub(sectionTablePos, in_.FileOffset(), "polygon area", &in_) / kNfs3PolygonRecordSize;
  const int32_t leading =
      CheckedAdd(header.PolyGroup1Count, header.PolyGroup2Count, "polygon groups 1 and 2", &in_);
  // With counts 10, 20 and 30 and 91 records in the area, leading is 30 and all is 60, so 91 * 30
  // / 60 = 45 records are passed over and 46 are kept.
  const int32_t all = CheckedAdd(leading, header.PolyGroup3Count, "polygon groups", &in_);
  // The counts are unsigned, so the sum is zero only if all three are. The block is refused even
  // if its polygon area is empty, as the share is a division by this sum.
  if (all == 0) {
    throw DivisionError(in_.Where() + ": block " + std::to_string(b) + " of superblock " +
                        std::to_string(sb) +
                        " has no polygon groups (all three counts are 0), so the share of its "
                        "polygon records to pass over cannot be told",
                        in_.Place());
  }
  // Both counts are 16-bit and leading <= all, so the share fits in 32 bits.
  ReadPassedPolygons(static_cast<int32_t>(static_cast<int64_t>(records) * leading / all), block);
  block.PolygonsAt = in_.FileOffset();
  // The number is worked out again from the space left, so a record that the rounding down of the
  // share did not pass over is read here.
  ReadPolygonRecords(
      CheckedSub(sectionTablePos, in_.FileOffset(), "polygon area", &in_) / kNfs3PolygonRecordSize,
      block.Polygons);
}

// Reads the offset table, then the sections one after another. Vertices of shape sections are
// added to the superblock's running count, so the next block's vertices are numbered after them.
void TrkReader::ReadExtraSections(int32_t sb, int32_t b, int32_t& vertices, BlockPart& block,
                                  SuperblockPart& superblock) {
  const std::string context = BlockContext(sb, b);
  const int32_t count = block.Header.SectionCount;
  for (int32_t j = 1; j <= count; ++j) {
    const int32_t offset = DecodeS32At(in_.Read(4, "section offset"), 0);
    CheckCapacity("SectionOffsets", j, kMaxExtraSections, in_);
    block.SectionOffsets.push_back(offset);
  }
  // The first section follows the offset table; the others are found through it.
  for (int32_t s = 1; s <= count; ++s) {
    // The context names the section while it is read and is set back to the block after the loop,
    // so that later errors do not name a section already finished.
    in_.SetContext(context + ", section " + std::to_string(s));
    SectionPart& section = block.Sections.emplace_back();
    ReadSectionPart(in_, isNfs3_, true, section);
    if (const auto* shapes = std::get_if<ShapeSectionPart>(&section.Body)) {
      for (const ShapePart& shape : shapes->Shapes) {
        vertices += static_cast<int32_t>(shape.Vertices.size());
      }
    }
    if (s < count) {
      // Index s holds the offset of section s + 1, as the list counts from 0. The first entry is
      // kept for writing but is not used to find anything.
      const int32_t next = block.SectionOffsets[static_cast<std::size_t>(s)];
      Keep(section.After,
           in_.ReadUpTo(CheckedAdd(block.Offset, next, "section offset", &in_), "the next section"));
    }
  }
  in_.SetContext(context);
  // Serials run through the whole track, so the superblock's last block is known by its serial and
  // not by b. If two superblocks have 8 blocks each, the total is 16 during the second, and serial
  // 15 is the first to reach it. The sum is 64-bit so that the largest serial cannot overflow.
  const bool lastBlock = static_cast<int64_t>(block.Header.Serial) + 1 >= blocksSoFar_;
  // When this does not apply, the bytes stay unread: the next superblock takes them as its Lead,
  // or the document as its Tail.
  if (count > 0 && lastBlock && sb < head_.SuperblockCount) {
    Keep(superblock.Tail, in_.ReadUpTo(head_.SuperblockOffsets[static_cast<std::size_t>(sb)],
                                       "the next superblock"));
  }
}

// Takes everything that is left, so it has to be the last read.
Bytes TrkReader::ReadTail() {
  in_.SetContext("end");
  const auto tail = in_.ReadRest("the bytes after the last superblock");
  return Bytes(tail.begin(), tail.end());
}

TrkDocument ReadTrkDocument(ForwardReader& in, bool isNfs3) {
  TrkDocument document;
  document.IsNfs3 = isNfs3;
  TrkReader reader(in, isNfs3);
  reader.ReadCounts();
  reader.ReadDirectory();
  document.Head = reader.Head();
  for (int32_t sb = 1; sb <= document.Head.SuperblockCount; ++sb) {
    // No .COL shapes are counted in here, so the vertex limit covers just the superblock's own
    // blocks and shapes. The part is added to the document before it is filled.
    reader.ReadSuperblock(sb, 0, document.Superblocks.emplace_back());
  }
  document.Tail = reader.ReadTail();
  return document;
}

// Offsets and counts are written as stored; nothing is recomputed from the parts. A change that
// alters the length of a part must also update the superblock, block and section offsets that
// point past it.
Bytes WriteTrkDocument(const TrkDocument& document) {
  const TrkHeadPart& head = document.Head;
  Bytes out(head.Header.begin(), head.Header.end());
  AppendS32(out, head.SuperblockCount);
  AppendS32(out, head.BlockCount);
  for (const int32_t offset : head.SuperblockOffsets) AppendS32(out, offset);
  for (const FixedPosition& point : head.RefPoints) AppendPosition(out, point);
  out.insert(out.end(), head.Rest.begin(), head.Rest.end());
  for (const SuperblockPart& superblock : document.Superblocks) {
    out.insert(out.end(), superblock.Lead.begin(), superblock.Lead.end());
    for (const int32_t word : superblock.HeaderWords) AppendS32(out, word);
    for (const BlockPart& block : superblock.Blocks) AppendBlock(out, block, document.IsNfs3);
    out.insert(out.end(), superblock.Tail.begin(), superblock.Tail.end());
  }
  // The tail closes the file; with no superblocks it directly follows the head.
  out.insert(out.end(), document.Tail.begin(), document.Tail.end());
  return out;
}

}  // namespace morvane
