#pragma once
// One job at a time on a thread of its own, so that the program goes on
// with its next piece of work while the last is done: the file printer
// makes a report's next block of pages while the kernel takes the one
// before. The thread starts with the first job and ends with Stop; it
// takes no signal, so that every signal reaches the program's own thread
// (where a save holds them back until it is complete).

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tw {

class BackgroundJob {
 public:
  BackgroundJob() = default;
  ~BackgroundJob() { Stop(); }
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;

  // Waits for the job before, then starts `job`. Should no thread be had,
  // the job is done here and now.
  void Start(std::function<int()> job);
  // Waits for the job under way; what the last job returned (0 when none
  // has run since the thread started).
  int Wait();
  // Waits for the job under way and ends the thread.
  void Stop();

 private:
  bool StartThread();
  void Run();

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<int()> job_;  // the job to do, empty once taken
  bool busy_ = false;         // a job is given and not yet done
  bool stopping_ = false;
  int result_ = 0;
};

}  // namespace tw
