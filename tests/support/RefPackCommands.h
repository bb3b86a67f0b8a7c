#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "composer/ArchiveComposer.h"

namespace morvane::testing {

// One command of a RefPack stream, its fields as the command table gives
// them: a literal run (1 byte), a copy (2, 3 or 4 bytes) or the stop.
struct RefPackCommand {
  enum Kind { kStop = 0, kLiteralRun = 1, kShortCopy = 2, kMediumCopy = 3, kLongCopy = 4 };
  Kind Form = kStop;
  int Literals = 0;
  int Length = 0;    // copies only
  int Distance = 0;  // copies only

  bool IsCopy() const { return Form >= kShortCopy; }
  bool operator==(const RefPackCommand&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const RefPackCommand& c) {
  return out << "{form " << c.Form << ", " << c.Literals << " literals, copy " << c.Length
             << " from " << c.Distance << "}";
}

// The commands of a `10 FB` stream, read without decoding. Anything but the
// forms of the games' own files is a test failure: another header, a
// command cut short, a stream without its stop, or bytes after it.
inline std::vector<RefPackCommand> ParseRefPackCommands(const composer::Bytes& stream) {
  std::vector<RefPackCommand> commands;
  if (stream.size() < 5 || stream[0] != 0x10 || stream[1] != 0xFB) {
    ADD_FAILURE() << "not a stream with a 10 FB header";
    return commands;
  }
  std::size_t at = 5;
  const auto need = [&](std::size_t count) {
    if (stream.size() - at >= count) return true;
    ADD_FAILURE() << "a command cut short at byte " << at;
    return false;
  };
  while (need(1)) {
    const int b0 = stream[at];
    RefPackCommand c;
    std::size_t bytes = 1;
    if (b0 < 0x80) {
      if (!need(2)) break;
      const int b1 = stream[at + 1];
      c = {RefPackCommand::kShortCopy, b0 & 3, ((b0 >> 2) & 7) + 3, ((b0 & 0x60) << 3) + b1 + 1};
      bytes = 2;
    } else if (b0 < 0xC0) {
      if (!need(3)) break;
      const int b1 = stream[at + 1], b2 = stream[at + 2];
      c = {RefPackCommand::kMediumCopy, b1 >> 6, (b0 & 0x3F) + 4, ((b1 & 0x3F) << 8) + b2 + 1};
      bytes = 3;
    } else if (b0 < 0xE0) {
      if (!need(4)) break;
      const int b1 = stream[at + 1], b2 = stream[at + 2], b3 = stream[at + 3];
      c = {RefPackCommand::kLongCopy, b0 & 3, ((b0 >> 2) & 3) * 256 + b3 + 5,
           ((b0 & 0x10) << 12) + (b1 << 8) + b2 + 1};
      bytes = 4;
    } else if (b0 < 0xFC) {
      c = {RefPackCommand::kLiteralRun, ((b0 & 0x1F) << 2) + 4, 0, 0};
    } else {
      c = {RefPackCommand::kStop, b0 & 3, 0, 0};
    }
    at += bytes;
    if (!need(static_cast<std::size_t>(c.Literals))) break;
    at += static_cast<std::size_t>(c.Literals);
    commands.push_back(c);
    if (c.Form == RefPackCommand::kStop) {
      EXPECT_EQ(at, stream.size()) << "bytes after the stop command";
      return commands;
    }
  }
  ADD_FAILURE() << "no stop command";
  return commands;
}

}  // namespace morvane::testing
