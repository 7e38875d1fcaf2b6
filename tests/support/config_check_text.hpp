#pragma once
// A config check's report as the command line prints it, for failure messages and expectations.

#include <sstream>
#include <string>

#include "game/config/config_check.hpp"

namespace burrow::test {

inline std::string Printed(const ConfigCheckResult& result) {
  std::ostringstream out;
  PrintConfigCheck(result, out);
  return out.str();
}

}  // namespace burrow::test
