#pragma once
// The level's missions: every quest with a mission number is that mission, its target amount the
// number of mini-missions. A mission's mini-missions are done as the quest counts, and the mission
// is done when the quest's reward is collected.

#include <cstdint>

#include "game/frame/injector.hpp"
#include "game/missions/pomrik_mission_system.hpp"
#include "game/mvvm/binding_list.hpp"

namespace burrow {

class IQuestModel;
class QuestsSystem;

class QuestPomrikMissionSystem final : public PomrikMissionSystem {
 public:
  QuestPomrikMissionSystem();
  // The same on a manager of its own (tests); the game uses the process's.
  explicit QuestPomrikMissionSystem(SharedAnalyticsManager& manager);

  void Inject(Injector& in) override;

 protected:
  burrow::SaveSystem* SaveSystem() const override { return _saveSystem; }
  void AssembleMissionModels(int32_t currentMissionId, int32_t currentMiniMissionId) override;
  void FollowSources() override;
  void OnClean() override;

 private:
  void OnQuestChanged(const IQuestModel& quest);

  burrow::SaveSystem* _saveSystem = nullptr;
  QuestsSystem* _questsSystem = nullptr;
  BindingList _questBindings;
};

}  // namespace burrow
