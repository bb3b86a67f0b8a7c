#include "tex/RefPackEncoder.h"

#include <algorithm>
#include <string>

#include "model/Errors.h"

namespace morvane {
namespace {

constexpr int32_t kMinCopy = 3;
constexpr int32_t kMaxCopy = 1028;
constexpr int32_t kShortMaxLength = 10;
constexpr int32_t kShortMaxDistance = 1024;
constexpr int32_t kMediumMinLength = 4;
constexpr int32_t kMediumMaxLength = 67;
constexpr int32_t kMediumMaxDistance = 16384;
constexpr int32_t kLongMinLength = 5;
constexpr int32_t kWindow = 131072;  // the farthest a copy reaches back
constexpr int32_t kMaxLiteralRun = 112;
constexpr int32_t kMaxStopLiterals = 3;

// Earlier places are found on chains of the same hash of their first 4
// bytes, and for the 2-byte copies of 3 bytes on chains of their first 3
// within reach of those copies.
constexpr int kHashBits = 16;
constexpr int kShortHashBits = 14;
constexpr int32_t kNone = -1;
// Candidates looked at per place on each kind of chain: more find longer
// matches, at a cost in time. On the composed banks of a track's size 32
// and 8 give sizes within 1.4 times the least any encoder can reach; 64
// gain up to 4 % more in twice the time, 16 lose up to 8 % in two thirds.
constexpr int kChainDepth = 32;
constexpr int kShortChainDepth = 8;
// A match this long is taken without asking whether the next place has a
// better one.
constexpr int32_t kLongEnough = 8;

// The bytes of the command that copies `length` (3 to 1028) bytes from
// `distance` back, or 0 when no command can.
int32_t CopyCost(int32_t length, int32_t distance) {
  if (length <= kShortMaxLength && distance <= kShortMaxDistance) return 2;
  if (length >= kMediumMinLength && length <= kMediumMaxLength && distance <= kMediumMaxDistance)
    return 3;
  if (length >= kLongMinLength && distance <= kWindow) return 4;
  return 0;
}

struct Match {
  int32_t Length = 0;
  int32_t Distance = 0;
  int32_t Saving = 0;  // bytes saved over sending the copied bytes as literals

  bool operator>(const Match& other) const { return Saving > other.Saving; }
};

Match Scored(int32_t length, int32_t distance) {
  const int32_t cost = length >= kMinCopy ? CopyCost(length, distance) : 0;
  return cost == 0 ? Match{} : Match{length, distance, length - cost};
}

class RefPackEncoder {
 public:
  explicit RefPackEncoder(std::span<const uint8_t> data)
      : data_(data),
        size_(static_cast<int32_t>(data.size())),
        head_(std::size_t{1} << kHashBits, kNone),
        latestShort_(std::size_t{1} << kShortHashBits, kNone),
        previousShort_(static_cast<std::size_t>(kShortMaxDistance), kNone),
        previous_(static_cast<std::size_t>(std::min(size_, kWindow)), kNone) {}

  std::vector<uint8_t> Encode() {
    out_ = {0x10, 0xFB, static_cast<uint8_t>(size_ >> 16), static_cast<uint8_t>(size_ >> 8),
            static_cast<uint8_t>(size_)};
    out_.reserve(data_.size() + data_.size() / kMaxLiteralRun + 8);
    int32_t at = 0;
    Match match = BestMatch(at);
    while (at < size_) {
      if (match.Saving == 0) {
        Remember(at++);
        match = BestMatch(at);
        continue;
      }
      if (match.Length < kLongEnough) {
        Remember(at);
        const Match next = BestMatch(at + 1);
        if (next > match) {
          ++at;
          match = next;
          continue;
        }
        PutCopy(at, match);
        for (const int32_t end = at + match.Length; ++at < end;) Remember(at);
      } else {
        PutCopy(at, match);
        for (const int32_t end = at + match.Length; at < end; ++at) Remember(at);
      }
      match = BestMatch(at);
    }
    PutLiteralRuns(size_);
    const int32_t rest = size_ - pending_;
    out_.push_back(static_cast<uint8_t>(0xFC | rest));
    PutPending(rest);
    return std::move(out_);
  }

 private:
  uint32_t Prefix(int32_t at, int bytes) const {
    uint32_t prefix = 0;
    for (int k = 0; k < bytes; ++k)
      prefix |= uint32_t{data_[static_cast<std::size_t>(at + k)]} << (8 * k);
    return prefix;
  }
  uint32_t Hash(int32_t at) const { return (Prefix(at, 4) * 2654435761u) >> (32 - kHashBits); }
  uint32_t ShortHash(int32_t at) const {
    return (Prefix(at, kMinCopy) * 2654435761u) >> (32 - kShortHashBits);
  }

  // Enters place `at` in its hash chain; places are entered in order.
  void Remember(int32_t at) {
    if (size_ - at >= kMinCopy) {
      int32_t& latest = latestShort_[ShortHash(at)];
      previousShort_[static_cast<std::size_t>(at % kShortMaxDistance)] = latest;
      latest = at;
    }
    if (size_ - at < 4) return;
    int32_t& head = head_[Hash(at)];
    previous_[static_cast<std::size_t>(at % kWindow)] = head;
    head = at;
  }

  int32_t MatchLength(int32_t from, int32_t at, int32_t limit) const {
    const uint8_t* there = data_.data() + from;
    const uint8_t* here = data_.data() + at;
    int32_t length = 0;
    while (length < limit && there[length] == here[length]) ++length;
    return length;
  }

  // The copy that saves the most at `at`, nearest first among equals. A
  // candidate no longer than the best so far is farther away, so it cannot
  // save more: only longer ones are measured.
  Match BestMatch(int32_t at) const {
    Match best;
    if (size_ - at < kMinCopy) return best;
    const int32_t limit = std::min(kMaxCopy, size_ - at);
    int32_t recent = latestShort_[ShortHash(at)];
    for (int step = 0;
         step < kShortChainDepth && recent != kNone && at - recent <= kShortMaxDistance; ++step) {
      const Match match = Scored(MatchLength(recent, at, limit), at - recent);
      if (match > best) best = match;
      recent = previousShort_[static_cast<std::size_t>(recent % kShortMaxDistance)];
    }
    if (size_ - at < 4) return best;
    const uint8_t* here = data_.data() + at;
    int32_t candidate = head_[Hash(at)];
    for (int step = 0; step < kChainDepth && candidate != kNone; ++step) {
      const int32_t distance = at - candidate;
      if (distance > kWindow) break;
      if (best.Length < limit &&
          data_[static_cast<std::size_t>(candidate + best.Length)] == here[best.Length]) {
        const Match match = Scored(MatchLength(candidate, at, limit), distance);
        if (match > best) best = match;
        if (best.Length == limit) break;
      }
      candidate = previous_[static_cast<std::size_t>(candidate % kWindow)];
    }
    return best;
  }

  // Literal runs carry multiples of 4 bytes; up to 3 bytes stay pending for
  // the next copy or the stop command.
  void PutLiteralRuns(int32_t end) {
    while (end - pending_ > kMaxStopLiterals) {
      const int32_t count = std::min(kMaxLiteralRun, (end - pending_) & ~3);
      out_.push_back(static_cast<uint8_t>(0xE0 | ((count - 4) >> 2)));
      PutPending(count);
    }
  }

  void PutPending(int32_t count) {
    const auto from = data_.begin() + pending_;
    out_.insert(out_.end(), from, from + count);
    pending_ += count;
  }

  void PutCopy(int32_t at, const Match& match) {
    PutLiteralRuns(at);
    const auto literals = static_cast<uint32_t>(at - pending_);
    const auto length = static_cast<uint32_t>(match.Length);
    const auto back = static_cast<uint32_t>(match.Distance - 1);
    switch (CopyCost(match.Length, match.Distance)) {
      case 2:
        out_.push_back(static_cast<uint8_t>(((back >> 3) & 0x60) | ((length - 3) << 2) | literals));
        out_.push_back(static_cast<uint8_t>(back));
        break;
      case 3:
        out_.push_back(static_cast<uint8_t>(0x80 | (length - 4)));
        out_.push_back(static_cast<uint8_t>((literals << 6) | (back >> 8)));
        out_.push_back(static_cast<uint8_t>(back));
        break;
      default:
        out_.push_back(static_cast<uint8_t>(0xC0 | ((back >> 16) << 4) |
                                            (((length - 5) >> 8) << 2) | literals));
        out_.push_back(static_cast<uint8_t>(back >> 8));
        out_.push_back(static_cast<uint8_t>(back));
        out_.push_back(static_cast<uint8_t>(length - 5));
    }
    PutPending(static_cast<int32_t>(literals));
    pending_ = at + match.Length;
  }

  std::span<const uint8_t> data_;
  int32_t size_;
  std::vector<int32_t> head_;           // the latest place of each hash of 4 bytes
  std::vector<int32_t> latestShort_;    // the latest place of each hash of 3 bytes
  std::vector<int32_t> previousShort_;  // as previous_, modulo the 2-byte copies' reach
  std::vector<int32_t> previous_;  // the place before, of the same hash, by place modulo the window
  std::vector<uint8_t> out_;
  int32_t pending_ = 0;  // the first byte not yet in the output
};

}  // namespace

std::vector<uint8_t> CompressRefPack(std::span<const uint8_t> data) {
  if (data.size() > kMaxRefPackInput) {
    throw RangeError("RefPack: " + std::to_string(data.size()) + " bytes are more than the " +
                     std::to_string(kMaxRefPackInput) + " a stream's 3-byte size holds");
  }
  return RefPackEncoder(data).Encode();
}

}  // namespace morvane
