#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvane {

class ForwardReader;

// Throws the RangeError of an index outside 1..capacity; `input` (may be
// null) is the file being read, named in the message with its position.
[[noreturn]] void ThrowTableRange(const char* table, int32_t index, int32_t capacity,
                                  const ForwardReader* input);

// A fixed-capacity table of the track model, indexed from 1. Every access is
// tested against the capacity; an index outside 1..Capacity throws a
// RangeError naming the table, the index and the capacity, and the position
// in the file being read when the failing index came from it.
template <typename T, int32_t Capacity>
class Table {
 public:
  static constexpr int32_t kCapacity = Capacity;

  Table(const char* name, ForwardReader* const* input)
      : name_(name), input_(input), entries_(static_cast<std::size_t>(Capacity) + 1) {}

  T& operator[](int32_t index) {
    Check(index);
    return entries_[static_cast<std::size_t>(index)];
  }

  const T& operator[](int32_t index) const {
    Check(index);
    return entries_[static_cast<std::size_t>(index)];
  }

  const char* Name() const { return name_; }

 private:
  void Check(int32_t index) const {
    if (index < 1 || index > Capacity) [[unlikely]] {
      ThrowTableRange(name_, index, Capacity, *input_);
    }
  }

  const char* name_;
  ForwardReader* const* input_;
  std::vector<T> entries_;
};

}  // namespace morvane
