// What the economy's configuration check costs on the shipped tables: once for `burrow check`, and
// at every level start, which runs the same check after loading its tables and logs its errors.

#include <benchmark/benchmark.h>

#include "engine/log/debug.hpp"
#include "game/config/config_check.hpp"
#include "game/economy/economy_config_checks.hpp"

namespace burrow {
namespace {

void BM_LevelStartConfigCheck(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  ConfigCheckRegistry registry;
  AddEconomyConfigChecks(registry);
  for (auto _ : state) benchmark::DoNotOptimize(LogConfigCheckErrors(registry));
  Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_LevelStartConfigCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
