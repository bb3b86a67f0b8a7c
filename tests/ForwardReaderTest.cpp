/*
 * Checks the reader that walks through a file, or through bytes in memory, in one direction and
 * keeps count of its offset. Most tests write a file with a known byte pattern, read or skip in
 * it, and compare bytes and FileOffset with values worked out from the position. The rest provoke
 * failures and check the error type, the exact message and the place it carries. A context set
 * with SetContext becomes part of later errors, so it has to be set before the failing call.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>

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
  // 251 does not divide a power of two, so data shifted by a whole buffer shows up: 65536 mod 251
  // is 25, not 0.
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
    // 1591 records of 88 bytes make 140008 bytes, well within the file, so no read here falls
    // short.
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
  // Leaves 14915 - 14912 = 3 bytes for a read of 8.
  reader.SkipTo(14912, "polygon records");
  // The offset in the message is where the read began, not where the bytes ran out.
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
    // Gives skips different starting points: none read for 0, 6 bytes for 5, and 70000 % 50000 + 1
    // = 20001 for 70000.
    if (before > 0) reader.Read(before % 50000 + 1, "lead");
    const int32_t target = reader.FileOffset() + 120001;
    reader.SkipTo(target, "next superblock");
    EXPECT_EQ(reader.FileOffset(), target);
    EXPECT_EQ(reader.Read(1, "byte")[0], target % 251);
    reader.SkipTo(reader.FileOffset(), "same place");  // a skip of 0 bytes
    // One byte was read at the target, so the next is target + 1; the empty skip consumed nothing.
    EXPECT_EQ(reader.Read(1, "byte")[0], (target + 1) % 251);
  }
}

// The same reads over bytes in memory: the same offsets and the same
// messages, with the name given in place of a file name.
TEST(ForwardReader, ReadsBytesInMemoryLikeAFile) {
  composer::Bytes bytes(300);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i % 251);
  ForwardReader reader("TR000.QFS", bytes);
  reader.SetContext("entry 2");
  EXPECT_EQ(reader.Read(10, "header")[9], 9);
  reader.SkipTo(297, "pixels");
  EXPECT_EQ(reader.Read(1, "pixel")[0], 297 % 251);
  // The byte at 297 has been read, so the offset is 298 and 2 of the 300 bytes are left.
  EXPECT_EQ(MessageOf<InputOutputError>([&] { reader.Read(8, "pixel row"); }),
            "TR000.QFS, entry 2, at byte 298 (0x12A): reading pixel row: need 8 bytes, 2 left");
  // A target behind the offset is a corrupt file, not a short read, for bytes in memory too.
  EXPECT_THROW(reader.SkipTo(10, "palette"), CorruptFileError);
}

// A picture of 256 x 256 texels is one record, larger than any chunk the
// file reader fetches at a time.
TEST(ForwardReader, ReadsRecordsLargerThanItsChunk) {
  testing::TempDir dir;
  const auto path = CountingFile(dir, 300000);
  composer::Bytes bytes(300000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i % 251);
  ForwardReader fromFile(path);
  ForwardReader fromMemory("input.bin", bytes);
  for (ForwardReader* reader : {&fromFile, &fromMemory}) {
    // Moves the large record off the start of the data, so that it does not line up with the
    // reader's own chunks.
    reader->Read(7, "lead");
    const auto record = reader->Read(4 * 256 * 256, "picture");
    ASSERT_EQ(record.size(), 4u * 256 * 256);
    EXPECT_EQ(record[0], 7);
    EXPECT_EQ(record.back(), (7 + 4 * 256 * 256 - 1) % 251);
    // The byte after the record shows that the large read consumed exactly its 262144 bytes and no
    // more.
    EXPECT_EQ(reader->Read(1, "next")[0], (7 + 4 * 256 * 256) % 251);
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
  // A refused skip leaves the reader where it was.
  EXPECT_EQ(reader.FileOffset(), 64);
}

TEST(ForwardReader, SkipBeyondTheEndIsAShortRead) {
  testing::TempDir dir;
  ForwardReader reader(CountingFile(dir, 100));
  EXPECT_THROW(reader.SkipTo(101, "first superblock"), InputOutputError);
  // The end itself is a valid target, and it can still be reached after the failed skip.
  reader.SkipTo(100, "end");
  EXPECT_EQ(reader.BytesLeft(), 0);
}

TEST(ForwardReader, OpensReadOnlyFilesAndRefusesWhatCannotBeRead) {
  testing::TempDir dir;
  const auto path = CountingFile(dir, 10);
  // Without write permission the file opens only if the reader asks for read access alone.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read);
  ForwardReader readOnly(path);
  EXPECT_EQ(readOnly.Read(10, "all")[9], 9);

  const std::string missing = (dir / "TR00.COL").string();
  // The variable needs its own name: ForwardReader(missing); would declare a variable called
  // missing instead of opening the file.
  EXPECT_EQ(MessageOf<InputOutputError>([&] { ForwardReader reader(missing); }),
            "cannot open " + missing + ": No such file or directory");
  // On POSIX systems a folder can often be opened for reading, so a successful open alone does not
  // show that there is a file to read.
  EXPECT_THROW(ForwardReader reader(dir.Path()), InputOutputError);
}

// Every error of a reader carries where it happened as data, beside its
// message.
TEST(ForwardReader, ErrorsCarryTheirPlace) {
  testing::TempDir dir;
  const auto path = CountingFile(dir, 100);
  const std::string name = path.string();
  // Wraps an action so that it runs on a new reader standing at byte 50. The action is captured by
  // copy, because the parameter is gone by the time the returned function runs; path is captured
  // by reference and must outlive it.
  const auto atFifty = [&](auto action) {
    return [&, action] {
      ForwardReader reader(path);
      reader.SetContext("superblock 1");
      reader.SkipTo(50, "records");
      action(reader);
    };
  };
  // The file has 100 bytes, so from byte 50 a read of 51 is one too many. Failures while reading
  // report offset 50, where the call began; failures to open give just the file name.
  const struct {
    const char* name;
    std::function<void()> action;
    ErrorPlace place;
  } cases[] = {
      {"short read", atFifty([](ForwardReader& r) { r.Read(51, "polygon record"); }),
       ErrorPlace(name, "superblock 1", "polygon record", 50)},
      {"negative size", atFifty([](ForwardReader& r) { r.Read(-1, "texture record"); }),
       ErrorPlace(name, "superblock 1", "texture record", 50)},
      {"backward skip", atFifty([](ForwardReader& r) { r.SkipTo(10, "block start"); }),
       ErrorPlace(name, "superblock 1", "block start", 50)},
      {"skip past the end", atFifty([](ForwardReader& r) { r.SkipTo(101, "next part"); }),
       ErrorPlace(name, "superblock 1", "next part", 50)},
      {"missing file", [&] { ForwardReader reader(dir / "TR00.COL"); },
       ErrorPlace((dir / "TR00.COL").string())},
      {"folder", [&] { ForwardReader reader(dir.Path()); }, ErrorPlace(dir.Path().string())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.action();
      // Reached if the action did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const Error& error) {
      // Stops the test before the lines below use the pointer.
      ASSERT_NE(error.Place(), nullptr);
      EXPECT_EQ(error.Place()->File, c.place.File);
      EXPECT_EQ(error.Place()->Part, c.place.Part);
      EXPECT_EQ(error.Place()->Reading, c.place.Reading);
      EXPECT_EQ(error.Place()->Offset, c.place.Offset);
    }
  }
}

}  // namespace
}  // namespace morvane
