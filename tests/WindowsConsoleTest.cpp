#include <gtest/gtest.h>

#include "app/WindowsConsole.h"

namespace morvane {
namespace {

TEST(WindowsConsole, WaitsForAKeyOnlyWhenTheConsoleIsTheProgramsOwn) {
  const struct {
    unsigned long processes;
    bool waits;
  } cases[] = {
      {0, false},  // no console, or the count failed: nobody to read the log
      {1, true},   // opened for this program alone, as for a dropped track
      {2, false},  // a console's shell is attached and keeps the window
      {5, false},
  };
  for (const auto& c : cases) EXPECT_EQ(ShouldWaitForKey(c.processes), c.waits) << c.processes;
}

}  // namespace
}  // namespace morvane
