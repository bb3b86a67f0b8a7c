#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/Errors.h"

namespace morvane::edit {

// The refusals of one edited file, collected as the way back finds them, so
// that a modder with five faults sees all five at once, and thrown together
// at the end: nothing is written when there is any. Each line names the
// edited file and what changed; the last one says that nothing is written.
class Refusals {
 public:
  // Lines beyond this many are counted, not shown.
  static constexpr std::size_t kMostShown = 20;

  explicit Refusals(std::string file) : file_(std::move(file)) {}

  // Notes a refusal; the way back goes on to find the others. The same
  // refusal twice is shown once.
  void operator()(const std::string& what);

  // Notes a refusal whose line names its own file (a picture's image file,
  // beside the edited file), as it is.
  void Line(const std::string& line);

  // Notes a refusal after which nothing more can be checked (the file is
  // another track's), and throws every refusal noted.
  [[noreturn]] void Stop(const std::string& what);

  bool Any() const { return count_ > 0; }
  std::size_t Count() const { return count_; }

  // Throws every refusal noted, when there is any, as one RefusedEditError.
  void ThrowIfAny() const;

 private:
  std::string file_;
  std::vector<std::string> shown_;
  std::size_t count_ = 0;
};

// A name from the edited file, in quotes, as a message shows it.
inline std::string Quoted(const std::string& name) { return "\"" + UntrustedText(name) + "\""; }

// "a", "a and b", "a, b and c".
std::string ListText(const std::vector<std::string>& items);

}  // namespace morvane::edit
