#include "app/shell/quit_signals.hpp"

#include <time.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdint>

namespace burrow {
namespace {

volatile std::sig_atomic_t gSignal = 0;
std::atomic<int64_t> gFirstAtNs{0};
static_assert(std::atomic<int64_t>::is_always_lock_free, "the handler may only touch lock-free atomics");

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);  // async-signal-safe
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

extern "C" void OnQuitSignal(int signal) {
  if (gSignal == 0) {
    gFirstAtNs.store(MonotonicNs());
    gSignal = signal;
    return;
  }
  const int64_t sinceFirst = MonotonicNs() - gFirstAtNs.load();
  const bool echo = signal == gSignal && sinceFirst < QuitSignals::kRepeatWindowMs * 1'000'000;
  if (!echo) _exit(128 + signal);
}

}  // namespace

void QuitSignals::Install() {
  gSignal = 0;
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : kQuitSignals) sigaddset(&action.sa_mask, signal);  // one handler at a time
  // Restarted calls: a signal during a file write or a frame's sleep does not fail that call.
  action.sa_flags = SA_RESTART;
  for (const int signal : kQuitSignals) {
    // A signal ignored when the game started stays ignored: `nohup burrow` means "keep playing".
    struct sigaction previous = {};
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

bool QuitSignals::Requested() {
  return gSignal != 0;
}

int QuitSignals::Signal() {
  return gSignal;
}

const char* QuitSignals::SignalName() {
  switch (gSignal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "";
  }
}

}  // namespace burrow
