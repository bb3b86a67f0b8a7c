#pragma once

#include <stdexcept>
#include <string>

namespace morvane {

// Every failure of a conversion is one of these. The core throws them and
// catches nothing; the window and the command line report what() to the user.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that cannot be opened, created, read to the end of a record or written.
class InputOutputError : public Error {
 public:
  using Error::Error;
};

// An index beyond the capacity of one of the track model's tables.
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

}  // namespace morvane
