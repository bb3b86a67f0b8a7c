#include "gltf/PartPipeline.h"

#include <utility>

namespace morvane {

PartPipeline::PartPipeline(unsigned threads, std::size_t inFlight) : inFlight_(inFlight) {
  for (unsigned k = 0; k < threads; ++k) workers_.emplace_back([this] { Work(); });
}

PartPipeline::~PartPipeline() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  jobCame_.notify_all();
  turnPassed_.notify_all();
  workers_.clear();  // joins them
}

void PartPipeline::Submit(std::unique_ptr<PartJob> job) {
  if (workers_.empty()) {
    job->Make();
    job->Link();
    job->Write();
    job->Keep();
    return;
  }
  {
    std::unique_lock lock(mutex_);
    jobFinished_.wait(lock,
                      [&] { return submitted_ - finished_ < static_cast<int64_t>(inFlight_); });
    // The job `inFlight_` back has finished, whatever the timing: a failure
    // up to it shows here.
    RethrowFailureUpTo(submitted_ - static_cast<int64_t>(inFlight_));
    waiting_.push_back(std::move(job));
    ++submitted_;
  }
  jobCame_.notify_one();
}

void PartPipeline::Finish() {
  if (workers_.empty()) return;
  std::unique_lock lock(mutex_);
  jobFinished_.wait(lock, [&] { return finished_ == submitted_; });
  RethrowFailureUpTo(submitted_);
}

void PartPipeline::RethrowFailureUpTo(int64_t number) {
  if (error_ && failedJob_ <= number) std::rethrow_exception(error_);
}

void PartPipeline::Work() {
  for (;;) {
    std::unique_ptr<PartJob> job;
    int64_t number = 0;
    {
      std::unique_lock lock(mutex_);
      jobCame_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
      if (stopping_) return;
      job = std::move(waiting_.front());
      waiting_.pop_front();
      number = taken_++;
    }
    Run(number, *job);
  }
}

template <typename Step>
bool PartPipeline::Try(int64_t number, const Step& step) {
  try {
    step();
    return true;
  } catch (...) {
    std::lock_guard lock(mutex_);
    if (!error_ || number < failedJob_) {
      error_ = std::current_exception();
      failedJob_ = number;
    }
    return false;
  }
}

bool PartPipeline::FailedBefore(int64_t number) {
  std::lock_guard lock(mutex_);
  return error_ != nullptr && failedJob_ < number;
}

template <typename Step>
bool PartPipeline::InTurn(int64_t& turn, int64_t number, const Step& step) {
  {
    std::unique_lock lock(mutex_);
    turnPassed_.wait(lock, [&] { return stopping_ || turn == number; });
    if (stopping_) return false;
  }
  step();
  {
    std::lock_guard lock(mutex_);
    ++turn;
  }
  turnPassed_.notify_all();
  // The caller waits for room, or for the last job.
  if (&turn == &finished_) jobFinished_.notify_one();
  return true;
}

// Jobs are taken in order, so the job before this one at each turn is
// running or done: the turns always come.
void PartPipeline::Run(int64_t number, PartJob& job) {
  bool ok = Try(number, [&] { job.Make(); });
  if (!InTurn(linked_, number,
              [&] { ok = ok && !FailedBefore(number) && Try(number, [&] { job.Link(); }); })) {
    return;
  }
  ok = ok && Try(number, [&] { job.Write(); });
  InTurn(finished_, number, [&] {
    if (ok && !FailedBefore(number)) Try(number, [&] { job.Keep(); });
  });
}

}  // namespace morvane
