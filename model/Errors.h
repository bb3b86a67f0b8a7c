#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvane {

// Where in an input a failure happened, as data beside the message that
// already says it in words, so that a front end can tell whose file failed
// without reading the message.
struct ErrorPlace {
  explicit ErrorPlace(std::string file, std::string part = {}, std::string reading = {},
                      std::optional<int64_t> offset = {})
      : File(std::move(file)), Part(std::move(part)), Reading(std::move(reading)), Offset(offset) {}

  std::string File;     // the input as messages name it ("games/TR00.TRK")
  std::string Part;     // the part being read ("superblock 2, block 3"); may be empty
  std::string Reading;  // the record being read ("polygon records"); may be empty
  std::optional<int64_t> Offset;  // the byte offset, when the input was being read
};

// Every failure of a conversion is one of these. The core throws them; a
// conversion's reading thread hands its error through the superblock queue
// to the thread that converts the track, and the batch catches each track's
// error so that the other tracks go on. The window and the command line
// report what() to the user.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  Error(const std::string& message, ErrorPlace place)
      : std::runtime_error(message), place_(std::make_shared<const ErrorPlace>(std::move(place))) {}

  // Where the failure happened; null when the error names no input.
  const ErrorPlace* Place() const noexcept { return place_.get(); }

 private:
  // Shared, so that copying the error, as throwing may, cannot fail.
  std::shared_ptr<const ErrorPlace> place_;
};

// A file that cannot be opened, created, read to the end of a record or written.
class InputOutputError : public Error {
 public:
  using Error::Error;
};

// An index beyond one of the capacities of a conversion (model/Capacities.h).
class RangeError : public Error {
 public:
  using Error::Error;
};

// Offset or count arithmetic that leaves the signed 32-bit range.
class OverflowError : public Error {
 public:
  using Error::Error;
};

// A division by zero forced by the file's counts.
class DivisionError : public Error {
 public:
  using Error::Error;
};

// A file whose offsets or sizes contradict each other, such as a skip target
// behind the bytes already read.
class CorruptFileError : public Error {
 public:
  using Error::Error;
};

// A request that cannot be carried out as asked, found before any track is
// converted: a path that is neither a file nor a folder, two tracks for one
// output folder, an output this program does not have.
class UsageError : public Error {
 public:
  using Error::Error;
};

// An edited track that cannot be written back as it is: a face added,
// deleted or flipped, a node renamed, a point moved out of its record's
// reach. The message names what changed and, where Blender can undo it,
// how: one line per refusal, every refusal of the file at once.
class RefusedEditError : public Error {
 public:
  using Error::Error;
  // One line each; what() is the lines one after the other.
  RefusedEditError(std::vector<std::string> lines, ErrorPlace place);

  // The refusals' lines; one line, what(), for an error made of a message.
  std::vector<std::string> Lines() const;

 private:
  std::vector<std::string> lines_;
};

// Text that a message quotes from a file or a path (a node's name, a track's
// folder) as a message may show it: on one line, harmless to a terminal and
// short. Control characters (C0, DEL, C1) and the characters that break a
// line or turn the text's direction are written as \uXXXX, bytes that are
// not UTF-8 become U+FFFD, and text longer than `mostBytes` is cut at a
// character and ends in "...". Text shown so once is shown again unchanged.
inline constexpr std::size_t kMostQuotedBytes = 100;  // a name (Blender's hold 63 bytes)
inline constexpr std::size_t kMostPathBytes = 400;    // a path given or found
inline constexpr std::size_t kMostLineBytes = 1200;   // a whole failure line
std::string UntrustedText(std::string_view text, std::size_t mostBytes = kMostQuotedBytes);

}  // namespace morvane
