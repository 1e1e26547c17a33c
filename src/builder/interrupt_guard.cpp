#include "builder/interrupt_guard.h"

#include <array>
#include <csignal>

namespace biblija::builder {
namespace {

constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t caughtSignal = 0;
std::array<struct sigaction, kSignals.size()> savedActions;

void mark(int signal) { caughtSignal = signal; }

}  // namespace

InterruptGuard::InterruptGuard() {
  caughtSignal = 0;
  struct sigaction action {};
  action.sa_handler = mark;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked write returns EINTR and the writer notices
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    ::sigaction(kSignals[i], nullptr, &savedActions[i]);
    // A signal the caller ignores (nohup) stays ignored.
    if (savedActions[i].sa_handler != SIG_IGN) ::sigaction(kSignals[i], &action, nullptr);
  }
}

InterruptGuard::~InterruptGuard() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &savedActions[i], nullptr);
  if (caughtSignal != 0) std::raise(caughtSignal);
}

bool InterruptGuard::interrupted() { return caughtSignal != 0; }

void InterruptGuard::throwIfInterrupted() {
  if (interrupted()) throw Interrupted();
}

}  // namespace biblija::builder
