#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>

#include "model/OutputSink.h"

namespace morvane {

// The command line's progress line on a terminal: the tracks done of all,
// the track being converted and its superblock of superblocks, redrawn in
// place. Lines printed through PrintAbove go above it; Clear removes it at
// the end. When not shown, it prints nothing of its own. Safe to use from
// the threads that convert tracks.
class ProgressLine {
 public:
  ProgressLine(std::ostream& terminal, std::size_t trackCount, bool shown);

  // An output that moves the line on as a track's superblocks are handed
  // out; nullptr when the line is not shown.
  std::unique_ptr<OutputSink> Watch();

  // Takes the line away, runs `print`, counts one more track as done and
  // draws the line again.
  void PrintTrackEnd(const std::function<void()>& print);

  void Clear();

  // What the line shows of the track being converted ("TR00.TRK:
  // superblock 3 of 12"), drawn at once.
  void ShowCurrent(std::string current);

 private:
  void Draw();
  void Erase();

  std::ostream& terminal_;
  const std::size_t trackCount_;
  const bool shown_;
  std::mutex mutex_;
  std::size_t done_ = 0;
  std::string current_;
};

}  // namespace morvane
