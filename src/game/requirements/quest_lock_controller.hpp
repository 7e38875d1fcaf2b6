#pragma once
// A scene object kept switched until a quest's reward is collected; optionally with the quest's
// name over it while shut. A quest the level does not have leaves the object as placed.

#include <string>

#include "game/requirements/base_lock_controller.hpp"

namespace burrow {

class IRequirementQuest;
class RequirementSystem;

class QuestLockController final : public BaseLockController {
 public:
  // Scene values.
  std::string _questId;
  bool _showQuestLockUi = false;
  std::string _questLockViewPrefab = "UI/QuestLock";

  void Inject(Injector& in) override;

 protected:
  bool SubscribeToUnlock() override;
  bool WantsLabel() const override { return _showQuestLockUi; }
  const std::string& LabelAddress() const override { return _questLockViewPrefab; }
  void SetupLabel(GameObject& view) override;
  void ReleaseLabel(GameObject& view) override;

 private:
  void OnQuestCollected(const bool& collected) { OnUnlocked(collected); }

  RequirementSystem* _requirementSystem = nullptr;
  IRequirementQuest* _quest = nullptr;
};

}  // namespace burrow
