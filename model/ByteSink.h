#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace morvane {

// Where the bytes of an output's product go, front to back: a file
// (model/OutputFile) for a conversion, memory for the way back, which reads
// the original's .glb without writing it, or several at once (the .glb's
// file and the viewer page that embeds it).
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(std::span<const uint8_t> bytes) = 0;
  // Every byte is written: a file takes its final name. A sink destroyed
  // without Commit drops what it was given where it can.
  virtual void Commit() = 0;
};

// The bytes appended to a vector that outlives the sink.
class MemorySink final : public ByteSink {
 public:
  explicit MemorySink(std::vector<uint8_t>& into) : into_(into) {}
  void Write(std::span<const uint8_t> bytes) override {
    into_.insert(into_.end(), bytes.begin(), bytes.end());
  }
  void Commit() override {}

 private:
  std::vector<uint8_t>& into_;
};

// The same bytes to every sink added, which commit in the order added.
class TeeSink final : public ByteSink {
 public:
  void Add(std::unique_ptr<ByteSink> sink) { sinks_.push_back(std::move(sink)); }
  void Write(std::span<const uint8_t> bytes) override {
    for (const auto& sink : sinks_) sink->Write(bytes);
  }
  void Commit() override {
    for (const auto& sink : sinks_) sink->Commit();
  }

 private:
  std::vector<std::unique_ptr<ByteSink>> sinks_;
};

}  // namespace morvane
