/*
 * One mutex and one condition variable serve both threads: each change to the items or flags wakes
 * every waiter, which then rechecks its own condition.
 */
#include "app/SuperblockQueue.h"

namespace morvane {

bool SuperblockQueue::Push(ReadSuperblock item) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopped_ || items_.size() < capacity_; });
  if (stopped_) return false;
  items_.push_back(std::move(item));
  changed_.notify_all();
  return true;
}

std::optional<ReadSuperblock> SuperblockQueue::Pop() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return finished_ || !items_.empty(); });
  // Items still queued when Finish is called come out first; only an empty queue ends the
  // consumer.
  if (items_.empty()) return std::nullopt;
  ReadSuperblock item = std::move(items_.front());
  items_.pop_front();
  changed_.notify_all();
  return item;
}

void SuperblockQueue::Finish() {
  std::lock_guard lock(mutex_);
  finished_ = true;
  changed_.notify_all();
}

void SuperblockQueue::Stop() {
  std::lock_guard lock(mutex_);
  stopped_ = true;
  items_.clear();
  changed_.notify_all();
}

}  // namespace morvane
