/*
 * Feeds quest progress into the mission models that the base class reports from.
 * AssembleMissionModels makes a model for each quest with a positive mission number and observes
 * the quest; FollowSources then pushes every such quest's present state through OnQuestChanged,
 * the same path later changes take. Without a quests system there are no missions.
 */
#include "game/missions/quest_pomrik_mission_system.hpp"

#include "game/analytics/shared_analytics_manager.hpp"
#include "game/quests/quests_system.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {

QuestPomrikMissionSystem::QuestPomrikMissionSystem()
    : QuestPomrikMissionSystem(SharedAnalyticsManager::Instance()) {}

QuestPomrikMissionSystem::QuestPomrikMissionSystem(SharedAnalyticsManager& manager)
    : PomrikMissionSystem(manager) {}

void QuestPomrikMissionSystem::Inject(Injector& in) {
  in(_saveSystem);
  in(_questsSystem);
}

void QuestPomrikMissionSystem::AssembleMissionModels(int32_t currentMissionId, int32_t currentMiniMissionId) {
  if (_questsSystem == nullptr) return;
  for (QuestModel* quest : _questsSystem->Quests()) {
    const int32_t missionId = quest->Config().PomrikMissionId();
    if (missionId <= 0) continue;
    // With the saved position at mission 4, mini-mission 3, mission 4 starts at 3 and the others
    // at 1.
    const int32_t start = missionId == currentMissionId ? currentMiniMissionId : 1;
    AddMissionModel(missionId, start, quest->Config().TargetAmount());
    _questBindings.Observe(
        static_cast<IObservable<IQuestModel>&>(*quest),
        Callback<void(const IQuestModel&)>::Bind<&QuestPomrikMissionSystem::OnQuestChanged>(this));
  }
}

void QuestPomrikMissionSystem::FollowSources() {
  if (_questsSystem == nullptr) return;
  for (QuestModel* quest : _questsSystem->Quests()) {
    if (quest->Config().PomrikMissionId() > 0) OnQuestChanged(*quest);
  }
}

void QuestPomrikMissionSystem::OnClean() {
  // Quest callbacks end first, so no quest change reaches a model while the base class destroys
  // it.
  _questBindings.DestroyAll();
  PomrikMissionSystem::OnClean();
}

void QuestPomrikMissionSystem::OnQuestChanged(const IQuestModel& model) {
  PomrikMissionModel* mission = GetMissionModel(model.Config().PomrikMissionId());
  if (mission == nullptr) return;
  // Observers receive the quest as const; its accessors only hand out the values to read.
  auto& quest = const_cast<IQuestModel&>(model);
  const bool completed = quest.IsCompleted().Value();
  mission->SetComplete(quest.IsCollected().Value());
  // SetMiniMission only moves forward, so this cannot undo the jump SetComplete made. For a target
  // of 5, a quest completed while its amount reads 4 gives 4 + 1 = 5 done, and the current
  // mini-mission becomes 6.
  mission->SetMiniMission(quest.CurrentAmount().Value() + (completed ? 1 : 0));
}

}  // namespace burrow
