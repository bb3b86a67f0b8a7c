// The glTF output's scratch bytes: the same bytes whether they stay in
// memory or go, in part or whole, to the temporary file, and no file left
// behind either way.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

#include "gltf/ScratchFile.h"
#include "model/OutputFile.h"
#include "support/Lwo2Checker.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;

struct ScratchCase {
  const char* Name;
  int64_t MemoryLimit;
  bool Spills;

  friend void PrintTo(const ScratchCase& c, std::ostream* os) { *os << c.Name; }
};

class ScratchFileTest : public ::testing::TestWithParam<ScratchCase> {};

TEST_P(ScratchFileTest, CopiesWhatWasAppendedWithItsPadding) {
  const TempDir dir;
  const std::vector<uint8_t> first{1, 2, 3};
  const std::vector<uint8_t> second{4, 5, 6, 7, 8};
  const std::vector<uint8_t> third{9};
  {
    ScratchFile scratch(dir / "TR00.glb", GetParam().MemoryLimit);
    EXPECT_EQ(scratch.Append(first, 4), 0);
    EXPECT_EQ(scratch.Append(second, 4), 4);
    EXPECT_EQ(scratch.Append(third, 2), 10);
    scratch.Align(4);
    EXPECT_EQ(scratch.Size(), 12);
    EXPECT_EQ(scratch.Spilled(), GetParam().Spills);

    OutputFile out(dir / "out.bin");
    scratch.CopyTo(out);
    // Appending after a copy goes on at the end.
    scratch.Append(third, 1);
    scratch.CopyTo(out);
    out.Commit();
  }
  EXPECT_EQ(ReadFileBytes(dir / "out.bin"),
            (std::vector<uint8_t>{1, 2, 3, 0, 4, 5, 6, 7, 8, 0, 9, 0, 1,
                                  2, 3, 0, 4, 5, 6, 7, 8, 0, 9, 0, 9}));
  // The scratch bytes had no name, or (Windows) lost it once destroyed.
  EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(dir.Path()), {}),
            std::vector<std::filesystem::path>{dir / "out.bin"});
}

INSTANTIATE_TEST_SUITE_P(MemoryLimits, ScratchFileTest,
                         ::testing::Values(ScratchCase{"InMemory", 1 << 20, false},
                                           ScratchCase{"SpilledPartWay", 6, true},
                                           ScratchCase{"SpilledAtOnce", 0, true}),
                         [](const auto& param) { return param.param.Name; });

}  // namespace
}  // namespace morvane
