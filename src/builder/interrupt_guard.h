#pragma once
// Writers that leave temporary files or folders behind them while they work
// must get to clean up when the user interrupts them. While an
// InterruptGuard lives, SIGINT, SIGTERM and SIGHUP only mark the process as
// interrupted; the writer sees that at its next step (throwIfInterrupted,
// or a system call that returns EINTR), removes what it made, and the
// guard's end raises the signal again, so that the process still ends by it.
#include <stdexcept>

namespace biblija::builder {

class Interrupted : public std::runtime_error {
 public:
  Interrupted() : std::runtime_error("interrupted") {}
};

class InterruptGuard {
 public:
  InterruptGuard();
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

  static bool interrupted();
  static void throwIfInterrupted();
};

}  // namespace biblija::builder
