// Conversion speed on generated tracks of three sizes per game, beside two
// floors: the I/O floor, reading the same input bytes and writing the same
// output bytes with plain buffered file calls, and the copy floor, reading
// the inputs and copying a finished output folder like `cp -r`. Each
// conversion benchmark, first (no output folder yet) and repeated (every
// file replaced), reports its throughput over input and output bytes and
// its time as a multiple of each floor ("x_floor", "x_copy"). Every track
// is converted to LWO2 (Convert/RUN/GAME/SIZE); the realistic and capacity
// tracks also to LWO2 and glTF at once, as `--format lwo,glb` does
// (Convert/RUN/GAME/SIZE/lwo,glb), and to glTF alone (.../glb), each beside
// a conversion to LWO2 alone ("x_lwo"). A batch of sixteen realistic tracks
// converts one at a time and two at a time, as morvane-convert -j 1 and
// -j 2 do. After the runs, the goals' figures: `--format lwo,glb` over
// `--format lwo`, and on capacity tracks `--format lwo` over the copy floor
// in first runs, medians of the ratios of paired iterations.
//
//   [MORVANE_BENCH_DIR=FOLDER] morvane-bench [benchmark flags]
//   morvane-bench --write-tracks FOLDER   writes the tracks instead, for
//                                         measuring memory with /usr/bin/time
//   morvane-bench --convert FORMAT TRACK  converts one track, FORMAT lwo,
//                                         lwo,glb or glb, for the same
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ConvertBatch.h"
#include "app/ConvertTrack.h"
#include "bench/BenchTracks.h"
#include "composer/TrackComposer.h"
#include "model/FileAccess.h"

namespace {

namespace composer = morvane::composer;
namespace fs = std::filesystem;

struct NamedSize {
  const char* Name;
  composer::TrackSize Size;
};

const NamedSize kSizes[] = {
    {"small", {2, 4, 40, 40, false, true}},
    {"realistic", morvane::bench::kRealisticTrack},
    {"capacity", {250, 8, 1020, 1020, true, false}},
};
const NamedSize& kRealistic = kSizes[1];

constexpr int kBatchTracks = 16;

std::string TrackName(bool isNfs3, const char* size) {
  return std::string(isNfs3 ? "ZZZTR0" : "TR0") + size + ".TRK";
}

std::string ColName(bool isNfs3, const char* size) {
  return std::string(isNfs3 ? "ZTR0" : "TR0") + size + ".COL";
}

fs::path WriteTrack(const fs::path& folder, bool isNfs3, const NamedSize& size) {
  fs::create_directories(folder);
  composer::WriteFile(folder / ColName(isNfs3, size.Name),
                      composer::ComposeCol(composer::GeneratedCol(isNfs3)));
  const fs::path trk = folder / TrackName(isNfs3, size.Name);
  composer::WriteFile(trk, composer::ComposeTrk(composer::GeneratedTrack(isNfs3, size.Size)));
  return trk;
}

// The outputs of a conversion: LWO2 alone, LWO2 and glTF, or glTF alone.
struct Format {
  const char* Name;
  bool WithLwo;
  bool WithGlb;
};

const Format kLwo = {"lwo", true, false};
const Format kLwoGlb = {"lwo,glb", true, true};
const Format kGlb = {"glb", false, true};
const Format* const kFormats[] = {&kLwo, &kLwoGlb, &kGlb};

struct Workload {
  fs::path Trk;
  fs::path Col;
  fs::path Output;    // the conversion's output folder
  fs::path Finished;  // a complete copy of it, the copy floor's source
  std::vector<uintmax_t> OutputSizes;
  uintmax_t InputBytes = 0;
  uintmax_t OutputBytes = 0;
};

// The tracks and their output go to the system's temporary folder, or to
// MORVANE_BENCH_DIR (for example /dev/shm, to take the disk out of both the
// conversion and the floor).
fs::path BenchFolder() {
  const char* chosen = std::getenv("MORVANE_BENCH_DIR");
  return (chosen != nullptr ? fs::path(chosen) : fs::temp_directory_path()) / "morvane-bench";
}

void Convert(const fs::path& trk, const Format& format) {
  morvane::bench::ConvertTrackFile(trk, format.WithLwo, format.WithGlb);
}

// Composed once per track and format; one conversion into an empty output
// folder tells the output files' sizes.
const Workload& Prepare(bool isNfs3, const NamedSize& size, const Format& format) {
  static std::map<std::string, Workload> workloads;
  const std::string key = TrackName(isNfs3, size.Name) + "-" + format.Name;
  auto found = workloads.find(key);
  if (found != workloads.end()) return found->second;
  Workload w;
  w.Trk = WriteTrack(BenchFolder(), isNfs3, size);
  w.Col = BenchFolder() / ColName(isNfs3, size.Name);
  w.InputBytes = fs::file_size(w.Trk) + fs::file_size(w.Col);
  w.Output = w.Trk.string().substr(0, w.Trk.string().size() - 4) + (isNfs3 ? "" : "0");
  fs::remove_all(w.Output);
  Convert(w.Trk, format);
  for (const auto& entry : fs::directory_iterator(w.Output))
    w.OutputSizes.push_back(entry.file_size());
  for (uintmax_t bytes : w.OutputSizes) w.OutputBytes += bytes;
  w.Finished = BenchFolder() / "finished" / key;
  fs::remove_all(w.Finished);
  fs::create_directories(w.Finished.parent_path());
  fs::copy(w.Output, w.Finished, fs::copy_options::recursive);
  return workloads.emplace(key, std::move(w)).first->second;
}

// Opens a file of the floor's, or ends the benchmark with the system's reason:
// a floor that silently did nothing would flatter every ratio.
std::FILE* OpenFile(const fs::path& path, const char* mode) {
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (file == nullptr) {
    throw std::runtime_error("cannot open " + path.string() + ": " + morvane::SystemReason(errno));
  }
  return file;
}

void ReadWhole(const fs::path& path, std::vector<char>& buffer) {
  std::FILE* file = OpenFile(path, "rb");
  while (std::fread(buffer.data(), 1, buffer.size(), file) == buffer.size()) {
  }
  std::fclose(file);
}

fs::path FloorFolder() { return BenchFolder() / "floor"; }
fs::path CopyFolder() { return BenchFolder() / "copy"; }

// The same bytes in and out with plain buffered stdio, into FloorFolder().
void IoFloor(const Workload& w) {
  std::vector<char> buffer(1 << 16, 'x');
  ReadWhole(w.Trk, buffer);
  ReadWhole(w.Col, buffer);
  const fs::path folder = FloorFolder();
  fs::create_directories(folder);
  int n = 0;
  for (uintmax_t size : w.OutputSizes) {
    const fs::path path = folder / (std::to_string(++n) + ".lwo");
    std::FILE* file = OpenFile(path, "wb");
    for (uintmax_t left = size; left > 0;) {
      const std::size_t piece = static_cast<std::size_t>(std::min<uintmax_t>(left, buffer.size()));
      if (std::fwrite(buffer.data(), 1, piece, file) != piece) {
        throw std::runtime_error("cannot write " + path.string() + ": " +
                                 morvane::SystemReason(errno));
      }
      left -= piece;
    }
    if (std::fclose(file) != 0) {
      throw std::runtime_error("cannot write " + path.string() + ": " +
                               morvane::SystemReason(errno));
    }
  }
}

// What a user sees as the least a conversion can cost: reading the two input
// files, then copying a finished output folder of the same files, as `cp -r`
// does, into CopyFolder(): a fresh one, or over the files of an earlier copy.
void CopyFloor(const Workload& w) {
  std::vector<char> buffer(1 << 16, 'x');
  ReadWhole(w.Trk, buffer);
  ReadWhole(w.Col, buffer);
  fs::copy(w.Finished, CopyFolder(),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// A goal's figure for one track and run: the ratio of each paired
// iteration, gathered over every repetition.
struct GoalFigure {
  std::string Goal;
  std::string Track;
  double Most = 0;  // the goal's largest ratio
  std::vector<double> Ratios;
};

std::vector<GoalFigure>& GoalFigures() {
  static std::vector<GoalFigure> figures;
  return figures;
}

void Gather(const std::string& goal, const std::string& track, double most, double ratio) {
  std::vector<GoalFigure>& figures = GoalFigures();
  auto figure = std::find_if(figures.begin(), figures.end(), [&](const GoalFigure& f) {
    return f.Goal == goal && f.Track == track;
  });
  if (figure == figures.end()) figure = figures.insert(figures.end(), {goal, track, most, {}});
  figure->Ratios.push_back(ratio);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The goals' figures of the benchmarks that ran, goal by goal.
void PrintGoals(std::ostream& out) {
  if (GoalFigures().empty()) return;
  out << "\nGoals, medians of the ratios of paired iterations (in one process):\n";
  std::string goal;
  for (const GoalFigure& figure : GoalFigures()) {
    if (figure.Goal != goal) {
      goal = figure.Goal;
      out << "  " << goal << ", at most " << figure.Most << ":\n";
    }
    const double ratio = Median(figure.Ratios);
    out << "    " << std::left << std::setw(28) << figure.Track << std::right << std::fixed
        << std::setprecision(2) << ratio << (ratio <= figure.Most ? "  met" : "  not met") << "  ("
        << figure.Ratios.size() << " pairs)\n";
  }
}

// Each measured phase starts with every file on disk (sync first), as when a
// user converts a track again some time later: the files a repeated run
// replaces then hold blocks the file system must free, and no phase pays
// for writing back what an earlier one left in memory.
template <typename Work>
double Seconds(const Work& work) {
  ::sync();
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The floors run beside every conversion, so that all of them see the same
// state of the machine, and so does, beside a conversion with the glTF
// output, the conversion of the same track to LWO2 alone (into the same
// folder); x_floor, x_copy and x_lwo are the ratios of the total times.
// Their order turns with each iteration, so that none of them always
// follows the same one (and finds the memory it freed, or the disk busy with
// what it wrote). A first conversion finds no output folder (neither do the
// floors); a repeated one replaces every file of an earlier run.
void BM_Convert(benchmark::State& state, bool isNfs3, const NamedSize* size, bool repeated,
                const Format* format) {
  const Workload& w = Prepare(isNfs3, *size, *format);
  struct Phase {
    fs::path Output;
    std::function<void()> Run;
    double Total = 0;   // seconds
    double Latest = 0;  // seconds, of this iteration
  };
  std::vector<Phase> phases = {{w.Output, [&] { Convert(w.Trk, *format); }},
                               {FloorFolder(), [&] { IoFloor(w); }},
                               {CopyFolder(), [&] { CopyFloor(w); }}};
  const bool pairedWithLwo = format != &kLwo;
  if (pairedWithLwo) phases.push_back({w.Output, [&] { Convert(w.Trk, kLwo); }});
  for (Phase& phase : phases) {
    fs::remove_all(phase.Output);  // no files of the other format or size
    if (repeated) phase.Run();
  }
  const std::string track =
      std::string(isNfs3 ? "nfs3 " : "nfs2 ") + size->Name + (repeated ? ", repeated" : ", first");
  const bool capacity = std::string(size->Name) == "capacity";
  std::size_t turn = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < phases.size(); ++k) {
      Phase& phase = phases[(turn + k) % phases.size()];
      if (!repeated) fs::remove_all(phase.Output);
      phase.Latest = Seconds(phase.Run);
      phase.Total += phase.Latest;
    }
    state.SetIterationTime(phases[0].Latest);
    if (format == &kLwoGlb) {
      Gather("--format lwo,glb over --format lwo", track, 1.3, phases[0].Latest / phases[3].Latest);
    }
    if (format == &kLwo && capacity && !repeated) {
      Gather("--format lwo over the copy floor", track, 1.5, phases[0].Latest / phases[2].Latest);
    }
    ++turn;
  }
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * (w.InputBytes + w.OutputBytes)));
  state.counters["x_floor"] = phases[0].Total / phases[1].Total;
  state.counters["x_copy"] = phases[0].Total / phases[2].Total;
  if (pairedWithLwo) state.counters["x_lwo"] = phases[0].Total / phases[3].Total;
}

void BM_IoFloor(benchmark::State& state, bool isNfs3, const NamedSize* size) {
  const Workload& w = Prepare(isNfs3, *size, kLwo);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(FloorFolder());
    state.ResumeTiming();
    IoFloor(w);
  }
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * (w.InputBytes + w.OutputBytes)));
}

// The batch's tracks, half of each game, in a folder of their own: one
// composed track per game, written under every name.
const std::vector<morvane::TrackJob>& PrepareBatch() {
  static const std::vector<morvane::TrackJob> tracks = [] {
    std::vector<morvane::TrackJob> written;
    const fs::path folder = BenchFolder() / "batch";
    fs::create_directories(folder);
    for (bool isNfs3 : {false, true}) {
      const composer::Bytes trk =
          composer::ComposeTrk(composer::GeneratedTrack(isNfs3, kRealistic.Size));
      const composer::Bytes col = composer::ComposeCol(composer::GeneratedCol(isNfs3));
      for (int k = 0; k < kBatchTracks / 2; ++k) {
        const std::string name = "batch" + std::to_string(k);
        composer::WriteFile(folder / ColName(isNfs3, name.c_str()), col);
        const fs::path trkFile = folder / TrackName(isNfs3, name.c_str());
        composer::WriteFile(trkFile, trk);
        written.push_back(morvane::ResolveTrackJob(trkFile));
      }
    }
    return written;
  }();
  return tracks;
}

// The batch with state.range(0) tracks at once; "items" are tracks.
void BM_ConvertBatch(benchmark::State& state) {
  const std::vector<morvane::TrackJob>& tracks = PrepareBatch();
  const auto parallel = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    morvane::ConvertBatch(tracks, {}, parallel,
                          [](std::size_t, const morvane::TrackOutcome& outcome) {
                            if (outcome.Failure) throw std::runtime_error(*outcome.Failure);
                          });
  }
  state.SetItemsProcessed(state.iterations() * kBatchTracks);
}

void RegisterAll() {
  for (bool isNfs3 : {false, true}) {
    for (const NamedSize& size : kSizes) {
      const std::string suffix = std::string(isNfs3 ? "nfs3/" : "nfs2/") + size.Name;
      for (bool repeated : {false, true}) {
        const std::string name =
            "Convert/" + std::string(repeated ? "repeated/" : "first/") + suffix;
        const auto registered = [&](const std::string& named, const Format* format) {
          benchmark::internal::Benchmark* b =
              benchmark::RegisterBenchmark(named.c_str(), BM_Convert, isNfs3, &size, repeated,
                                           format)
                  ->Unit(benchmark::kMillisecond)
                  ->UseManualTime();
          // A capacity track's conversion takes about a second: a few
          // iterations rather than one, for the goals' medians.
          if (std::string(size.Name) == "capacity") b->MinTime(2.0);
        };
        registered(name, &kLwo);
        if (std::string(size.Name) == "small") continue;
        for (const Format* format : {&kLwoGlb, &kGlb})
          registered(name + "/" + format->Name, format);
      }
      benchmark::RegisterBenchmark(("IoFloor/" + suffix).c_str(), BM_IoFloor, isNfs3, &size)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
  benchmark::RegisterBenchmark("ConvertBatch/16-realistic", BM_ConvertBatch)
      ->ArgName("jobs")
      ->Arg(1)
      ->Arg(2)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--write-tracks") {
    for (bool isNfs3 : {false, true}) {
      for (const NamedSize& size : kSizes)
        std::cout << WriteTrack(argv[2], isNfs3, size).string() << '\n';
    }
    return 0;
  }
  if (argc == 4 && std::string(argv[1]) == "--convert") {
    const std::string name = argv[2];
    const auto format = std::find_if(std::begin(kFormats), std::end(kFormats),
                                     [&name](const Format* f) { return name == f->Name; });
    if (format == std::end(kFormats)) {
      std::cerr << "morvane-bench: the format is lwo, lwo,glb or glb, not " << name << '\n';
      return 2;
    }
    Convert(argv[3], **format);
    return 0;
  }
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintGoals(std::cout);
  fs::remove_all(BenchFolder());
  return 0;
}
