// The one way files are written: under a new name of the run's own, then
// renamed whole over the final name; never over a file the run reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace morvane
