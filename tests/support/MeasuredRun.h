#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace morvane::testing {

// A program's run: its exit status, its standard error and the most memory
// it held at once (its peak resident set).
struct MeasuredRun {
  int Status = -1;
  std::string Err;
  long PeakKilobytes = 0;
};

// Runs `program` with `arguments` (no shell) under GNU time (Debian package
// time), which reports the peak of the program alone: a process forked
// from the test's own would count the test's memory too. Its standard
// output goes to /dev/null, its standard error and the peak through files
// in `folder`.
inline MeasuredRun RunMeasured(const std::string& program,
                               const std::vector<std::string>& arguments,
                               const std::filesystem::path& folder) {
  const std::filesystem::path errFile = folder / "measured-err.txt";
  const std::filesystem::path peakFile = folder / "measured-peak.txt";
  std::vector<std::string> words = {"/usr/bin/time", "-f", "%M", "-o", peakFile.string(), program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (err < 0 || nowhere < 0 || dup2(err, STDERR_FILENO) < 0 ||
        dup2(nowhere, STDOUT_FILENO) < 0) {
      _exit(127);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  MeasuredRun run;
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return run;
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  const auto text = [](const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  };
  run.Err = text(errFile);
  // After a line on a failed program's status, when it failed.
  std::istringstream peak(text(peakFile));
  for (std::string line; std::getline(peak, line);) {
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
      run.PeakKilobytes = std::stol(line);
    }
  }
  return run;
}

}  // namespace morvane::testing
