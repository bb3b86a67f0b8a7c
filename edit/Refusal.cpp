#include "edit/Refusal.h"

#include <algorithm>

namespace morvane::edit {

std::string ListText(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t k = 0; k < items.size(); ++k) {
    text += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + items[k];
  }
  return text;
}

void Refusals::operator()(const std::string& what) { Line(file_ + ": " + what); }

void Refusals::Line(const std::string& line) {
  if (std::find(shown_.begin(), shown_.end(), line) != shown_.end()) return;
  ++count_;
  if (shown_.size() < kMostShown) shown_.push_back(line);
}

void Refusals::Stop(const std::string& what) {
  (*this)(what);
  ThrowIfAny();
  throw RefusedEditError(file_ + ": " + what + "; nothing written", ErrorPlace(file_));
}

void Refusals::ThrowIfAny() const {
  if (count_ == 0) return;
  std::vector<std::string> lines = shown_;
  if (count_ > shown_.size()) {
    lines.push_back(file_ + ": and " + std::to_string(count_ - shown_.size()) + " more");
  }
  lines.back() += "; nothing written";
  throw RefusedEditError(std::move(lines), ErrorPlace(file_));
}

}  // namespace morvane::edit
