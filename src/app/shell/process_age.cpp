#include "app/shell/process_age.hpp"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace burrow {
namespace {

// Taken while the program's globals are made, before main: the fallback start.
const std::chrono::steady_clock::time_point gStaticStart = std::chrono::steady_clock::now();

// The process's start in seconds since boot, as the kernel recorded it.
std::optional<double> KernelStartSeconds() {
  std::ifstream in("/proc/self/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // The command name (field 2) is in parentheses and may hold spaces: count fields after it.
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(close + 1));
  std::string field;
  // Fields 3..21 come first; field 22 is the start time.
  for (int i = 3; i <= 21; ++i) {
    if (!(fields >> field)) return std::nullopt;
  }
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return std::nullopt;
  const long perSecond = sysconf(_SC_CLK_TCK);
  if (perSecond <= 0) return std::nullopt;
  return static_cast<double>(ticks) / static_cast<double>(perSecond);
}

std::optional<double> SecondsSinceBoot() {
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double ProcessAge::Milliseconds() {
  const double sinceStatic =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gStaticStart).count();
  const std::optional<double> start = KernelStartSeconds();
  const std::optional<double> now = SecondsSinceBoot();
  if (!start || !now || *now < *start) return sinceStatic;
  // The kernel's record is whole ticks: never report less than what this program saw itself.
  const double sinceKernel = (*now - *start) * 1000.0;
  return sinceKernel > sinceStatic ? sinceKernel : sinceStatic;
}

}  // namespace burrow
