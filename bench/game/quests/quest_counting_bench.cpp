// The quests' own share of a frame with 1 000 kills: the counting each announced kill runs
// (matching it against the started quests, counting, signalling, and with saves, the record
// written behind the frame), without the enemy system's pool work around it. "none counted": two
// started quests count other things; "counted": one more counts every kill towards a target it
// never reaches, without and with the quest's record being saved.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "engine/log/debug.hpp"
#include "game/frame/context.hpp"
#include "game/quests/quests_system.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "game/saves/write_behind_storage.hpp"

namespace burrow {
namespace {

constexpr int kKills = 1000;

enum class Counting { NoneCounted = 0, CountedUnsaved = 1, CountedSaved = 2 };

struct SaveFolder {
  SaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "burrow_quest_count_XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~SaveFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

void BM_QuestCountingOfThousandKills(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  const auto counting = static_cast<Counting>(state.range(0));
  SaveFolder saves;
  Context context;
  if (counting == Counting::CountedSaved) {
    context.Add(std::make_unique<SaveSystem>(
        std::make_unique<WriteBehindStorage>(std::make_unique<FileStorage>(saves.path)), false));
  }
  std::vector<QuestConfigEntry> rows;
  rows.emplace_back("q_crawlers", "r_crawler", "Elimination", 10);
  rows.emplace_back("q_scrap", "r_scrap", "ResourceCollection", 150);
  if (counting != Counting::NoneCounted) rows.emplace_back("q_horde", "r_scrapper", "Elimination", 1 << 30);
  std::vector<QuestRequirementConfigEntry> requirements{
      {"r_crawler", "crawler", "", ""}, {"r_scrap", "", "", "Scrap"}, {"r_scrapper", "scrapper", "", ""}};
  context.Add(std::make_unique<QuestsSystem>(
      QuestsConfig(ConfigTable(std::move(rows)), ConfigTable(std::move(requirements)))));
  context.Initialize();
  auto* quests = context.GetInstanceByType<QuestsSystem>();
  for (const QuestModel* quest : quests->Quests()) quests->StartQuest(quest->Id());
  const std::string killed = "scrapper";
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = ThreadAllocationCount();
    for (int i = 0; i < kKills; ++i) quests->CheckQuests(QuestType::Elimination, killed, 1);
    allocations += ThreadAllocationCount() - before;
  }
  state.counters["allocs/kill"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() * kKills);
  state.SetItemsProcessed(state.iterations() * kKills);
  context.Clean();
}
BENCHMARK(BM_QuestCountingOfThousandKills)
    ->ArgName("counting")
    ->Arg(static_cast<int>(Counting::NoneCounted))
    ->Arg(static_cast<int>(Counting::CountedUnsaved))
    ->Arg(static_cast<int>(Counting::CountedSaved))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
