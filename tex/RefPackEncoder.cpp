#include "tex/RefPackEncoder.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>

#include "model/Errors.h"
#include "model/UsableCores.h"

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
constexpr int32_t kHeaderSize = 5;

// The slices are shared among the threads, and the stream does not depend
// on how many there are.
constexpr auto kSliceSize = static_cast<int32_t>(kRefPackSlice);

// Earlier places are found on three kinds of chains, each looked at for a
// few candidates, nearest first: of the same hash of their first 8 bytes,
// for copies of 8 bytes or more; of their first 4, for shorter ones; and of
// their first 3 within the reach of the 2-byte copies, for copies of 3
// bytes. Places inside a run of 1, 2 or 4 repeating bytes stay off the
// first two, where they would crowd out the places before the run; copies
// within a run come from the distances of the last two copies, which are
// tried first everywhere.
constexpr int kLongHashBits = 16;
constexpr int kMediumHashBits = 15;
constexpr int kShortHashBits = 12;
constexpr int kLongChainDepth = 8;
constexpr int kMediumChainDepth = 4;
constexpr int kShortChainDepth = 2;
// A copy shorter than this gives way to a better one at the next place.
constexpr int32_t kLazyBelow = 6;
// Of a copy longer than twice this, the places this near its start or its
// end are entered on the chains, and every other place between them.
constexpr int32_t kEnteredEnds = 16;
// Places are searched while 8 bytes from them lie within the input.
constexpr int32_t kReadAhead = 8;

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
};

Match Scored(int32_t length, int32_t distance) {
  const int32_t cost = length >= kMinCopy ? CopyCost(length, distance) : 0;
  return cost == 0 ? Match{} : Match{length, distance, length - cost};
}

// A copy of the parse: `Length` bytes at place `At` from `Distance` back.
struct Copy {
  int32_t At;
  int32_t Length;
  int32_t Distance;
};

// Words are loaded in the machine's order, and prefixes and match lengths
// read from their low bytes up: the byte first in the input is the lowest.
static_assert(std::endian::native == std::endian::little,
              "the match search reads its words as little-endian");

uint32_t Load32(const uint8_t* bytes) {
  uint32_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

uint64_t Load64(const uint8_t* bytes) {
  uint64_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// A chain of earlier places of the same hash: the latest place of each hash,
// and for each place the one before it, by place modulo the chain's reach
// (a power of 2). Both tables shrink to the input's size.
template <int HashBits, int32_t Reach>
class Chains {
 public:
  static constexpr int32_t kNone = -Reach - 1;  // beyond the reach of every place

  explicit Chains(int32_t size)
      : shift_(32 - std::min<std::size_t>(HashBits, std::bit_width(static_cast<uint32_t>(size)))),
        mask_(std::min<std::size_t>(Reach, std::bit_ceil(static_cast<uint32_t>(size))) - 1),
        latest_(std::size_t{1} << (32 - shift_)),
        before_(mask_ + 1) {}

  void Clear() {
    std::fill(latest_.begin(), latest_.end(), kNone);
    std::fill(before_.begin(), before_.end(), kNone);
  }
  // The hash of 4 bytes, or of a longer prefix already hashed to 32 bits.
  uint32_t Hash(uint32_t bytes) const { return (bytes * 2654435761u) >> shift_; }
  void Enter(int32_t at, uint32_t hash) {
    int32_t& latest = latest_[hash];
    before_[static_cast<std::size_t>(at) & mask_] = latest;
    latest = at;
  }
  int32_t Latest(uint32_t hash) const { return latest_[hash]; }
  // The place before `place` on its chain; `place` is within the reach.
  int32_t Before(int32_t place) const { return before_[static_cast<std::size_t>(place) & mask_]; }

 private:
  // Of a type that no store into the tables can alias, so that they stay in
  // registers.
  std::size_t shift_;
  std::size_t mask_;
  std::vector<int32_t> latest_;
  std::vector<int32_t> before_;
};

// Writes commands from a place on: each copy with the literals before it,
// in runs of multiples of 4 bytes and the last 0 to 3 on the copy, and the
// stop with the last literals.
class CommandWriter {
 public:
  // For the places from `pending` on, `places` of them.
  CommandWriter(std::span<const uint8_t> data, int32_t pending, int32_t places)
      : data_(data), out_(Room(places)), pending_(pending) {}

  // The most bytes that the commands of `places` places take: every copy
  // saves at least its literals' run command, so that no more than the
  // places, a run command per 112 literals and the last ones go out.
  static std::size_t Room(int32_t places) {
    const auto count = static_cast<std::size_t>(places);
    return count + count / kMaxLiteralRun + 2;
  }

  void PutHeader() {
    const auto size = static_cast<uint32_t>(data_.size());
    Put({0x10, 0xFB, size >> 16, size >> 8, size});
  }

  void PutCopy(const Copy& copy) {
    PutLiteralRuns(copy.At);
    const auto literals = static_cast<uint32_t>(copy.At - pending_);
    const auto length = static_cast<uint32_t>(copy.Length);
    const auto back = static_cast<uint32_t>(copy.Distance - 1);
    switch (CopyCost(copy.Length, copy.Distance)) {
      case 2:
        Put({((back >> 3) & 0x60) | ((length - 3) << 2) | literals, back});
        break;
      case 3:
        Put({0x80 | (length - 4), (literals << 6) | (back >> 8), back});
        break;
      default:
        Put({0xC0 | ((back >> 16) << 4) | (((length - 5) >> 8) << 2) | literals, back >> 8, back,
             length - 5});
    }
    PutFewLiterals(literals);
    pending_ = copy.At + copy.Length;
  }

  // Commands that another writer wrote from where this one's last copy
  // ends, their last copy ending at `end`.
  void PutWritten(std::span<const uint8_t> commands, int32_t end) {
    std::memcpy(Claim(commands.size()), commands.data(), commands.size());
    pending_ = end;
  }

  void PutStop() {
    const auto size = static_cast<int32_t>(data_.size());
    PutLiteralRuns(size);
    const int32_t rest = size - pending_;
    Put({0xFC | static_cast<uint32_t>(rest)});
    PutFewLiterals(static_cast<uint32_t>(rest));
  }

  std::vector<uint8_t> Take() && {
    out_.resize(written_);
    return std::move(out_);
  }

 private:
  // The next `count` bytes of the output.
  uint8_t* Claim(std::size_t count) {
    if (out_.size() - written_ < count) out_.resize(written_ + count);
    written_ += count;
    return out_.data() + written_ - count;
  }

  // The bytes of a command, each the low 8 bits of its value.
  void Put(std::initializer_list<uint32_t> bytes) {
    uint8_t* to = Claim(bytes.size());
    for (const uint32_t byte : bytes) *to++ = static_cast<uint8_t>(byte);
  }

  // Literal runs carry multiples of 4 bytes; up to 3 bytes stay pending for
  // the next copy or the stop command.
  void PutLiteralRuns(int32_t end) {
    while (end - pending_ > kMaxStopLiterals) {
      const int32_t count = std::min(kMaxLiteralRun, (end - pending_) & ~3);
      Put({0xE0 | static_cast<uint32_t>((count - 4) >> 2)});
      PutPending(count);
    }
  }

  // The 0 to 3 literals of a copy or the stop.
  void PutFewLiterals(uint32_t count) {
    uint8_t* to = Claim(count);
    for (uint32_t k = 0; k < count; ++k) to[k] = data_[static_cast<std::size_t>(pending_) + k];
    pending_ += static_cast<int32_t>(count);
  }

  void PutPending(int32_t count) {
    const auto bytes = static_cast<std::size_t>(count);
    std::memcpy(Claim(bytes), data_.data() + pending_, bytes);
    pending_ += count;
  }

  std::span<const uint8_t> data_;
  std::vector<uint8_t> out_;
  std::size_t written_ = 0;
  int32_t pending_;  // the first byte not yet in the output
};

// A slice's part of the stream: its first copy, which carries the literals
// before it, and the commands after it up to the end of its last copy.
struct SlicePart {
  std::optional<Copy> First;
  std::vector<uint8_t> Rest;
  int32_t End = 0;  // where its last copy ends
};

// Finds the copies of one slice at a time and writes their commands; its
// chains are its own, so that each thread has one.
class SliceParser {
 public:
  explicit SliceParser(std::span<const uint8_t> data)
      : data_(data.data()),
        size_(static_cast<int32_t>(data.size())),
        long_(size_),
        medium_(size_),
        short_(size_) {}

  // The part of the places [begin, end): copies ending by `end`, found
  // among the places before them within the window; the rest goes out as
  // literals.
  SlicePart Parse(int32_t begin, int32_t end) {
    long_.Clear();
    medium_.Clear();
    short_.Clear();
    recent_[0] = 1;
    recent_[1] = 2;
    const int32_t searched = std::min(end, size_ - kReadAhead + 1);
    // The chains start with every other place of the window before the
    // slice.
    for (int32_t at = std::max(0, begin - kWindow); at < std::min(begin, searched); at += 2) {
      Enter(at);
    }
    SlicePart part;
    std::optional<CommandWriter> rest;
    int32_t at = begin;
    while (at < searched) {
      Match match = BestMatch(at, end);
      Enter(at);
      if (match.Saving == 0) {
        ++at;
        continue;
      }
      while (match.Length < kLazyBelow && at + 1 < searched) {
        const Match next = BestMatch(at + 1, end);
        if (next.Saving <= match.Saving) break;
        Enter(++at);
        match = next;
      }
      const Copy copy{at, match.Length, match.Distance};
      part.End = at + copy.Length;
      if (rest) {
        rest->PutCopy(copy);
      } else {
        part.First = copy;
        rest.emplace(std::span(data_, static_cast<std::size_t>(size_)), part.End, end - part.End);
      }
      recent_[1] = match.Distance == recent_[0] ? recent_[1] : recent_[0];
      recent_[0] = match.Distance;
      EnterWithin(at + 1, std::min(part.End, searched));
      at = part.End;
    }
    if (rest) part.Rest = std::move(*rest).Take();
    return part;
  }

 private:
  uint32_t LongHash(uint64_t bytes) const {
    return long_.Hash(static_cast<uint32_t>((bytes * 0x9E3779B185EBCA87u) >> 32));
  }
  uint32_t MediumHash(uint32_t bytes) const { return medium_.Hash(bytes); }
  uint32_t ShortHash(uint32_t bytes) const { return short_.Hash(bytes << 8); }

  bool InRun(int32_t at, uint32_t bytes) const {
    const uint8_t* here = data_ + at;
    return at >= 4 &&
           (bytes == Load32(here - 1) || bytes == Load32(here - 2) || bytes == Load32(here - 4));
  }

  void Enter(int32_t at) {
    const uint32_t bytes = Load32(data_ + at);
    short_.Enter(at, ShortHash(bytes));
    if (InRun(at, bytes)) return;
    medium_.Enter(at, MediumHash(bytes));
    long_.Enter(at, LongHash(Load64(data_ + at)));
  }

  void EnterWithin(int32_t from, int32_t to) {
    if (to - from > 2 * kEnteredEnds) {
      for (const int32_t end = from + kEnteredEnds; from < end; ++from) Enter(from);
      for (const int32_t end = to - kEnteredEnds; from < end; from += 2) Enter(from);
      from = to - kEnteredEnds;
    }
    for (; from < to; ++from) Enter(from);
  }

  int32_t MatchLength(int32_t from, int32_t at, int32_t limit) const {
    const uint8_t* there = data_ + from;
    const uint8_t* here = data_ + at;
    int32_t length = 0;
    for (; limit - length >= 8; length += 8) {
      if (const uint64_t differ = Load64(there + length) ^ Load64(here + length)) {
        return length + std::countr_zero(differ) / 8;
      }
    }
    while (length < limit && there[length] == here[length]) ++length;
    return length;
  }

  // Measures the match at `from` when it can be longer than the best so far.
  void Consider(int32_t from, int32_t at, int32_t limit, Match& best) const {
    const bool nearer = at - from < best.Distance;
    if (!nearer && (best.Length >= limit || data_[from + best.Length] != data_[at + best.Length]))
      return;
    const Match match = Scored(MatchLength(from, at, limit), at - from);
    if (match.Saving > best.Saving) best = match;
  }

  // The copy that saves the most at `at`, ending by `end`, nearest first
  // among equals.
  Match BestMatch(int32_t at, int32_t end) const {
    Match best;
    const int32_t limit = std::min(kMaxCopy, end - at);
    const uint32_t bytes = Load32(data_ + at);
    for (const int32_t distance : recent_) {
      if (distance <= at && Load32(data_ + at - distance) == bytes) {
        Consider(at - distance, at, limit, best);
      }
    }
    const uint64_t eight = Load64(data_ + at);
    int32_t candidate = long_.Latest(LongHash(eight));
    for (int step = 0; step < kLongChainDepth && at - candidate <= kWindow; ++step) {
      if (Load64(data_ + candidate) == eight) Consider(candidate, at, limit, best);
      if (best.Length == limit) return best;
      candidate = long_.Before(candidate);
    }
    if (best.Length >= 8) return best;
    candidate = medium_.Latest(MediumHash(bytes));
    for (int step = 0; step < kMediumChainDepth && at - candidate <= kWindow; ++step) {
      if (Load32(data_ + candidate) == bytes) Consider(candidate, at, limit, best);
      candidate = medium_.Before(candidate);
    }
    if (best.Length >= 4) return best;
    candidate = short_.Latest(ShortHash(bytes));
    for (int step = 0; step < kShortChainDepth && at - candidate <= kShortMaxDistance; ++step) {
      if (((Load32(data_ + candidate) ^ bytes) & 0xFFFFFF) == 0) {
        Consider(candidate, at, limit, best);
        break;
      }
      candidate = short_.Before(candidate);
    }
    return best;
  }

  const uint8_t* data_;
  int32_t size_;
  Chains<kLongHashBits, kWindow> long_;
  Chains<kMediumHashBits, kWindow> medium_;
  Chains<kShortHashBits, kShortMaxDistance> short_;
  int32_t recent_[2] = {1, 2};  // the distances of the last two copies
};

// The parts of every slice, each slice parsed by one of up to `threads`
// threads.
std::vector<SlicePart> ParseSlices(std::span<const uint8_t> data, unsigned threads) {
  const auto size = static_cast<int32_t>(data.size());
  const int32_t slices = std::max(1, (size + kSliceSize - 1) / kSliceSize);
  std::vector<SlicePart> parts(static_cast<std::size_t>(slices));
  std::atomic<int32_t> next = 0;
  const auto work = [&] {
    SliceParser parser(data);
    for (int32_t slice; (slice = next++) < slices;) {
      parts[static_cast<std::size_t>(slice)] =
          parser.Parse(slice * kSliceSize, std::min(size, (slice + 1) * kSliceSize));
    }
  };
  const std::size_t helpers = std::min<std::size_t>(std::max(threads, 1u), parts.size()) - 1;
  std::vector<std::exception_ptr> failures(helpers);
  {
    std::vector<std::jthread> running;
    for (std::size_t k = 0; k < helpers; ++k) {
      running.emplace_back([&work, &failure = failures[k]] {
        try {
          work();
        } catch (...) {
          failure = std::current_exception();
        }
      });
    }
    work();
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  return parts;
}

}  // namespace

std::vector<uint8_t> CompressRefPack(std::span<const uint8_t> data, unsigned threads) {
  if (data.size() > kMaxRefPackInput) {
    throw RangeError("RefPack: " + std::to_string(data.size()) + " bytes are more than the " +
                     std::to_string(kMaxRefPackInput) + " a stream's 3-byte size holds");
  }
  const auto size = static_cast<int32_t>(data.size());
  CommandWriter out(data, 0, kHeaderSize + size);
  out.PutHeader();
  for (const SlicePart& part : ParseSlices(data, threads)) {
    if (!part.First) continue;
    out.PutCopy(*part.First);
    out.PutWritten(part.Rest, part.End);
  }
  out.PutStop();
  return std::move(out).Take();
}

std::vector<uint8_t> CompressRefPack(std::span<const uint8_t> data) {
  return CompressRefPack(data, UsableCores());
}

}  // namespace morvane
