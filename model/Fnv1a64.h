#pragma once

#include <cstdint>
#include <span>

namespace morvane {

// The 64-bit FNV-1a hash of bytes, added piece by piece in order: a short
// fingerprint of a file's contents, which tells whether a file is the one a
// conversion read. Not a defence against files made to collide.
class Fnv1a64 {
 public:
  static constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325;
  static constexpr uint64_t kPrime = 0x100000001b3;

  void Add(std::span<const uint8_t> bytes) {
    for (uint8_t byte : bytes) hash_ = (hash_ ^ byte) * kPrime;
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = kOffsetBasis;
};

}  // namespace morvane
