// Jobs done one at a time on a thread of their own, which takes no signal.

#include "console/BackgroundJob.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <thread>
#include <vector>

namespace tw {
namespace {

TEST(BackgroundJob, DoesEachJobInTurnAndTellsWhatTheLastReturned) {
  BackgroundJob worker;
  EXPECT_EQ(worker.Wait(), 0);  // nothing has run
  std::vector<int> done;
  std::atomic<int> running = 0;
  bool overlapped = false;
  for (int n = 1; n <= 50; ++n) {
    worker.Start([&, n] {
      overlapped = overlapped || running++ > 0;
      done.push_back(n);
      --running;
      return n;
    });
  }
  EXPECT_EQ(worker.Wait(), 50);
  EXPECT_FALSE(overlapped);
  std::vector<int> expected(50);
  for (int n = 1; n <= 50; ++n) expected[n - 1] = n;
  EXPECT_EQ(done, expected);
}

// A termination signal sent to the program while a job runs must reach the
// program's own thread, where a save holds it back: the job's thread has
// every signal blocked.
TEST(BackgroundJob, RunsOnAnotherThreadThatBlocksEverySignal) {
  BackgroundJob worker;
  for (int round = 0; round < 2; ++round) {  // a second thread after Stop too
    std::thread::id job_thread;
    sigset_t job_mask;
    sigemptyset(&job_mask);
    worker.Start([&] {
      job_thread = std::this_thread::get_id();
      pthread_sigmask(SIG_SETMASK, nullptr, &job_mask);
      return 7;
    });
    EXPECT_EQ(worker.Wait(), 7);
    EXPECT_NE(job_thread, std::this_thread::get_id());
    for (int signo : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGXFSZ})
      EXPECT_TRUE(sigismember(&job_mask, signo)) << signo;
    worker.Stop();
    EXPECT_EQ(worker.Wait(), 0);
  }
  // The starting thread's own mask is as it was.
  sigset_t own;
  pthread_sigmask(SIG_SETMASK, nullptr, &own);
  EXPECT_FALSE(sigismember(&own, SIGTERM));
}

}  // namespace
}  // namespace tw
