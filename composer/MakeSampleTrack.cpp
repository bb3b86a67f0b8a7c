// Writes the sample track into the folder given as the only argument: a Need
// for Speed II set TR00.TRK/TR00.COL/TR000.QFS and a PlayStation set
// ZZZTR00.TRK/ZTR00.COL/ZTR000.PSH, all composed by the project's own code.
#include <filesystem>
#include <iostream>

#include "composer/ArchiveComposer.h"
#include "composer/TrackComposer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: morvane-sample-track FOLDER\n";
    return 2;
  }
  namespace composer = morvane::composer;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  composer::WriteFile(folder / "TR00.TRK", composer::ComposeTrk(composer::SampleTrack(false)));
  composer::WriteFile(folder / "TR00.COL", composer::ComposeCol(composer::SampleCol(false)));
  composer::WriteFile(folder / "ZZZTR00.TRK", composer::ComposeTrk(composer::SampleTrack(true)));
  composer::WriteFile(folder / "ZTR00.COL", composer::ComposeCol(composer::SampleCol(true)));
  composer::WriteFile(folder / "TR000.QFS", composer::SampleArchiveFile(false));
  composer::WriteFile(folder / "ZTR000.PSH", composer::SampleArchiveFile(true));
  std::cout << (folder / "TR00.TRK").string() << '\n' << (folder / "ZZZTR00.TRK").string() << '\n';
  return 0;
}
