#include "console/BackgroundJob.h"

#include <pthread.h>
#include <signal.h>

#include <system_error>

namespace tw {

void BackgroundJob::Start(std::function<int()> job) {
  Wait();
  if (!thread_.joinable() && !StartThread()) {
    result_ = job();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    job_ = std::move(job);
    busy_ = true;
  }
  changed_.notify_all();
}

int BackgroundJob::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
  return result_;
}

void BackgroundJob::Stop() {
  if (!thread_.joinable()) return;
  Wait();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
  stopping_ = false;
  result_ = 0;
}

// The new thread inherits the signal mask in force when it is made: every
// signal is blocked for that moment.
bool BackgroundJob::StartThread() {
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  bool started = true;
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    started = false;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return started;
}

void BackgroundJob::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || job_; });
    if (!job_) return;  // stopping, with nothing left to do
    std::function<int()> job = std::move(job_);
    job_ = nullptr;
    lock.unlock();
    const int result = job();
    lock.lock();
    result_ = result;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace tw
