// Writes the sample track into the folder given as the first argument: a Need
// for Speed II set TR00.TRK/TR00.COL/TR000.QFS and a PlayStation set
// ZZZTR00.TRK/ZTR00.COL/ZTR000.PSH, and the demo circuit of both games beside
// it: TR02.TRK/TR02.COL/TR020.QFS and ZZZTR02.TRK/ZTR02.COL/ZTR020.PSH, all
// composed by the project's own code.
// With --generated, also larger generated tracks of both games without a
// texture archive: TR01.TRK/TR01.COL and ZZZTR01.TRK/ZTR01.COL, and the same
// with the levels of detail stored as the games store them:
// TR03.TRK/TR03.COL and ZZZTR03.TRK/ZTR03.COL.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "composer/ArchiveComposer.h"
#include "composer/DemoTrack.h"
#include "composer/TrackComposer.h"

namespace composer = morvane::composer;

namespace {

// Several superblocks of full blocks, with shapes and objects.
constexpr composer::TrackSize kGeneratedSize{.Superblocks = 3,
                                             .BlocksPerSuperblock = 8,
                                             .VerticesPerBlock = 64,
                                             .PolygonsPerBlock = 48,
                                             .ShapesAndObjects = true};

void WriteGeneratedTracks(const std::filesystem::path& folder) {
  composer::TrackSize storedLevels = kGeneratedSize;
  storedLevels.StoredLevels = true;
  for (const bool isNfs3 : {false, true}) {
    const auto write = [&](const std::string& number, const composer::TrackSize& size) {
      composer::WriteFile(folder / ((isNfs3 ? "ZZZTR" : "TR") + number + ".TRK"),
                          composer::ComposeTrk(composer::GeneratedTrack(isNfs3, size)));
      composer::WriteFile(folder / ((isNfs3 ? "ZTR" : "TR") + number + ".COL"),
                          composer::ComposeCol(composer::GeneratedCol(isNfs3)));
    };
    write("01", kGeneratedSize);
    write("03", storedLevels);
  }
}

void WriteDemoTracks(const std::filesystem::path& folder) {
  for (const bool isNfs3 : {false, true}) {
    const composer::DemoFileNames names = composer::DemoFiles(isNfs3);
    composer::WriteFile(folder / names.Trk, composer::ComposeTrk(composer::DemoTrack(isNfs3)));
    composer::WriteFile(folder / names.Col, composer::ComposeCol(composer::DemoCol(isNfs3)));
    composer::WriteFile(folder / names.Archive, composer::DemoArchiveFile(isNfs3));
  }
}

constexpr const char* kUsage =
    "usage: morvane-sample-track FOLDER [--generated]\n"
    "Writes the composed sample track and demo circuit of both games, with their texture\n"
    "archives, into FOLDER.\n"
    "  --generated  also writes larger generated tracks of both games\n"
    "  -h, --help   shows this text\n";

struct Arguments {
  std::filesystem::path Folder;
  bool Generated = false;
  bool Help = false;
};

// The arguments, or nothing for a usage error: one folder, and options only
// of those known.
std::optional<Arguments> ParseArguments(int argc, char** argv) {
  Arguments arguments;
  bool haveFolder = false;
  for (int k = 1; k < argc; ++k) {
    const std::string argument = argv[k];
    if (argument == "-h" || argument == "--help") {
      arguments.Help = true;
    } else if (argument == "--generated") {
      arguments.Generated = true;
    } else if (argument.starts_with('-') || haveFolder) {
      return std::nullopt;
    } else {
      arguments.Folder = argument;
      haveFolder = true;
    }
  }
  if (!haveFolder && !arguments.Help) return std::nullopt;
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> arguments = ParseArguments(argc, argv);
  if (!arguments) {
    std::cerr << kUsage;
    return 2;
  }
  if (arguments->Help) {
    std::cout << kUsage;
    return 0;
  }
  const std::filesystem::path& folder = arguments->Folder;
  std::filesystem::create_directories(folder);
  composer::WriteFile(folder / "TR00.TRK", composer::ComposeTrk(composer::SampleTrack(false)));
  composer::WriteFile(folder / "TR00.COL", composer::ComposeCol(composer::SampleCol(false)));
  composer::WriteFile(folder / "ZZZTR00.TRK", composer::ComposeTrk(composer::SampleTrack(true)));
  composer::WriteFile(folder / "ZTR00.COL", composer::ComposeCol(composer::SampleCol(true)));
  composer::WriteFile(folder / "TR000.QFS", composer::SampleArchiveFile(false));
  composer::WriteFile(folder / "ZTR000.PSH", composer::SampleArchiveFile(true));
  WriteDemoTracks(folder);
  if (arguments->Generated) WriteGeneratedTracks(folder);
  std::cout << (folder / "TR00.TRK").string() << '\n' << (folder / "ZZZTR00.TRK").string() << '\n';
  return 0;
}
