// One counted kill of a started quest whose target is far away: with the quest numbered as a
// mission, each kill also completes a mini-mission, begins the next, and saves the position; without
// a number the same kill is the quests' work alone. The difference is what missions cost a kill.
// Silent SDK, saves into a storage that keeps nothing.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/log/debug.hpp"
#include "engine/publisher/publisher_sdk.hpp"
#include "game/analytics/analytics_system.hpp"
#include "game/analytics/shared_analytics_manager.hpp"
#include "game/frame/context.hpp"
#include "game/missions/quest_pomrik_mission_system.hpp"
#include "game/quests/quests_system.hpp"
#include "game/saves/i_storage.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {
namespace {

class NoStorage final : public IStorage {
 public:
  StorageResult SaveFile(std::string_view, std::string_view) override { return {}; }
  TextReadResult LoadFile(std::string_view) override { return TextReadResult::NotFound(); }
  StorageResult DeleteAll() override { return {}; }
};

constexpr int32_t FAR_TARGET = 1 << 30;

QuestsConfig OneQuest(int32_t missionId) {
  std::vector<QuestConfigEntry> quests{{"q_hunt", "req_hunt", "Elimination", FAR_TARGET}};
  quests[0].SetPomrikMissionId(missionId);
  return QuestsConfig(
      ConfigTable(std::move(quests)),
      ConfigTable(std::vector<QuestRequirementConfigEntry>{{"req_hunt", "scrapper", "", ""}}));
}

class HuntLevel {
 public:
  explicit HuntLevel(int32_t missionId) {
    Debug::SetConsoleEnabled(false);
    _context.Add(std::make_unique<SaveSystem>(std::make_unique<NoStorage>(), false));
    _context.Add(std::make_unique<AnalyticsSystem>(false, _manager));
    _context.Add(std::make_unique<QuestsSystem>(OneQuest(missionId)));
    _context.Add(std::make_unique<QuestPomrikMissionSystem>(_manager));
    _context.Initialize();
    quests = _context.GetInstanceByType<QuestsSystem>();
    quests->StartQuest("q_hunt");
  }
  ~HuntLevel() { _context.Clean(); }

  QuestsSystem* quests = nullptr;

 private:
  SharedAnalyticsManager _manager;
  Context _context;
};

void Hunt(benchmark::State& state, int32_t missionId) {
  auto previous = PublisherSdk::Install(nullptr);
  {
    HuntLevel level(missionId);
    for (auto _ : state) level.quests->CheckQuests(QuestType::Elimination, "scrapper", 1);
  }
  PublisherSdk::Install(std::move(previous));
}

void BM_KillCountedAsAMiniMission(benchmark::State& state) {
  Hunt(state, 1);
}
BENCHMARK(BM_KillCountedAsAMiniMission);

void BM_KillCountedWithoutMission(benchmark::State& state) {
  Hunt(state, 0);
}
BENCHMARK(BM_KillCountedWithoutMission);

}  // namespace
}  // namespace burrow
