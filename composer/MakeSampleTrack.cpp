// Writes the sample track into the folder given as the only argument: a Need
// for Speed II pair TR00.TRK/TR00.COL and a PlayStation pair
// ZZZTR00.TRK/ZTR00.COL, all composed by the project's own code.
#include <filesystem>
#include <iostream>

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
  std::cout << (folder / "TR00.TRK").string() << '\n' << (folder / "ZZZTR00.TRK").string() << '\n';
  return 0;
}
