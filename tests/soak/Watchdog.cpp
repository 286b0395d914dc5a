/*
 * A thread waits on a condition variable and aborts the process unless the destructor sets done_
 * within the limit.
 */
#include "tests/soak/Watchdog.h"

#include <cstdio>
#include <cstdlib>

Watchdog::Watchdog(std::chrono::seconds limit, std::string what)
    : thread_([this, limit, what = std::move(what)] {
          std::unique_lock lock(mutex_);
          // The predicate is also checked before sleeping, so a destructor that takes the lock
          // first is not missed.
          if (cancelled_.wait_for(lock, limit, [this] { return done_; })) return;
          std::fprintf(stderr, "%s has not ended after %lld s: aborting\n", what.c_str(),
                       static_cast<long long>(limit.count()));
          std::fflush(stderr);
          std::abort();
      }) {}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    cancelled_.notify_one();
    thread_.join();
}
