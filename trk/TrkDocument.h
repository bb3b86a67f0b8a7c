#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "col/SectionParts.h"
#include "model/ForwardReader.h"
#include "model/TrackRecords.h"

namespace morvane {

inline constexpr int32_t kTrkHeaderSize = 24;
inline constexpr int32_t kTrkBlockHeaderSize = 88;
// A block's SectionTableOffset counts from this byte of the block.
inline constexpr int32_t kSectionTableBase = 64;

// The .TRK file's head: the header, the counts, the superblock directory and
// the blocks' reference points, then the bytes up to superblock 1.
struct TrkHeadPart {
  std::array<uint8_t, kTrkHeaderSize> Header{};  // kept as read
  int32_t SuperblockCount = 0;
  int32_t BlockCount = 0;
  std::vector<int32_t> SuperblockOffsets;
  std::vector<FixedPosition> RefPoints;
  Bytes Rest;
};

// A block's 88-byte header: the fields the conversion reads, and the bytes
// that no field takes (with the fields' own bytes zero).
//
// The polygon counts at bytes 76 to 87 are read in two ways. The three-count
// reading takes the u16 at 76, 80 and 84 as groups 1, 2 and 3 and passes the
// other halves over. The stored-levels reading (trk/BlockLevels.h) takes six
// u16, a pair per level of detail (low at 76, medium at 80, high at 84): the
// level's first group (road and ground), then its second group (see-through
// upright things: fences, trees, signs). The lower levels use the first of
// the block's own vertices: the low level the first LowVertexCount, the
// medium level the first MediumVertexCount, the high level all
// OwnRefVertexCount, and every level the stick-to-next vertices before them.
struct BlockHeader {
  int32_t SectionCount = 0;
  int32_t Serial = 0;
  int32_t SectionTableOffset = 0;
  int32_t NextRefVertexCount = 0;
  int32_t LowVertexCount = 0;
  int32_t MediumVertexCount = 0;
  int32_t OwnRefVertexCount = 0;
  int32_t PolyGroup1Count = 0;
  int32_t PolyGroup1SecondCount = 0;
  int32_t PolyGroup2Count = 0;
  int32_t PolyGroup2SecondCount = 0;
  int32_t PolyGroup3Count = 0;
  int32_t PolyGroup3SecondCount = 0;
  std::array<uint8_t, kTrkBlockHeaderSize> Unread{};
};

struct BlockPart {
  int32_t Offset = 0;  // the block's start
  Bytes Lead;          // from where reading stood to the block's start
  BlockHeader Header;
  // The reference points (1-based) that place vertex groups 1 and 2: the
  // next block's (the first block's after the track's last) and the
  // block's own; 0 for a group without vertices.
  int32_t NextRefPoint = 0;
  int32_t OwnRefPoint = 0;
  std::vector<VertexRecord> Vertices;  // group 1, then group 2
  // The polygon records that the conversion passes over: groups 1 and 2 of a
  // Need for Speed II block; for the PlayStation, whose header counts do not
  // match its records, a share of the records in proportion to groups 1 and 2.
  std::vector<PolygonRecord> PassedPolygons;
  int32_t PolygonsAt = 0;  // where Polygons start in the file
  std::vector<PolygonRecord> Polygons;
  // Need for Speed II: the records between group 3 and the section table.
  int32_t TrailingAt = 0;
  std::vector<PolygonRecord> TrailingPolygons;
  Bytes BeforeSectionTable;
  std::vector<int32_t> SectionOffsets;  // from the block's start
  std::vector<SectionPart> Sections;
};

struct SuperblockPart {
  int32_t Number = 0;  // from 1
  Bytes Lead;          // from where reading stood to the superblock's offset
  std::vector<int32_t> HeaderWords;  // word 1, the block count, word 3, the block offsets
  std::vector<BlockPart> Blocks;
  // After the last block's sections, up to the next superblock, when the
  // reading moves on there from them.
  Bytes Tail;

  int32_t BlockCount() const { return HeaderWords.size() > 1 ? HeaderWords[1] : 0; }
};

// A .TRK file as read: every part in file order. Writing it gives back the
// file it was read from.
struct TrkDocument {
  bool IsNfs3 = false;
  TrkHeadPart Head;
  std::vector<SuperblockPart> Superblocks;
  Bytes Tail;  // after the last part read
};

// Reads a .TRK file forward, part by part: the head, then superblock after
// superblock, so that a conversion can hand each on as it is read. Each step
// fills the part it is given as it goes, so that after a failure the part
// holds what was read before it. The reader refuses what the conversion
// cannot hold: more superblocks, reference points, header words, extra
// sections or vertices of one superblock than its capacities.
class TrkReader {
 public:
  TrkReader(ForwardReader& in, bool isNfs3) : in_(in), isNfs3_(isNfs3) {}

  // The header and the superblock and block counts.
  void ReadCounts();
  // The superblock directory, the reference points, the bytes up to superblock 1.
  void ReadDirectory();
  const TrkHeadPart& Head() const { return head_; }

  // Superblock sb (1 to the superblock count), which starts with
  // `verticesBefore` vertices (the .COL file's shapes that superblock 1 keeps).
  void ReadSuperblock(int32_t sb, int32_t verticesBefore, SuperblockPart& into);

  // The bytes after the last part read.
  Bytes ReadTail();

 private:
  void ReadBlock(int32_t sb, int32_t b, const SuperblockPart& superblock, int32_t& vertices,
                 BlockPart& block);
  void ReadVertices(int32_t sb, int32_t b, int32_t base, BlockPart& block);
  void ReadVertexGroup(int32_t first, int32_t count, BlockPart& block);
  void ReadNfs2Polygons(int32_t sectionTablePos, BlockPart& block);
  void ReadNfs3Polygons(int32_t sb, int32_t b, int32_t sectionTablePos, BlockPart& block);
  void ReadPassedPolygons(int32_t count, BlockPart& block);
  void ReadPolygonRecords(int32_t count, std::vector<PolygonRecord>& into);
  void ReadExtraSections(int32_t sb, int32_t b, int32_t& vertices, BlockPart& block,
                         SuperblockPart& superblock);

  ForwardReader& in_;
  bool isNfs3_;
  TrkHeadPart head_;
  int32_t blocksSoFar_ = 0;  // the blocks of the superblocks begun so far
};

TrkDocument ReadTrkDocument(ForwardReader& in, bool isNfs3);

Bytes WriteTrkDocument(const TrkDocument& document);

}  // namespace morvane
