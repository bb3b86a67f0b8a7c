// morvane-convert: converts tracks from the command line, for scripts and
// batches. Log lines go to standard output; a failed track gets one line on
// standard error and the next track is still converted.
#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "app/Version.h"

int main(int argc, char** argv) {
  CLI::App app{"Converts Need for Speed II (SE) and Need for Speed 3 PlayStation tracks "
               "(.TRK with its .COL) into LightWave objects, one .lwo file per superblock.",
               "morvane-convert"};
  std::vector<std::string> tracks;
  app.add_option("tracks", tracks, "the .TRK files to convert")->required();
  app.set_version_flag("--version", morvane::kVersion);
  CLI11_PARSE(app, argc, argv);

  int status = 0;
  for (const std::string& track : tracks) {
    try {
      morvane::ConvertTrack(track, [](const std::string& line) { std::cout << line << '\n'; });
    } catch (const std::exception& error) {
      std::cout.flush();
      std::cerr << "morvane-convert: " << track << ": " << error.what() << '\n';
      status = 1;
    }
  }
  return status;
}
