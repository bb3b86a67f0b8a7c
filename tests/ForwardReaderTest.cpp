#include <gtest/gtest.h>

#include <sys/stat.h>

#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "support/MessageOf.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

// A file whose byte at offset i is i mod 251, so every position is recognisable.
std::filesystem::path CountingFile(const testing::TempDir& dir, std::size_t size) {
  composer::Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i % 251);
  const auto path = dir / "input.bin";
  composer::WriteFile(path, bytes);
  return path;
}

using testing::MessageOf;

TEST(ForwardReader, ReadsExactRecordsAndCountsTheOffset) {
  testing::TempDir dir;
  ForwardReader reader(CountingFile(dir, 200000));
  EXPECT_EQ(reader.FileOffset(), 0);
  // Records across the read-ahead chunk boundary keep their bytes in order.
  for (int32_t expected = 0; expected < 140000; expected += 88) {
    const auto record = reader.Read(88, "block header");
    ASSERT_EQ(record.size(), 88u);
    ASSERT_EQ(record[0], expected % 251);
    ASSERT_EQ(record[87], (expected + 87) % 251);
    ASSERT_EQ(reader.FileOffset(), expected + 88);
  }
}

TEST(ForwardReader, ShortReadNamesFileContextOffsetAndBytes) {
  testing::TempDir dir;
  const auto path = CountingFile(dir, 14915);
  ForwardReader reader(path);
  reader.SetContext("superblock 2, block 3");
  reader.SkipTo(14912, "polygon records");
  EXPECT_EQ(MessageOf<InputOutputError>([&] { reader.Read(8, "polygon record"); }),
            path.string() +
                ", superblock 2, block 3, at byte 14912 (0x3A40): reading polygon record: need 8 "
                "bytes, 3 left");
}

TEST(ForwardReader, LongSkipConsumesExactlyTheBytesToTheTarget) {
  testing::TempDir dir;
  for (int32_t before : {0, 5, 70000}) {
    SCOPED_TRACE(before);
    ForwardReader reader(CountingFile(dir, 400000));
    if (before > 0) reader.Read(before % 50000 + 1, "lead");
    const int32_t target = reader.FileOffset() + 120001;
    reader.SkipTo(target, "next superblock");
    EXPECT_EQ(reader.FileOffset(), target);
    EXPECT_EQ(reader.Read(1, "byte")[0], target % 251);
    reader.SkipTo(reader.FileOffset(), "same place");  // a skip of 0 bytes
    EXPECT_EQ(reader.Read(1, "byte")[0], (target + 1) % 251);
  }
}

TEST(ForwardReader, BackwardSkipIsACorruptFile) {
  testing::TempDir dir;
  const auto path = CountingFile(dir, 100);
  ForwardReader reader(path);
  reader.SetContext("superblock 1, block 2");
  reader.Read(64, "header");
  EXPECT_EQ(MessageOf<CorruptFileError>([&] { reader.SkipTo(60, "block start"); }),
            path.string() +
                ", superblock 1, block 2, at byte 64 (0x40): block start lies at byte 60 (0x3C), "
                "behind the bytes already read");
  EXPECT_EQ(reader.FileOffset(), 64);
}

TEST(ForwardReader, SkipBeyondTheEndIsAShortRead) {
  testing::TempDir dir;
  ForwardReader reader(CountingFile(dir, 100));
  EXPECT_THROW(reader.SkipTo(101, "first superblock"), InputOutputError);
  reader.SkipTo(100, "end");
  EXPECT_EQ(reader.BytesLeft(), 0);
}

TEST(ForwardReader, OpensReadOnlyFilesAndRefusesWhatCannotBeRead) {
  testing::TempDir dir;
  const auto path = CountingFile(dir, 10);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read);
  ForwardReader readOnly(path);
  EXPECT_EQ(readOnly.Read(10, "all")[9], 9);

  const std::string missing = (dir / "TR00.COL").string();
  EXPECT_EQ(MessageOf<InputOutputError>([&] { ForwardReader reader(missing); }),
            "cannot open " + missing + ": No such file or directory");
  EXPECT_THROW(ForwardReader reader(dir.Path()), InputOutputError);
}

}  // namespace
}  // namespace morvane
