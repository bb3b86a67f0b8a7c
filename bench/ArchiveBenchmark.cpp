// The RefPack encoder on composed banks: its speed, the size it reaches
// ("ratio", compressed over uncompressed bytes) and that size over the
// least any RefPack encoder can reach ("x_bound"); for banks of a real
// track's size also its time over the time of converting that bank's track
// ("x_convert"): a track of a real game's size whose polygons name every
// picture of the bank, converted as morvane-convert converts it by default,
// the LWO2 files and every picture decoded and written as an image file.
// The banks of a track's size are compressed on every core and again on
// one thread (".../one-thread").
//
// The least size is a bound, not an encoder: the cheapest parse of the
// bank into literals at one byte each (no literal run pays for its command)
// and copies at the bytes of their command, over every match within reach
// of each copy form, found through the bank's suffix array. EA's own encoder, which wrote the
// games' files, writes no less than that, so x_bound bounds this encoder's size over the games'.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "app/TrackJob.h"
#include "bench/BenchTracks.h"
#include "composer/ArchiveComposer.h"
#include "composer/DemoTrack.h"
#include "tex/RefPackEncoder.h"

namespace {

namespace composer = morvane::composer;
namespace fs = std::filesystem;
using composer::Bytes;

// The three copy forms: command bytes, shortest and longest copy, farthest
// distance.
struct CopyForm {
  int32_t Cost, MinLength, MaxLength, MaxDistance;
};
constexpr CopyForm kForms[] = {{2, 3, 10, 1024}, {3, 4, 67, 16384}, {4, 5, 1028, 131072}};
constexpr int32_t kHeaderAndStop = 5 + 1;

// Range minimum over the cheapest costs from each place to the end.
class MinTree {
 public:
  explicit MinTree(std::size_t size) : size_(size), tree_(2 * size, kInfinite) {}
  void Set(std::size_t at, int64_t value) {
    for (at += size_, tree_[at] = value; at > 1; at /= 2)
      tree_[at / 2] = std::min(tree_[at], tree_[at ^ 1]);
  }
  int64_t Min(std::size_t from, std::size_t to) const {  // [from, to)
    int64_t best = kInfinite;
    for (from += size_, to += size_; from < to; from /= 2, to /= 2) {
      if (from & 1) best = std::min(best, tree_[from++]);
      if (to & 1) best = std::min(best, tree_[--to]);
    }
    return best;
  }
  static constexpr int64_t kInfinite = INT64_MAX / 2;

 private:
  std::size_t size_;
  std::vector<int64_t> tree_;
};

// By index, a value or -1; finds the last or first index of a range whose
// value is at least a bound.
class MaxTree {
 public:
  explicit MaxTree(std::size_t size) : leaves_(1) {
    while (leaves_ < size) leaves_ *= 2;
    tree_.assign(2 * leaves_, -1);
  }
  void Set(std::size_t at, int32_t value) {
    for (at += leaves_, tree_[at] = value; at > 1; at /= 2)
      tree_[at / 2] = std::max(tree_[at], tree_[at ^ 1]);
  }
  std::optional<std::size_t> LastAtLeast(std::size_t from, std::size_t to, int32_t bound) const {
    return Find(1, 0, leaves_, from, to, bound, true);
  }
  std::optional<std::size_t> FirstAtLeast(std::size_t from, std::size_t to, int32_t bound) const {
    return Find(1, 0, leaves_, from, to, bound, false);
  }

 private:
  // Within node `node`, which covers [low, high), and [from, to).
  std::optional<std::size_t> Find(std::size_t node, std::size_t low, std::size_t high,
                                  std::size_t from, std::size_t to, int32_t bound,
                                  bool last) const {
    if (high <= from || to <= low || tree_[node] < bound) return std::nullopt;
    if (high - low == 1) return low;
    const std::size_t middle = (low + high) / 2;
    const auto first = last ? Find(2 * node + 1, middle, high, from, to, bound, last)
                            : Find(2 * node, low, middle, from, to, bound, last);
    if (first) return first;
    return last ? Find(2 * node, low, middle, from, to, bound, last)
                : Find(2 * node + 1, middle, high, from, to, bound, last);
  }

  std::size_t leaves_;
  std::vector<int32_t> tree_;
};

// The suffixes of `data` in sorted order, by prefix doubling with counting
// sorts.
std::vector<int32_t> SuffixArray(const Bytes& data) {
  const auto n = static_cast<int32_t>(data.size());
  std::vector<int32_t> sa(data.size()), rank(data.size()), next(data.size());
  std::vector<int32_t> count(std::max<std::size_t>(256, data.size()) + 1);
  for (int32_t i = 0; i < n; ++i)
    rank[static_cast<std::size_t>(i)] = data[static_cast<std::size_t>(i)];
  const auto at = [](std::vector<int32_t>& v, int32_t i) -> int32_t& {
    return v[static_cast<std::size_t>(i)];
  };
  const auto sortBy = [&](const std::vector<int32_t>& order) {
    std::fill(count.begin(), count.end(), 0);
    for (int32_t i = 0; i < n; ++i) ++count[static_cast<std::size_t>(at(rank, i))];
    for (std::size_t k = 1; k < count.size(); ++k) count[k] += count[k - 1];
    for (int32_t i = n; i-- > 0;) {
      const int32_t p = order[static_cast<std::size_t>(i)];
      at(sa, --count[static_cast<std::size_t>(at(rank, p))]) = p;
    }
  };
  std::vector<int32_t> order(data.size());
  for (int32_t i = 0; i < n; ++i) at(order, i) = i;
  sortBy(order);
  for (int32_t k = 1;; k *= 2) {
    int32_t filled = 0;
    for (int32_t i = std::max(0, n - k); i < n; ++i) at(order, filled++) = i;
    for (int32_t i = 0; i < n; ++i) {
      if (at(sa, i) >= k) at(order, filled++) = at(sa, i) - k;
    }
    sortBy(order);
    const auto second = [&](int32_t p) { return p + k < n ? at(rank, p + k) : -1; };
    at(next, at(sa, 0)) = 0;
    for (int32_t i = 1; i < n; ++i) {
      const int32_t p = at(sa, i), q = at(sa, i - 1);
      at(next, p) = at(next, q) + (at(rank, p) != at(rank, q) || second(p) != second(q) ? 1 : 0);
    }
    rank.swap(next);
    if (n == 0 || at(rank, at(sa, n - 1)) == n - 1) return sa;
  }
}

// For each place, the longest match within reach of each copy form: the
// longest common prefix with any earlier place at most that far back, which
// is that of the nearest such place above or below it in suffix order.
std::vector<std::array<int32_t, 3>> LongestMatches(const Bytes& data) {
  const auto n = static_cast<int32_t>(data.size());
  std::vector<std::array<int32_t, 3>> longest(data.size(), {0, 0, 0});
  if (n < 2) return longest;
  const std::vector<int32_t> sa = SuffixArray(data);
  std::vector<int32_t> rank(data.size());
  for (int32_t r = 0; r < n; ++r)
    rank[static_cast<std::size_t>(sa[static_cast<std::size_t>(r)])] = r;
  // lcp[r]: the common prefix of the suffixes of ranks r - 1 and r (Kasai).
  MinTree lcp(data.size());
  for (int32_t p = 0, h = 0; p < n; ++p) {
    const int32_t r = rank[static_cast<std::size_t>(p)];
    if (r == 0) {
      h = 0;
      continue;
    }
    const int32_t q = sa[static_cast<std::size_t>(r - 1)];
    while (p + h < n && q + h < n &&
           data[static_cast<std::size_t>(p + h)] == data[static_cast<std::size_t>(q + h)])
      ++h;
    lcp.Set(static_cast<std::size_t>(r), h);
    if (h > 0) --h;
  }
  // By rank, the place entered there (places are entered in order), or -1.
  MaxTree entered(data.size());
  for (int32_t p = 0; p < n; ++p) {
    const int32_t r = rank[static_cast<std::size_t>(p)];
    for (std::size_t f = 0; f < 3; ++f) {
      const int32_t nearest = p - kForms[f].MaxDistance;
      int32_t best = 0;
      if (const auto below = entered.LastAtLeast(0, static_cast<std::size_t>(r), nearest)) {
        best = std::max<int64_t>(best, lcp.Min(*below + 1, static_cast<std::size_t>(r) + 1));
      }
      if (const auto above =
              entered.FirstAtLeast(static_cast<std::size_t>(r) + 1, data.size(), nearest)) {
        best = std::max<int64_t>(best, lcp.Min(static_cast<std::size_t>(r) + 1, *above + 1));
      }
      longest[static_cast<std::size_t>(p)][f] = std::min(best, kForms[f].MaxLength);
    }
    entered.Set(static_cast<std::size_t>(r), p);
  }
  return longest;
}

int64_t LeastSize(const Bytes& data) {
  const std::vector<std::array<int32_t, 3>> longest = LongestMatches(data);
  MinTree cost(data.size() + 1);
  cost.Set(data.size(), 0);
  for (std::size_t at = data.size(); at-- > 0;) {
    int64_t best = 1 + cost.Min(at + 1, at + 2);
    for (std::size_t f = 0; f < 3; ++f) {
      const int32_t most = longest[at][f];
      if (most < kForms[f].MinLength) continue;
      best = std::min(best,
                      kForms[f].Cost + cost.Min(at + static_cast<std::size_t>(kForms[f].MinLength),
                                                at + static_cast<std::size_t>(most) + 1));
    }
    cost.Set(at, best);
  }
  return kHeaderAndStop + cost.Min(0, 1);
}

struct Bank {
  const char* Name;
  std::function<composer::Archive()> Compose;
  std::optional<bool> TrackOfGame;  // the game of the track converted beside it, if any
};

const Bank kBanks[] = {
    {"nfs2-sample", [] { return composer::SampleArchive(false); }, std::nullopt},
    {"nfs2-demo", [] { return composer::DemoArchive(false); }, std::nullopt},
    {"nfs3-demo", [] { return composer::DemoArchive(true); }, std::nullopt},
    {"nfs2-track-16bit",
     [] { return composer::GeneratedArchive(composer::GeneratedSet::kNfs2SixteenBit); }, false},
    {"nfs2-track-8bit",
     [] { return composer::GeneratedArchive(composer::GeneratedSet::kNfs2EightBit); }, false},
    {"nfs3-track-15bit",
     [] { return composer::GeneratedArchive(composer::GeneratedSet::kPlayStation15Bit); }, true},
};

fs::path BenchFolder() {
  return fs::temp_directory_path() / ("morvane-bench-archive-" + std::to_string(::getpid()));
}

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

int32_t PictureCount(const composer::Archive& archive) {
  return static_cast<int32_t>(std::count_if(archive.Entries.begin(), archive.Entries.end(),
                                            [](const auto& entry) { return entry.Picture; }));
}

// The realistic track of a game as the track of `archive`: its polygons
// name every picture of the archive in turn (texture record n names picture
// n), as a real track's polygons use its bank, so that its conversion
// decodes and writes each picture.
composer::Track TrackOfArchive(bool isNfs3, const composer::Archive& archive) {
  composer::Track track = composer::GeneratedTrack(isNfs3, morvane::bench::kRealisticTrack);
  const int32_t pictures = PictureCount(archive);
  int32_t next = 0;
  for (composer::Superblock& superblock : track.Superblocks) {
    for (composer::Block& block : superblock.Blocks) {
      for (auto* group : {&block.PolyGroup1, &block.PolyGroup2, &block.PolyGroup3}) {
        for (composer::PolygonRecord& polygon : *group) {
          polygon.Texture = static_cast<uint16_t>(next++ % pictures);
        }
      }
    }
  }
  return track;
}

// A track with `archive` beside it as the game keeps it (compressed whole
// for Need for Speed II), converted as morvane-convert converts it by
// default: the LWO2 files and every picture the surfaces name, decoded and
// written as an image file, each time into a new output folder.
class TrackConversion {
 public:
  TrackConversion(bool isNfs3, const composer::Archive& archive, const Bytes& bank)
      : folder_(BenchFolder()) {
    fs::create_directories(folder_);
    const fs::path trk = folder_ / (isNfs3 ? "ZZZTR07.TRK" : "TR07.TRK");
    composer::WriteFile(folder_ / (isNfs3 ? "ZTR07.COL" : "TR07.COL"),
                        composer::ComposeCol(composer::GeneratedCol(isNfs3)));
    composer::WriteFile(trk, composer::ComposeTrk(TrackOfArchive(isNfs3, archive)));
    composer::WriteFile(folder_ / (isNfs3 ? "ZTR070.PSH" : "TR070.QFS"),
                        isNfs3 ? bank : morvane::CompressRefPack(bank));
    job_ = morvane::ResolveTrackJob(trk);
  }
  ~TrackConversion() { fs::remove_all(folder_); }

  double TimeOnce() const {
    fs::remove_all(job_.Names.Folder);
    return Seconds([&] { morvane::ConvertTrack(job_, [](const std::string&) {}); });
  }

 private:
  fs::path folder_;
  morvane::TrackJob job_;
};

// Compresses the bank on every core, or on one thread (`oneThread`) as a
// machine without spare cores does. Each compression of a bank of a
// track's size is followed by a conversion of its track, so that both meet
// the same load; x_convert is the median of the compressions over the
// median of the conversions.
void BM_CompressBank(benchmark::State& state, const Bank* bank, bool oneThread) {
  const composer::Archive archive = bank->Compose();
  const Bytes data = composer::ComposeArchive(archive);
  std::optional<TrackConversion> conversion;
  if (bank->TrackOfGame) conversion.emplace(*bank->TrackOfGame, archive, data);
  std::size_t compressed = 0;
  std::vector<double> compressions, conversions;
  for (auto _ : state) {
    const double seconds = Seconds([&] {
      compressed =
          (oneThread ? morvane::CompressRefPack(data, 1) : morvane::CompressRefPack(data)).size();
    });
    state.SetIterationTime(seconds);
    compressions.push_back(seconds);
    if (conversion) conversions.push_back(conversion->TimeOnce());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
  state.counters["bytes"] = static_cast<double>(data.size());
  state.counters["ratio"] = static_cast<double>(compressed) / static_cast<double>(data.size());
  state.counters["x_bound"] =
      static_cast<double>(compressed) / static_cast<double>(LeastSize(data));
  if (conversion) {
    state.counters["convert_ms"] = 1000 * Median(conversions);
    state.counters["x_convert"] = Median(compressions) / Median(conversions);
  }
}

const bool kRegistered = [] {
  for (const Bank& bank : kBanks) {
    for (const bool oneThread : {false, true}) {
      if (oneThread && !bank.TrackOfGame) continue;
      const std::string name =
          std::string("CompressBank/") + bank.Name + (oneThread ? "/one-thread" : "");
      benchmark::RegisterBenchmark(name.c_str(), BM_CompressBank, &bank, oneThread)
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime();
    }
  }
  return true;
}();

}  // namespace
