// One level-up report through the whole analytics layer (manager, the game's delegate reading the
// player's level, the publisher adaptor), into a silent SDK and into the shipped SDK that appends
// to analytics.jsonl. The third figure appends the same line to a file kept open and flushed per
// line, so the cost of the shipped SDK's file handling can be read against the write itself.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/debug.hpp"
#include "engine/publisher/json_lines_publisher_sdk.hpp"
#include "engine/publisher/publisher_sdk.hpp"
#include "game/analytics/game_analytics_delegate.hpp"
#include "game/analytics/pomrik_analytics_adaptor.hpp"
#include "game/analytics/shared_analytics_manager.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/frame/context.hpp"
#include "game/saves/i_storage.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {
namespace {

// Saves nothing: the progress records are not what is measured.
class NoStorage final : public IStorage {
 public:
  StorageResult SaveFile(std::string_view, std::string_view) override { return {}; }
  TextReadResult LoadFile(std::string_view) override { return TextReadResult::NotFound(); }
  StorageResult DeleteAll() override { return {}; }
};

std::filesystem::path BenchFolder() {
  return std::filesystem::temp_directory_path() / ("burrow_analytics_bench_" + std::to_string(::getpid()));
}

// A level with a progress system at level 2 and the manager set up as the analytics system does.
class AnalyticsLevel {
 public:
  AnalyticsLevel() {
    Debug::SetConsoleEnabled(false);
    _context.Add(std::make_unique<SaveSystem>(std::make_unique<NoStorage>(), false));
    _context.Add(std::make_unique<ResourcesSystem>(
        ConfigTable(std::vector<ResourceEntryConfig>{{"Scrap", true, 0, 1000, "Unload"}})));
    _context.Add(std::make_unique<ProgressSystem>(
        ProgressConfig(ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}, {"2", 10}}),
                       InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})))));
    _context.Initialize();
    _context.GetInstanceByType<ProgressSystem>()->Receive(10);
    std::vector<std::unique_ptr<IPomrikAnalyticsAdaptor>> adaptors;
    adaptors.push_back(std::make_unique<PomrikAnalyticsAdaptor>());
    manager.Initialize(std::move(adaptors), std::make_unique<GameAnalyticsDelegate>(_context, false));
  }
  ~AnalyticsLevel() {
    manager.Uninitialize();
    _context.Clean();
  }

  SharedAnalyticsManager manager;

 private:
  Context _context;
};

void BM_LevelUpToSilentSdk(benchmark::State& state) {
  auto previous = PublisherSdk::Install(nullptr);
  AnalyticsLevel level;
  for (auto _ : state) level.manager.LogLevelUp(2);
  PublisherSdk::Install(std::move(previous));
}
BENCHMARK(BM_LevelUpToSilentSdk);

void BM_LevelUpToAnalyticsJsonl(benchmark::State& state) {
  const std::filesystem::path folder = BenchFolder();
  auto previous = PublisherSdk::Install(std::make_unique<JsonLinesPublisherSdk>(folder));
  {
    AnalyticsLevel level;
    for (auto _ : state) level.manager.LogLevelUp(2);
  }
  PublisherSdk::Install(std::move(previous));
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_LevelUpToAnalyticsJsonl);

void BM_AppendLineToOpenFile(benchmark::State& state) {
  const std::filesystem::path folder = BenchFolder();
  std::filesystem::create_directories(folder);
  std::FILE* file = std::fopen((folder / "open.jsonl").c_str(), "ab");
  const std::string line =
      R"({"call":"LogEvent","name":"level_up","parameters":{"player_level":2,"level":2}})"
      "\n";
  for (auto _ : state) {
    std::fwrite(line.data(), 1, line.size(), file);
    std::fflush(file);
  }
  std::fclose(file);
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_AppendLineToOpenFile);

}  // namespace
}  // namespace burrow
