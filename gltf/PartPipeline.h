#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace morvane {

// The work on one superblock of the glTF output, in four steps: Make and
// Write may run beside other jobs' steps, Link and Keep run in job order,
// one job at a time, so that what they add to the track comes in
// superblock order whatever the threads' timing.
class PartJob {
 public:
  virtual ~PartJob() = default;
  virtual void Make() = 0;
  virtual void Link() = 0;
  virtual void Write() = 0;
  virtual void Keep() = 0;
};

// Runs the jobs handed to it, numbered in the order they come, on worker
// threads while the caller goes on, at most `inFlight` unfinished at once,
// so that memory stays bounded whatever the track's length; with no thread,
// each job's steps run at once on the calling thread. Jobs finish in order
// (Keep is their last step). A job that fails skips its later steps, and no
// later job links or keeps; its error goes to the caller, the first job's
// that failed, from Submit once that job is `inFlight` jobs back (so at the
// same point of the track however fast the threads are) or from Finish.
class PartPipeline {
 public:
  PartPipeline(unsigned threads, std::size_t inFlight);
  // Drops the jobs not begun, lets the running ones end their step and
  // joins the threads.
  ~PartPipeline();
  PartPipeline(const PartPipeline&) = delete;
  PartPipeline& operator=(const PartPipeline&) = delete;

  // Waits for room, then hands over the job.
  void Submit(std::unique_ptr<PartJob> job);

  // Waits until every job has finished.
  void Finish();

 private:
  void Work();
  void Run(int64_t number, PartJob& job);
  // Runs `step` once every job before `number` has passed `turn`, then
  // lets the next job pass; false when the pipeline is stopping.
  template <typename Step>
  bool InTurn(int64_t& turn, int64_t number, const Step& step);
  // Runs `step`, keeping its error as the job's; false when it failed.
  template <typename Step>
  bool Try(int64_t number, const Step& step);
  // An earlier job than `number` failed.
  bool FailedBefore(int64_t number);
  void RethrowFailureUpTo(int64_t number);

  std::size_t inFlight_;
  std::mutex mutex_;
  // Each for the threads that wait for it alone, so that a change wakes
  // only those it concerns: a job to take, a turn passed, a job finished.
  std::condition_variable jobCame_;
  std::condition_variable turnPassed_;
  std::condition_variable jobFinished_;
  std::deque<std::unique_ptr<PartJob>> waiting_;
  int64_t submitted_ = 0;
  int64_t taken_ = 0;
  int64_t linked_ = 0;    // the jobs that have passed Link
  int64_t finished_ = 0;  // the jobs that have passed Keep
  bool stopping_ = false;
  std::exception_ptr error_;
  int64_t failedJob_ = -1;
  std::vector<std::jthread> workers_;
};

}  // namespace morvane
