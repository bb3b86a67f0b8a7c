#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "col/ColDocument.h"
#include "composer/DemoTrack.h"
#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "trk/TrkDocument.h"

namespace morvane {
namespace {

using composer::Bytes;

struct ComposedFile {
  std::string Name;
  bool IsNfs3 = false;
  bool IsCol = false;
  Bytes Content;
  std::size_t Appended = 0;  // bytes after the composed parts
};

const Bytes kTail{0xDE, 0xAD, 0xBE, 0xEF, 0x01};

Bytes WithTail(Bytes bytes) {
  bytes.insert(bytes.end(), kTail.begin(), kTail.end());
  return bytes;
}

// A track whose parts leave room between them: a gap before superblock 1,
// padding in the polygon area, records larger than what they hold, extra
// sections the conversion passes over, and bytes after the last part.
composer::Track OddLayoutTrack(bool isNfs3) {
  composer::Track track = composer::SampleTrack(isNfs3);
  track.HeadGap = 6;
  composer::Block& block = track.Superblocks.front().Blocks.front();
  block.PolygonAreaPadding = 6;
  block.ExtraSections.push_back(composer::OtherSection(5, 2, Bytes{1, 2, 3, 4}));
  composer::ShapeRecord shape = {{{1, 2, 3, 4}}, {}, 5, std::nullopt};
  composer::ObjectRecord object;
  object.Size = 24;
  block.ExtraSections.push_back(composer::ShapeSection({shape}, isNfs3));
  block.ExtraSections.push_back(composer::ObjectSection({object}, 19));
  return track;
}

std::vector<ComposedFile> ComposedFiles() {
  std::vector<ComposedFile> files;
  for (const bool isNfs3 : {false, true}) {
    const std::string game = isNfs3 ? "PlayStation " : "NFS II ";
    const auto add = [&](const std::string& name, const Bytes& trk, std::size_t appended = 0) {
      files.push_back({game + name, isNfs3, false, trk, appended});
    };
    add("sample track", composer::ComposeTrk(composer::SampleTrack(isNfs3)));
    add("sample track with shared shapes",
        composer::ComposeTrk(composer::SampleTrackWithSharedShapes(isNfs3)));
    add("generated track", composer::ComposeTrk(composer::GeneratedTrack(
                               isNfs3, {3, 8, 150, 150, false, true})));
    add("capacity superblocks", composer::ComposeTrk(composer::GeneratedTrack(
                                    isNfs3, {2, 8, 1020, 1020, true, false})));
    add("odd layout with bytes after the last part",
        WithTail(composer::ComposeTrk(OddLayoutTrack(isNfs3))), kTail.size());
    add("track without superblocks", composer::ComposeTrk({isNfs3, {}, {}, 0}));
    add("demo circuit", composer::ComposeTrk(composer::DemoTrack(isNfs3)));

    const auto addCol = [&](const std::string& name, const Bytes& col, std::size_t appended = 0) {
      files.push_back({game + name, isNfs3, true, col, appended});
    };
    addCol("sample .COL", composer::ComposeCol(composer::SampleCol(isNfs3)));
    addCol("generated .COL", composer::ComposeCol(composer::GeneratedCol(isNfs3)));
    addCol("demo .COL", composer::ComposeCol(composer::DemoCol(isNfs3)));
    addCol("empty .COL", composer::ComposeCol({}));
    addCol(".COL with bytes after the last section",
           WithTail(composer::ComposeCol(composer::SampleCol(isNfs3))), kTail.size());
  }
  return files;
}

// Reads `bytes` as the file they are and writes the document back.
Bytes RoundTrip(const ComposedFile& file, const Bytes& bytes) {
  ForwardReader in(file.IsCol ? "TR00.COL" : "TR00.TRK", bytes);
  if (file.IsCol) return WriteColDocument(ReadColDocument(in, file.IsNfs3));
  return WriteTrkDocument(ReadTrkDocument(in, file.IsNfs3));
}

TEST(TrackDocument, WritingWhatWasReadGivesBackTheFile) {
  for (const ComposedFile& file : ComposedFiles()) {
    SCOPED_TRACE(file.Name);
    EXPECT_EQ(RoundTrip(file, file.Content), file.Content);
  }
}

// Every byte of a file, changed, either makes a file that the reader refuses
// or one that it gives back as it is: no byte is lost, rebuilt from what was
// understood, or taken for another.
TEST(TrackDocument, EveryChangedByteOfAnAcceptedFileIsKept) {
  for (const ComposedFile& file : ComposedFiles()) {
    if (file.Content.size() > 4096) continue;
    SCOPED_TRACE(file.Name);
    int accepted = 0;
    for (std::size_t at = 0; at < file.Content.size(); ++at) {
      Bytes changed = file.Content;
      changed[at] ^= 0xA5;
      try {
        const Bytes written = RoundTrip(file, changed);
        ++accepted;
        ASSERT_EQ(written, changed) << "byte " << at;
      } catch (const Error&) {
        // Refused: nothing to give back.
      }
    }
    EXPECT_GT(accepted, 0);
  }
}

// Little-endian words at a place of a file, refused past its end.
uint32_t U32At(const Bytes& bytes, uint64_t at) {
  uint32_t value = 0;
  for (uint64_t k = 0; k < 4; ++k) value |= static_cast<uint32_t>(bytes.at(at + k)) << (8 * k);
  return value;
}

uint32_t U16At(const Bytes& bytes, uint64_t at) { return U32At(bytes, at) & 0xFFFF; }

// Walks a composed .TRK file as readers do that go by the size words and
// offsets alone (each superblock's size leads to the next, each block's to
// the next, each section's to the next), and checks that every step lands
// where the project's reader found the part, that the parts fill the file
// up to the bytes appended after them, and that the head names the largest
// parts.
void ExpectSizeWalkFindsTrkParts(const ComposedFile& file, const TrkDocument& document) {
  const Bytes& bytes = file.Content;
  const uint32_t superblocks = U32At(bytes, 24);
  ASSERT_EQ(superblocks, document.Superblocks.size());
  uint64_t superblock = superblocks == 0 ? bytes.size() : U32At(bytes, 32);
  uint32_t largestSuperblock = 0;
  uint32_t largestBlock = 0;
  for (uint32_t sb = 0; sb < superblocks; ++sb) {
    SCOPED_TRACE("superblock " + std::to_string(sb + 1));
    EXPECT_EQ(superblock, U32At(bytes, 32 + 4 * sb)) << "the directory";
    const uint32_t superblockSize = U32At(bytes, superblock);
    largestSuperblock = std::max(largestSuperblock, superblockSize);
    const uint32_t blocks = U32At(bytes, superblock + 4);
    const std::vector<BlockPart>& read = document.Superblocks[sb].Blocks;
    ASSERT_EQ(blocks, read.size());
    uint64_t block = superblock + 4 * (3 + uint64_t{blocks});
    for (uint32_t b = 0; b < blocks; ++b) {
      SCOPED_TRACE("block " + std::to_string(b + 1));
      EXPECT_EQ(block, superblock + U32At(bytes, superblock + 12 + 4 * b)) << "the block offsets";
      EXPECT_EQ(block, static_cast<uint64_t>(read[b].Offset)) << "the reader";
      const uint32_t blockSize = U32At(bytes, block);
      EXPECT_EQ(U32At(bytes, block + 4), blockSize) << "the size's copy";
      largestBlock = std::max(largestBlock, blockSize);
      const uint32_t sections = U16At(bytes, block + 8);
      ASSERT_EQ(sections, read[b].Sections.size());
      const uint64_t table = block + kSectionTableBase + U32At(bytes, block + kSectionTableBase);
      uint64_t section = table + 4 * uint64_t{sections};
      for (uint32_t s = 0; s < sections; ++s) {
        EXPECT_EQ(section, block + U32At(bytes, table + 4 * s)) << "section table, " << s + 1;
        EXPECT_EQ(section, static_cast<uint64_t>(read[b].Sections[s].Offset))
            << "section " << s + 1;
        section += U32At(bytes, section);
      }
      EXPECT_EQ(section, block + blockSize) << "the block's end";
      block += blockSize;
    }
    EXPECT_EQ(block, superblock + superblockSize) << "the superblock's end";
    superblock += superblockSize;
  }
  EXPECT_EQ(superblock, bytes.size() - file.Appended) << "the last superblock's end";
  EXPECT_EQ(U32At(bytes, 8), largestSuperblock);
  EXPECT_EQ(U32At(bytes, 12), largestBlock);
}

// The same for a .COL file: its size word and each section's size.
void ExpectSizeWalkFindsColParts(const ComposedFile& file, const ColDocument& document) {
  const Bytes& bytes = file.Content;
  const uint32_t sections = U32At(bytes, 12);
  ASSERT_EQ(sections, document.Sections.size());
  uint64_t section = 16 + 4 * uint64_t{sections};
  for (uint32_t s = 0; s < sections; ++s) {
    SCOPED_TRACE("section " + std::to_string(s + 1));
    EXPECT_EQ(section, 16 + U32At(bytes, 16 + 4 * s)) << "the directory";
    EXPECT_EQ(section, static_cast<uint64_t>(document.Sections[s].Offset)) << "the reader";
    section += U32At(bytes, section);
  }
  EXPECT_EQ(section, U32At(bytes, 8)) << "the file's size word";
  EXPECT_EQ(section, bytes.size() - file.Appended) << "the last section's end";
}

TEST(TrackDocument, SizeWordsAndOffsetsLeadToEveryPartTheReaderFinds) {
  for (const ComposedFile& file : ComposedFiles()) {
    SCOPED_TRACE(file.Name);
    ForwardReader in(file.IsCol ? "TR00.COL" : "TR00.TRK", file.Content);
    if (file.IsCol) {
      ExpectSizeWalkFindsColParts(file, ReadColDocument(in, file.IsNfs3));
    } else {
      ExpectSizeWalkFindsTrkParts(file, ReadTrkDocument(in, file.IsNfs3));
    }
  }
}

// The x and y (16.16) of a block's vertices, each group from its reference
// point, and of where its objects stand (every frame of an animated one).
std::vector<std::array<int64_t, 2>> BlockPlaces(const BlockPart& block, const TrkHeadPart& head) {
  std::vector<std::array<int64_t, 2>> places;
  for (std::size_t v = 0; v < block.Vertices.size(); ++v) {
    const bool next = static_cast<int32_t>(v) < block.Header.NextRefVertexCount;
    const FixedPosition& from = head.RefPoints.at(
        static_cast<std::size_t>((next ? block.NextRefPoint : block.OwnRefPoint) - 1));
    places.push_back({int64_t{block.Vertices[v].X} * kVertexOffsetStep + from.X,
                      int64_t{block.Vertices[v].Z} * kVertexOffsetStep + from.Z});
  }
  for (const SectionPart& section : block.Sections) {
    const auto* objects = std::get_if<ObjectSectionPart>(&section.Body);
    if (objects == nullptr) continue;
    for (const ObjectPart& object : objects->Objects) {
      if (object.Kind == 1 || object.Kind == 4) {
        places.push_back({object.Position.X, object.Position.Z});
      }
      for (const AnimationFrame& frame : object.Frames) places.push_back({frame.At.X, frame.At.Z});
    }
  }
  return places;
}

// Each block's clipping rectangle is the smallest that holds its vertices
// and objects seen from above: corners (least x, least y), (most x, least y),
// (most x, most y), (least x, most y), all at the height of the block's own
// reference point.
TEST(TrackDocument, ClippingRectanglesAreTheBoundsOfTheBlocksPointsAndObjects) {
  for (const ComposedFile& file : ComposedFiles()) {
    if (file.IsCol) continue;
    SCOPED_TRACE(file.Name);
    ForwardReader in("TR00.TRK", file.Content);
    const TrkDocument document = ReadTrkDocument(in, file.IsNfs3);
    for (const SuperblockPart& superblock : document.Superblocks) {
      for (const BlockPart& block : superblock.Blocks) {
        SCOPED_TRACE("block " + std::to_string(block.Header.Serial));
        const auto places = BlockPlaces(block, document.Head);
        ASSERT_FALSE(places.empty());
        std::array<int64_t, 2> least{std::numeric_limits<int64_t>::max(),
                                     std::numeric_limits<int64_t>::max()};
        std::array<int64_t, 2> most{std::numeric_limits<int64_t>::min(),
                                    std::numeric_limits<int64_t>::min()};
        for (const auto& place : places) {
          for (std::size_t axis = 0; axis < 2; ++axis) {
            least[axis] = std::min(least[axis], place[axis]);
            most[axis] = std::max(most[axis], place[axis]);
          }
        }
        const int64_t height =
            document.Head.RefPoints.at(static_cast<std::size_t>(block.Header.Serial)).Y;
        const std::array<std::array<int64_t, 3>, 4> expected = {{{least[0], height, least[1]},
                                                                 {most[0], height, least[1]},
                                                                 {most[0], height, most[1]},
                                                                 {least[0], height, most[1]}}};
        const Bytes header(block.Header.Unread.begin(), block.Header.Unread.end());
        for (std::size_t corner = 0; corner < 4; ++corner) {
          for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(static_cast<int32_t>(U32At(header, 16 + 12 * corner + 4 * k)),
                      expected[corner][k])
                << "corner " << corner + 1 << ", value " << k + 1;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace morvane
