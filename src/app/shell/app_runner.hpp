#pragma once
// The `burrow` program: checks the command line's files, sets up the data folder, seed and
// publisher SDK, opens the desktop shell (or runs headless), plays the level frame by frame and
// quits the way a phone quits the app, so records are saved. Returns the process exit status.

#include <iosfwd>

#include "app/shell/app_options.hpp"

namespace burrow {

class AppRunner {
 public:
  static constexpr int kFailureExitCode = 1;

  // `out` gets the reports the player asked for (--fps, check results); log lines go to the log.
  static int Run(const AppOptions& options, std::ostream& out);
};

}  // namespace burrow
