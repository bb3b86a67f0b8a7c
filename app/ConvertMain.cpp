// morvane-convert: converts tracks, and folders of tracks, from the command
// line, for scripts and batches. Each track's log lines go to standard
// output as one piece when the track ends, in the order of the track list;
// a failed track gets one line on standard error and the others are still
// converted. A summary line on standard error ends every run.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/ApplyTrack.h"
#include "app/ConvertBatch.h"
#include "app/ProgressLine.h"
#include "app/TrackAtlas.h"
#include "app/TrackJob.h"
#include "app/Version.h"
#include "app/WindowsConsole.h"
#include "model/Errors.h"
#include "model/FileAccess.h"
#include "model/UsableCores.h"

namespace morvane {
namespace {

constexpr const char* kProgram = "morvane-convert";

// Exit statuses.
constexpr int kAllConverted = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageError = 2;

// Far more than the processors of a desktop, while each conversion holds a
// few megabytes.
constexpr unsigned kMaxJobs = 256;

constexpr const char* kDescription =
    "Converts Need for Speed II (SE) and Need for Speed 3 PlayStation tracks (.TRK with its "
    ".COL) into LightWave objects, one .lwo file per superblock, in a folder named after the "
    "track (TR000/ for TR00.TRK, ZZZTR00/ for ZZZTR00.TRK).";

constexpr const char* kExamples = R"(Examples:
  morvane-convert TR00.TRK
      Converts one track into TR000/ beside it.
  morvane-convert -o ~/tracks /media/cdrom
      Converts every track of a disc, into ~/tracks/TR000/, ~/tracks/ZZZTR00/, ...,
      a track in a subfolder of the disc into the same subfolder of ~/tracks.
  morvane-convert -q -j 1 tr00.trk tr01.trk
      One track at a time; prints only failures and the summary.
  morvane-convert --levels high TR02.TRK
      Writes .lwo files of the road as the game draws it, where the blocks store
      their levels of detail.
  morvane-convert --apply TR00-mine.glb TR00.TRK
      Writes the edits made in Blender to TR00.glb into TR00-edited/TR00.TRK and
      TR00-edited/TR00.COL, and pictures painted there into TR00-edited/TR000.QFS;
      TR00.TRK, TR00.COL and TR000.QFS stay as they are.
  morvane-convert --pictures TR000 TR00.TRK
      Writes the images of TR000/ changed in a paint program (0042.bmp, ...) into
      TR00-edited/TR000.QFS, beside copies of TR00.TRK and TR00.COL.

Exit status:
  0 when every track converted (--apply: the new files written), 1 when any
  failed (--apply: the edit refused or a file failed), 2 for a usage error.)";

const std::map<std::string, OutputFormat> kFormatNames = {
    {"lwo", OutputFormat::Lwo}, {"glb", OutputFormat::Glb}, {"html", OutputFormat::Html}};
const std::map<std::string, MaterialLook> kLookNames = {{"game", MaterialLook::Game},
                                                        {"lit", MaterialLook::Lit}};
const std::map<std::string, TextureFilter> kFilterNames = {{"linear", TextureFilter::Linear},
                                                           {"nearest", TextureFilter::Nearest}};
const std::map<std::string, LevelChoice> kLevelNames = {
    {std::string(LevelChoiceName(LevelChoice::ThreeCounts)), LevelChoice::ThreeCounts},
    {std::string(LevelChoiceName(LevelChoice::High)), LevelChoice::High},
    {std::string(LevelChoiceName(LevelChoice::All)), LevelChoice::All}};

// The value that `names` gives `name`, in any letter case; a name it lacks
// is a usage error of `option` that lists them.
template <typename T>
T Named(const std::map<std::string, T>& names, const std::string& option, const std::string& name) {
  const std::string checked = CLI::IsMember(names, CLI::ignore_case)(name);
  if (!checked.empty()) throw CLI::ValidationError(option, checked);
  return names.at(CLI::detail::to_lower(name));
}

// A usage error unless the option's value is a number from `low` to `high`,
// worded the same with every CLI11 ("Value 0 not in range 1 to 256", the
// bounds as the help shows them), where CLI::Range's words change with its
// version (Debian 13's 2.4 writes "[1 - 256]"). A NaN is out of range.
template <typename Number>
CLI::Validator InRange(Number low, Number high) {
  std::ostringstream bounds;
  bounds << low << " to " << high;
  return CLI::Validator(
      [low, high, range = bounds.str()](std::string& text) {
        Number value{};
        if (!CLI::detail::lexical_cast(text, value))
          return "Value " + text + " could not be converted";
        if (!(value >= low && value <= high)) return "Value " + text + " not in range " + range;
        return std::string();
      },
      "");
}

// Paths arrive as UTF-8 text and become paths through PathFromText.
struct CommandLine {
  // The options of a conversion, none of which the way back takes.
  const CLI::Option_group* Conversion = nullptr;
  std::vector<std::string> Arguments;
  std::string OutputRoot;
  ConvertOptions Options;
  unsigned Jobs = UsableCores();
  bool Quiet = false;
  // The way back instead of a conversion: --apply, --pictures or both.
  std::string EditedGlb;
  std::string PictureFolder;
  bool WayBack() const { return !EditedGlb.empty() || !PictureFolder.empty(); }
};

// The options both ways take: the tracks, the output folder, quiet.
void AddCommonOptions(CLI::App& app, CommandLine& line) {
  app.add_option("TRACK", line.Arguments,
                 ".TRK files, and folders searched (with their subfolders) for .TRK files in any "
                 "letter case")
      ->type_name("")
      ->required();
  app.add_option("-o,--output", line.OutputRoot,
                 "make each track's output folder in DIR instead of beside the track (for a "
                 "folder's tracks, in DIR's subfolders that mirror the folder's)")
      ->option_text("DIR");
  app.add_flag("-q,--quiet", line.Quiet, "print only failures and the summary");
  app.set_version_flag("--version", kVersion);
}

void AddConversionOptions(CLI::Option_group& app, CommandLine& line) {
  // One word of the command line ("lwo,glb"), split here, so that the
  // tracks after it stay tracks.
  app.add_option_function<std::string>(
         "--format",
         [&line](const std::string& names) {
           line.Options.Formats.clear();
           std::stringstream list(names);
           for (std::string name; std::getline(list, name, ',');) {
             line.Options.Formats.push_back(Named(kFormatNames, "--format", name));
           }
         },
         "what to write: lwo (LightWave objects, the default), glb (binary glTF), html (a "
         "page beside the .glb that shows it in a web browser, implies glb; and the "
         "track's map and the atlas of the tracks, index.html, in the output root), or "
         "several, as lwo,glb,html")
      ->option_text("FORMAT[,FORMAT]");
  app.add_option_function<std::string>(
         "--look",
         [&line](const std::string& name) {
           line.Options.Look = Named(kLookNames, "--look", name);
         },
         "how the .glb's materials look: game (unlit, coloured by their pictures as the "
         "game draws them; the default) or lit (lit by the scene's lights)")
      ->option_text("game|lit");
  app.add_option_function<std::string>(
         "--filter",
         [&line](const std::string& name) {
           line.Options.Filter = Named(kFilterNames, "--filter", name);
         },
         "how the .glb's textures are sampled: linear (smooth, with mipmaps; the "
         "default) or nearest (whole texels)")
      ->option_text("linear|nearest");
  app.add_option_function<std::string>(
         "--levels",
         [&line](const std::string& name) {
           line.Options.Levels = Named(kLevelNames, "--levels", name);
         },
         "which levels of detail every output takes from the blocks that store them: counts "
         "(every block read by its three polygon counts), high (the high level: road, ground "
         "and upright things such as fences) or all (every level: in the .glb the medium and "
         "low ones in a scene of their own, which viewers show on request, in the .lwo files a "
         "layer each); by default the .lwo files take counts and the .glb, its page and map all")
      ->option_text("counts|high|all");
  app.add_option("--frame-time", line.Options.FrameSeconds,
                 "seconds from one frame of an animated object to the next in the .glb "
                 "(default 1/24, Blender's frame rate, from 1e-06 to 3600)")
      ->check(InRange(kMinFrameSeconds, kMaxFrameSeconds))
      ->option_text("SECONDS");
  app.add_flag_callback(
      "--no-textures", [&line] { line.Options.Textures = false; }, "write no texture images");
  app.add_option("-j,--jobs", line.Jobs,
                 "convert up to N tracks at once (default: the processors it may use)")
      ->check(InRange(1u, kMaxJobs))
      ->option_text("N");
}

void AddOptions(CLI::App& app, CommandLine& line) {
  AddCommonOptions(app, line);
  CLI::Option_group* conversion = app.add_option_group("Conversion", "what a conversion writes");
  AddConversionOptions(*conversion, line);
  line.Conversion = conversion;
  CLI::Option_group* wayBack = app.add_option_group("The way back", "instead of a conversion");
  wayBack
      ->add_option("--apply", line.EditedGlb,
                   "write the edits of EDITED.glb (the track's .glb, or a .gltf, edited in "
                   "Blender and exported with its defaults) into new copies of the one TRACK's "
                   ".TRK and .COL files, and its repainted pictures into new copies of the "
                   "track's texture archives, in DIR (-o) or in <track>-edited/ beside the track; "
                   "prints what changed, or every refusal at once. Takes no conversion option")
      ->option_text("EDITED.glb");
  wayBack
      ->add_option("--pictures", line.PictureFolder,
                   "write the pictures repainted in FOLDER (the track's output folder, whose "
                   "0042.bmp or 0042.png image files a paint program changed) into new copies "
                   "of the track's texture archives, with its .TRK and .COL files, as --apply "
                   "writes them; alone or with --apply")
      ->option_text("FOLDER");
  app.footer(kExamples);
}

// The first conversion option given, which --apply does not take; none
// when there is none.
const CLI::Option* ConversionOptionGiven(const CommandLine& line) {
  for (const CLI::Option* option : line.Conversion->get_options()) {
    if (option->count() > 0) return option;
  }
  return nullptr;
}

// "morvane-convert: " and the text on one line of standard error: paths
// and names in it from the command line or the files are shown as
// UntrustedText shows them, so that no line is forged and nothing reaches
// the terminal as a control sequence.
void PrintLine(const std::string& text) {
  std::cerr << kProgram << ": " << UntrustedText(text, kMostLineBytes) << '\n';
}

int ReportUsageError(const CLI::App& app, const std::string& message) {
  PrintLine(message);
  std::cerr << CLI::Formatter().make_usage(&app, kProgram)
            << "Run with --help for more information.\n";
  return kUsageError;
}

// "Converted 14 of 15 tracks (1 failed)".
std::string Summary(std::size_t failed, std::size_t total) {
  std::string summary = "Converted " + std::to_string(total - failed) + " of " +
                        std::to_string(total) + (total == 1 ? " track" : " tracks");
  if (failed > 0) summary += " (" + std::to_string(failed) + " failed)";
  return summary;
}

// Adds the tracks' cards to the atlas in `folder` (made when missing) and
// writes its page anew, over none of the tracks' files; a failure gets one
// line on standard error.
bool WriteAtlas(const std::filesystem::path& folder, const std::vector<AtlasCard>& cards,
                const std::vector<TrackJob>& jobs) {
  try {
    MakeFolder(folder, LinkedFolder::Followed);
    std::vector<std::filesystem::path> inputs;
    for (const TrackJob& job : jobs) {
      for (std::filesystem::path& file : job.InputFiles()) inputs.push_back(std::move(file));
    }
    UpdateAtlas(folder, cards, inputs);
    return true;
  } catch (const Error& error) {
    PrintLine(std::string("the atlas is not written: ") + error.what());
    return false;
  }
}

int ConvertTracks(const CommandLine& line, const std::filesystem::path& outputRoot,
                  const std::vector<TrackJob>& jobs, bool stderrIsTerminal) {
  ProgressLine progress(std::cerr, jobs.size(), stderrIsTerminal && !line.Quiet);
  std::size_t failed = 0;
  const bool atlas = line.Options.Wants(OutputFormat::Html);
  const std::filesystem::path atlasFolder = AtlasFolder(outputRoot, jobs);
  std::vector<AtlasCard> cards;
  const auto printTrack = [&](std::size_t index, const TrackOutcome& outcome) {
    if (atlas) cards.push_back(CardOf(jobs[index], outcome, atlasFolder));
    progress.PrintTrackEnd([&] {
      if (!line.Quiet) {
        for (const std::string& logLine : outcome.Log) std::cout << logLine << '\n';
        std::cout.flush();
      }
      if (outcome.MissingArchive && !outcome.Failure && !line.Quiet) {
        PrintLine(PathText(jobs[index].TrkFile) + ": no texture archive " +
                  PathText(*outcome.MissingArchive) + " beside the track; no images written");
      }
      if (!line.Quiet) {
        for (const std::string& notice : outcome.Notices) {
          std::cerr << kProgram << ": " << PathText(jobs[index].TrkFile) << ": " << notice << '\n';
        }
      }
      if (outcome.Failure) {
        ++failed;
        // "morvane-convert: TR00.TRK: cannot open TR00.COL: No such file or
        // directory": the track is named once.
        const ErrorPlace* place = outcome.FailurePlace ? &*outcome.FailurePlace : nullptr;
        PrintLine(FailureText(jobs[index], *outcome.Failure, place));
      }
    });
  };
  ConvertBatch(jobs, line.Options, line.Jobs, printTrack,
               [&](std::size_t) { return progress.Watch(); });
  progress.Clear();
  const bool atlasWritten = !atlas || WriteAtlas(atlasFolder, cards, jobs);
  std::cerr << Summary(failed, jobs.size()) << '\n';
  return failed == 0 && atlasWritten ? kAllConverted : kSomeFailed;
}

// Writes the edits of line.EditedGlb and the pictures of line.PictureFolder
// into the one track's new files and prints what changed; a failure is one
// line on standard error, a refused edit one line per refusal.
int ApplyEdit(const CLI::App& app, const CommandLine& line) {
  if (line.Arguments.size() != 1) {
    return ReportUsageError(app, line.EditedGlb.empty()
                                     ? "--pictures takes one track: --pictures FOLDER TRACK.TRK"
                                     : "--apply takes one track: --apply EDITED.glb TRACK.TRK");
  }
  std::vector<std::string> changes;
  try {
    const std::filesystem::path track = PathFromText(line.Arguments.front());
    std::error_code error;
    if (!std::filesystem::is_regular_file(track, error)) {
      throw UsageError(line.Arguments.front() + ": not a track file");
    }
    const std::filesystem::path output =
        line.OutputRoot.empty() ? std::filesystem::path() : PathFromText(line.OutputRoot);
    const auto path = [](const std::string& text) {
      return text.empty() ? std::filesystem::path() : PathFromText(text);
    };
    changes = ApplyEditedGlb(
        ResolveApplyJob(path(line.EditedGlb), track, output, path(line.PictureFolder)));
  } catch (const UsageError& error) {
    return ReportUsageError(app, error.what());
  } catch (const RefusedEditError& error) {
    for (const std::string& refusal : error.Lines()) PrintLine(refusal);
    return kSomeFailed;
  } catch (const std::exception& error) {
    PrintLine(error.what());
    return kSomeFailed;
  }
  if (!line.Quiet) {
    for (const std::string& change : changes) std::cout << change << '\n';
  }
  return kAllConverted;
}

// Parses the command line and converts its tracks; returns the exit status.
int Run(std::vector<std::string> arguments) {
  CLI::App app{kDescription, kProgram};
  CommandLine line;
  AddOptions(app, line);
  try {
    // CLI11 takes the arguments last first.
    std::reverse(arguments.begin(), arguments.end());
    app.parse(arguments);
  } catch (const CLI::ParseError& error) {
    // --help and --version end the parse with exit code 0.
    if (error.get_exit_code() == 0) return app.exit(error);
    return ReportUsageError(app, error.what());
  }
  if (line.WayBack()) {
    if (const CLI::Option* option = ConversionOptionGiven(line)) {
      return ReportUsageError(app, std::string(line.EditedGlb.empty() ? "--pictures" : "--apply") +
                                       " takes no conversion option: --" +
                                       option->get_lnames().front());
    }
    return ApplyEdit(app, line);
  }

  std::vector<TrackJob> jobs;
  std::filesystem::path outputRoot;
  try {
    std::vector<std::filesystem::path> chosen;
    for (const std::string& argument : line.Arguments) chosen.push_back(PathFromText(argument));
    if (!line.OutputRoot.empty()) outputRoot = PathFromText(line.OutputRoot);
    jobs = ListJobs(chosen, outputRoot);
  } catch (const UsageError& error) {
    return ReportUsageError(app, error.what());
  }
  return ConvertTracks(line, outputRoot, jobs, isatty(STDERR_FILENO) == 1);
}

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  using namespace morvane;
  PrepareConsole();
  int status = kUsageError;
  try {
    status = Run(ArgumentsAsText(argc, argv));
  } catch (const UsageError& error) {
    PrintLine(error.what());
  }
  // A window that Explorer opened for a dropped track closes with the
  // program: it stays until a key is pressed, so that the log can be read.
  WaitForKeyWhenAlone();
  return status;
}
