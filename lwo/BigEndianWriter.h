#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lwo/EncodeFloat.h"
#include "model/OutputFile.h"
#include "model/SuperblockMesh.h"

namespace morvane {

// The RangeError of a value that an LWO2 encoding cannot hold.
[[noreturn]] void ThrowLwoRange(const std::filesystem::path& file, const char* encoding,
                                int64_t value);

// Bytes kept in memory, for parts of a file that are encoded once and then
// copied into many chunks.
class ByteBuffer {
 public:
  uint8_t* Claim(std::size_t count) {
    bytes_.resize(bytes_.size() + count);
    return bytes_.data() + bytes_.size() - count;
  }
  int64_t BytesWritten() const { return static_cast<int64_t>(bytes_.size()); }
  std::filesystem::path Path() const { return "(bytes in memory)"; }
  std::span<const uint8_t> Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// A run of bytes whose length is known before it is written: a frame
// claimed at once from an output file's buffer, or a field written over an
// earlier copy. Its fields go one after another, each checked only against
// the run's end.
class ClaimedBytes {
 public:
  // `count` bytes at `start`, in the file at `path`.
  ClaimedBytes(uint8_t* start, std::size_t count, const std::filesystem::path& path)
      : path_(path), start_(start), at_(start), end_(start + count) {}
  // The next `count` bytes of `file`.
  ClaimedBytes(OutputFile& file, std::size_t count)
      : ClaimedBytes(file.Claim(count), count, file.Path()) {}

  uint8_t* Claim(std::size_t count) {
    if (static_cast<std::size_t>(end_ - at_) < count) [[unlikely]] ThrowOverrun(count);
    uint8_t* here = at_;
    at_ += count;
    return here;
  }
  int64_t BytesWritten() const { return at_ - start_; }
  int64_t BytesLeft() const { return end_ - at_; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  [[noreturn]] void ThrowOverrun(std::size_t count) const;

  const std::filesystem::path& path_;
  uint8_t* start_;
  uint8_t* at_;
  uint8_t* end_;
};

// The big-endian encodings of LWO2 (ID, U2, U4, VX, F4, S0), appended to an
// output file (or to bytes in memory). A value that its encoding cannot hold
// is a RangeError naming the file. Points, polygons and vertex map entries
// go out a whole record at a time.
template <typename Sink>
class BasicBigEndianWriter {
 public:
  explicit BasicBigEndianWriter(Sink& out) : out_(out) {}

  // Four ASCII characters, e.g. "FORM".
  void Id(const char (&id)[5]) { std::memcpy(out_.Claim(4), id, 4); }

  void U2(int64_t value) {
    if (value < 0 || value > 0xFFFF) [[unlikely]] ThrowOutOfRange("U2", value);
    Put2(out_.Claim(2), static_cast<uint32_t>(value));
  }

  void U4(int64_t value) {
    if (value < 0 || value > 0xFFFFFFFF) [[unlikely]] ThrowOutOfRange("U4", value);
    Put4(out_.Claim(4), static_cast<uint32_t>(value));
  }

  // An index in its two-byte form, which holds indices below 0xFF00; a
  // superblock holds far fewer points and polygons (model/Capacities.h).
  void VX(int64_t index) {
    CheckVx(index);
    Put2(out_.Claim(2), static_cast<uint32_t>(index));
  }

  void F4(double value) { Put4(out_.Claim(4), EncodeFloatBits(value)); }

  // Three F4s: a point or a vector.
  void Vector(double x, double y, double z) {
    uint8_t* at = out_.Claim(12);
    PutVector(at, x, y, z);
  }

  // The characters, a zero byte, and a pad byte when the count would be odd.
  void S0(std::string_view text) {
    const auto size = static_cast<std::size_t>(S0Size(text));
    uint8_t* at = out_.Claim(size);
    std::memcpy(at, text.data(), text.size());
    std::memset(at + text.size(), 0, size - text.size());
  }

  // The size of text as an S0.
  static int32_t S0Size(std::string_view text) {
    return static_cast<int32_t>(text.size() + 2 - text.size() % 2);
  }

  // Bytes encoded before, as they are.
  void Raw(std::span<const uint8_t> bytes) {
    std::memcpy(out_.Claim(bytes.size()), bytes.data(), bytes.size());
  }

  // Every point as three F4s, in batches that fill the output's buffer.
  void Points(std::span<const Point3> points) {
    constexpr std::size_t kBatch = OutputFile::kBufferSize / 12;
    while (!points.empty()) {
      const std::size_t count = std::min(points.size(), kBatch);
      uint8_t* at = out_.Claim(12 * count);
      for (std::size_t i = 0; i < count; ++i) PutVector(at + 12 * i, points[i].X, points[i].Y, points[i].Z);
      points = points.subspan(count);
    }
  }

  // A POLS record: the corner count (flag bits 0), then the corners' point
  // indices last to first.
  void Polygon(const MeshPolygon& polygon) {
    const auto corners = static_cast<std::size_t>(polygon.CornerCount);
    uint8_t* at = out_.Claim(2 + 2 * corners);
    Put2(at, static_cast<uint32_t>(corners));
    for (std::size_t k = 0; k < corners; ++k) {
      const int32_t point = polygon.Corners[corners - 1 - k].Point;
      CheckVx(point);
      Put2(at + 2 + 2 * k, static_cast<uint32_t>(point));
    }
  }

  // The vertex map entries of a polygon's corners, first to last: VX point,
  // VX polygon, F4 u, F4 v.
  void CornerEntries(const MeshPolygon& polygon, int64_t index) {
    CheckVx(index);
    const auto corners = static_cast<std::size_t>(polygon.CornerCount);
    uint8_t* at = out_.Claim(12 * corners);
    for (std::size_t k = 0; k < corners; ++k, at += 12) {
      const MeshCorner& corner = polygon.Corners[k];
      CheckVx(corner.Point);
      Put2(at, static_cast<uint32_t>(corner.Point));
      Put2(at + 2, static_cast<uint32_t>(index));
      Put4(at + 4, EncodeFloatBits(corner.UV.U));
      Put4(at + 8, EncodeFloatBits(corner.UV.V));
    }
  }

  int64_t BytesWritten() const { return out_.BytesWritten(); }
  Sink& Output() { return out_; }

 private:
  static constexpr int64_t kVxFourByteMark = 0xFF00;

  void CheckVx(int64_t index) const {
    if (index < 0 || index >= kVxFourByteMark) [[unlikely]] ThrowOutOfRange("VX", index);
  }
  static void Put2(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value >> 8);
    at[1] = static_cast<uint8_t>(value);
  }
  static void Put4(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value >> 24);
    at[1] = static_cast<uint8_t>(value >> 16);
    at[2] = static_cast<uint8_t>(value >> 8);
    at[3] = static_cast<uint8_t>(value);
  }
  static void PutVector(uint8_t* at, double x, double y, double z) {
    Put4(at, EncodeFloatBits(x));
    Put4(at + 4, EncodeFloatBits(y));
    Put4(at + 8, EncodeFloatBits(z));
  }
  [[noreturn]] void ThrowOutOfRange(const char* encoding, int64_t value) const {
    ThrowLwoRange(out_.Path(), encoding, value);
  }

  Sink& out_;
};

using BigEndianWriter = BasicBigEndianWriter<OutputFile>;

}  // namespace morvane
