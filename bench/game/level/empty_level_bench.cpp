// One frame of the level as it starts: the level controller's dispatch plus the engine services the
// default level adds, with no other scene objects.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/level/default_level.hpp"
#include "engine/log/debug.hpp"
#include "engine/storage/persistent_data.hpp"

namespace burrow {
namespace {

void BM_TickOfEmptyLevel(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  const auto folder = std::filesystem::temp_directory_path() / "burrow-bench-level";
  PersistentData::SetRoot(folder);
  {
    Engine engine("BenchLevel");
    BuildDefaultLevel(engine);
    engine.Tick(1.0f / 60.0f);
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TickOfEmptyLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
