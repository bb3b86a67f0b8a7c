#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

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
//
// Entries are plain records, all zero when the table is made. The storage
// comes zeroed from calloc, so the pages of a large table that a small track
// never touches cost nothing.
template <typename T, int32_t Capacity>
class Table {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  static constexpr int32_t kCapacity = Capacity;

  Table(const char* name, ForwardReader* const* input)
      : name_(name),
        input_(input),
        entries_(static_cast<T*>(std::calloc(static_cast<std::size_t>(Capacity) + 1, sizeof(T)))) {
    if (!entries_) throw std::bad_alloc();
  }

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

  struct Free {
    void operator()(T* entries) const { std::free(entries); }
  };

  const char* name_;
  ForwardReader* const* input_;
  std::unique_ptr<T[], Free> entries_;
};

}  // namespace morvane
