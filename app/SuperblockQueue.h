#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "model/OutputSink.h"
#include "trk/BuildSuperblock.h"

namespace morvane {

// A superblock read on the reading thread, with the log lines its reading
// wrote, in order; or, last of all, the error that ended the reading, with
// the lines written before it.
struct ReadSuperblock {
  std::vector<std::string> Log;
  // Handed over to the outputs, which may keep them (OutputSink::KeepSuperblock).
  std::shared_ptr<const SuperblockResults> Results;
  std::exception_ptr Error;
};

// The bounded queue between the thread that reads superblocks and the one
// that hands them to the outputs. At most `capacity` finished superblocks
// wait, so memory stays bounded whatever the track's length.
class SuperblockQueue {
 public:
  explicit SuperblockQueue(std::size_t capacity) : capacity_(capacity) {}

  // Waits for room; false when the consumer has stopped, so that the
  // reading ends.
  bool Push(ReadSuperblock item);

  // Waits for the next item; none once the reading has finished and every
  // item is taken.
  std::optional<ReadSuperblock> Pop();

  // The reading has finished: no more items come.
  void Finish();

  // The consumer takes no more items: a waiting or later Push returns false.
  void Stop();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<ReadSuperblock> items_;
  std::size_t capacity_;
  bool finished_ = false;
  bool stopped_ = false;
};

}  // namespace morvane
