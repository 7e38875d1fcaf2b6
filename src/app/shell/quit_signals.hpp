#pragma once
// SIGTERM, SIGINT and SIGHUP ask the game to quit the way a phone closes the app: the frame loop
// sees the request, the application quit runs (behaviours save, systems let go, pending records are
// written) and the run ends with status 0. A second signal means "now": the process ends at once
// with 128 + the signal's number, as a shell reports a process a signal ended.
//
// The same signal again within kRepeatWindowMs is the same request arriving twice, not a second
// one: `timeout` and service managers signal the program and then its whole process group, so one
// request often lands as two signals a moment apart.
//
// The handler only sets a flag (and on the second signal calls _exit), which is all a signal
// handler may safely do; the frame loops poll it between frames.

namespace burrow {

class QuitSignals {
 public:
  static constexpr int kRepeatWindowMs = 100;

  // Installs the handlers for the three signals and clears an earlier request. A signal that was
  // ignored when the program started (nohup) is left ignored. Idempotent.
  static void Install();
  // True once one of the signals arrived.
  static bool Requested();
  // The signal that asked (SIGTERM, ...), 0 for none.
  static int Signal();
  // The name of the signal that asked ("SIGTERM"), empty for none.
  static const char* SignalName();
};

}  // namespace burrow
