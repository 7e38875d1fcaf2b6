#include "app/shell/quit_signals.hpp"

#include <unistd.h>

#include <csignal>

namespace burrow {
namespace {

volatile std::sig_atomic_t gSignal = 0;

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void OnQuitSignal(int signal) {
  if (gSignal != 0) _exit(128 + signal);
  gSignal = signal;
}

}  // namespace

void QuitSignals::Install() {
  gSignal = 0;
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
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
