// burrow: plays the default level, or the level file --level names, in a 1280x720 window, or
// headless (by choice, or when no display can be opened) at a fixed step so a run with the same seed
// repeats. `burrow check` checks the configuration tables instead.

#include <iostream>

#include "app/shell/app_options.hpp"
#include "app/shell/app_runner.hpp"

int main(int argc, char** argv) {
  const burrow::AppOptionsParse parsed = burrow::AppOptionsParser::Parse(argc, argv, std::cout, std::cerr);
  if (!parsed.options) return parsed.exitCode;
  return burrow::AppRunner::Run(*parsed.options, std::cout);
}
