// The one way files are written: under a new name of the run's own, then
// renamed whole over the final name; never over a file the run reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "model/ByteSink.h"
#include "model/Errors.h"
#include "model/OutputFile.h"
#include "support/Lwo2Checker.h"
#include "support/MessageOf.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::TempDir;

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes,
                std::span<const fs::path> inputs = {}) {
  OutputFile out(path, inputs);
  out.Write(bytes);
  out.Commit();
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files(fs::directory_iterator(folder), {});
  std::sort(files.begin(), files.end());
  return files;
}

TEST(OutputFile, TwoFilesForOneNameAtOnceEachWriteAFileOfTheirOwn) {
  const TempDir dir;
  WriteBytes(dir / "TR00.glb", {9});
  {
    OutputFile first(dir / "TR00.glb");
    OutputFile second(dir / "TR00.glb");
    first.Write(std::vector<uint8_t>{1, 2});
    second.Write(std::vector<uint8_t>{3});
    first.Close();
    second.Close();
    // Until renamed, the final name keeps the earlier file.
    EXPECT_EQ(ReadFileBytes(dir / "TR00.glb"), std::vector<uint8_t>{9});
    EXPECT_EQ(FilesIn(dir.Path()).size(), 3u);
    first.Commit();
    EXPECT_EQ(ReadFileBytes(dir / "TR00.glb"), (std::vector<uint8_t>{1, 2}));
    // Destroyed without Commit, the second removes its own file alone.
  }
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<fs::path>{dir / "TR00.glb"});
  EXPECT_EQ(ReadFileBytes(dir / "TR00.glb"), (std::vector<uint8_t>{1, 2}));
}

TEST(OutputFile, AFileThatTheRunReadsIsRefusedAndKeepsItsBytes) {
  const TempDir dir;
  WriteBytes(dir / "TR00.TRK", {1, 2, 3});
  WriteBytes(dir / "0001.lwo", {4});
  const std::vector<fs::path> inputs = {dir / "TR00.COL", dir / "TR00.TRK"};
  const std::string message =
      testing::MessageOf<InputOutputError>([&] { WriteBytes(dir / "TR00.TRK", {7}, inputs); });
  EXPECT_EQ(message, "cannot write " + (dir / "TR00.TRK").string() + ": it is " +
                         (dir / "TR00.TRK").string() +
                         ", which the conversion reads; nothing is written over an input");
  EXPECT_EQ(ReadFileBytes(dir / "TR00.TRK"), (std::vector<uint8_t>{1, 2, 3}));
  // Any other file, existing or not, is written.
  WriteBytes(dir / "0001.lwo", {5}, inputs);
  WriteBytes(dir / "0002.lwo", {6}, inputs);
  EXPECT_EQ(ReadFileBytes(dir / "0001.lwo"), std::vector<uint8_t>{5});
  EXPECT_EQ(ReadFileBytes(dir / "0002.lwo"), std::vector<uint8_t>{6});
}

// A product whose front is written last (the .glb): the bytes so far move
// up, a buffer's worth at a time from the back in a file, whatever the
// sizes, and the room before them takes the front. The bytes come in pieces
// smaller than the file's buffer, or in pieces that go past it.
TEST(RewritableSink, BytesMovedUpKeepTheirOrderAndTheFrontGoesBeforeThem) {
  constexpr auto kBuffer = static_cast<int64_t>(OutputFile::kBufferSize);
  const struct {
    int64_t Size;
    int64_t By;
    std::size_t Piece;
  } cases[] = {{0, 5, 1000},
               {10, 3, 1000},
               {3, 10, 1000},
               {kBuffer + 7, 3, 1000},
               {kBuffer, kBuffer, 1000},
               {3 * kBuffer + 1, kBuffer + 5, 1000},
               {2 * kBuffer + 9, 7, 2 * kBuffer},
               {3 * kBuffer, 2 * kBuffer + 1, kBuffer}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Size) + " bytes in pieces of " + std::to_string(c.Piece) +
                 " moved up by " + std::to_string(c.By));
    std::vector<uint8_t> body(static_cast<std::size_t>(c.Size));
    for (std::size_t k = 0; k < body.size(); ++k) body[k] = static_cast<uint8_t>(k * 7 + k / 251);
    std::vector<uint8_t> front(static_cast<std::size_t>(c.By));
    for (std::size_t k = 0; k < front.size(); ++k) front[k] = static_cast<uint8_t>(255 - k % 97);
    std::vector<uint8_t> expected = front;
    expected.insert(expected.end(), body.begin(), body.end());
    expected.push_back(42);

    const auto fill = [&](RewritableSink& sink) {
      // In pieces, as a document's parts come.
      for (std::size_t at = 0; at < body.size(); at += c.Piece) {
        sink.Write(std::span(body).subspan(at, std::min(c.Piece, body.size() - at)));
      }
      sink.MoveUp(c.By);
      // The front in two writes, the second starting inside the first's page.
      const std::size_t half = front.size() / 2;
      sink.WriteAt(0, std::span(front).first(half));
      sink.WriteAt(static_cast<int64_t>(half), std::span(front).subspan(half));
      sink.Write(std::vector<uint8_t>{42});
      EXPECT_EQ(sink.Size(), static_cast<int64_t>(expected.size()));
      sink.Commit();
    };
    const TempDir dir;
    OutputFile file(dir / "TR00.glb");
    fill(file);
    EXPECT_EQ(ReadFileBytes(dir / "TR00.glb"), expected);
    std::vector<uint8_t> memory = {1, 2};
    MemorySink inMemory(memory);
    fill(inMemory);
    // After what the vector held before.
    expected.insert(expected.begin(), {1, 2});
    EXPECT_EQ(memory, expected);
  }
}

}  // namespace
}  // namespace morvane
