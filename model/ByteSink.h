#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace morvane {

class RewritableSink;

// Where the bytes of an output's product go, front to back: a file
// (model/OutputFile) for a conversion, memory for the way back, which reads
// the original's .glb without writing it, or a page that embeds them (the
// viewer page).
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(std::span<const uint8_t> bytes) = 0;
  // Every byte is written: a file takes its final name. A sink destroyed
  // without Commit drops what it was given where it can.
  virtual void Commit() = 0;
  // The same sink when it can also move and rewrite what it holds, else null.
  virtual RewritableSink* Rewritable() { return nullptr; }
};

// A sink whose bytes can move and be written over, for a product whose
// front is known last (the .glb, whose JSON comes before the binary data
// that it describes): a file, memory.
class RewritableSink : public ByteSink {
 public:
  RewritableSink* Rewritable() override { return this; }
  // The bytes written so far.
  virtual int64_t Size() const = 0;
  // Moves every byte written so far `by` bytes up, from the front; the `by`
  // bytes before them hold what WriteAt puts there. Later writes go after
  // the moved bytes.
  virtual void MoveUp(int64_t by) = 0;
  // Writes `bytes` over those from `offset` on, which must all be written
  // already.
  virtual void WriteAt(int64_t offset, std::span<const uint8_t> bytes) = 0;
};

// The bytes appended to a vector that outlives the sink, after what it holds.
class MemorySink final : public RewritableSink {
 public:
  explicit MemorySink(std::vector<uint8_t>& into) : into_(into), start_(into.size()) {}
  void Write(std::span<const uint8_t> bytes) override {
    into_.insert(into_.end(), bytes.begin(), bytes.end());
  }
  void Commit() override {}
  int64_t Size() const override { return static_cast<int64_t>(into_.size() - start_); }
  void MoveUp(int64_t by) override {
    into_.insert(into_.begin() + static_cast<std::ptrdiff_t>(start_), static_cast<std::size_t>(by),
                 uint8_t{0});
  }
  void WriteAt(int64_t offset, std::span<const uint8_t> bytes) override {
    std::copy(
        bytes.begin(), bytes.end(),
        into_.begin() + static_cast<std::ptrdiff_t>(start_ + static_cast<std::size_t>(offset)));
  }

 private:
  std::vector<uint8_t>& into_;
  std::size_t start_;
};

}  // namespace morvane
