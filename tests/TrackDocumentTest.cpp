#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "col/ColDocument.h"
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
};

Bytes WithTail(Bytes bytes) {
  bytes.insert(bytes.end(), {0xDE, 0xAD, 0xBE, 0xEF, 0x01});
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
    const auto add = [&](const std::string& name, const Bytes& trk) {
      files.push_back({game + name, isNfs3, false, trk});
    };
    add("sample track", composer::ComposeTrk(composer::SampleTrack(isNfs3)));
    add("sample track with shared shapes",
        composer::ComposeTrk(composer::SampleTrackWithSharedShapes(isNfs3)));
    add("generated track", composer::ComposeTrk(composer::GeneratedTrack(
                               isNfs3, {3, 8, 150, 150, false, true})));
    add("capacity superblocks", composer::ComposeTrk(composer::GeneratedTrack(
                                    isNfs3, {2, 8, 1020, 1020, true, false})));
    add("odd layout with bytes after the last part",
        WithTail(composer::ComposeTrk(OddLayoutTrack(isNfs3))));
    add("track without superblocks", composer::ComposeTrk({isNfs3, {}, {}, 0}));

    const auto addCol = [&](const std::string& name, const Bytes& col) {
      files.push_back({game + name, isNfs3, true, col});
    };
    addCol("sample .COL", composer::ComposeCol(composer::SampleCol(isNfs3)));
    addCol("generated .COL", composer::ComposeCol(composer::GeneratedCol(isNfs3)));
    addCol("empty .COL", composer::ComposeCol({}));
    addCol(".COL with bytes after the last section",
           WithTail(composer::ComposeCol(composer::SampleCol(isNfs3))));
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

}  // namespace
}  // namespace morvane
