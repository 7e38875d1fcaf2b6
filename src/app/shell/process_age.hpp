#pragma once
// How long ago the process started, for the start-up line ("Start-up: first frame N ms after
// process start"): program loading, reading the level and building its navigation all count.

namespace burrow {

class ProcessAge {
 public:
  // Milliseconds since the process started. The system's record of the start (/proc/self/stat,
  // in clock ticks: 10 ms on most systems) is used so that loading the program counts too; where it
  // cannot be read, the time since this program's static start-up is used instead.
  static double Milliseconds();
};

}  // namespace burrow
