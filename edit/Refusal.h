#pragma once

#include <string>

#include "model/Errors.h"

namespace morvane::edit {

// Refuses an edit: the message names the edited file and what changed, and
// says that nothing is written.
class Refusal {
 public:
  explicit Refusal(std::string file) : file_(std::move(file)) {}
  [[noreturn]] void operator()(const std::string& what) const {
    throw RefusedEditError(file_ + ": " + what + "; nothing written", ErrorPlace(file_));
  }

 private:
  std::string file_;
};

// A name from the edited file, in quotes, as a message shows it.
inline std::string Quoted(const std::string& name) { return "\"" + UntrustedText(name) + "\""; }

}  // namespace morvane::edit
