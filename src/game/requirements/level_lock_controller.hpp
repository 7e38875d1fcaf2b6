#pragma once
// A scene object kept switched until the player reaches a level (a building that appears at level
// 2); optionally with a "Lv n" label over it while shut.

#include <cstdint>
#include <string>

#include "game/requirements/base_lock_controller.hpp"

namespace burrow {

class IPlayerLevelLockModel;
class ProgressSystem;

class LevelLockController final : public BaseLockController {
 public:
  // Scene values.
  int32_t _levelToUnlock = 1;
  bool _showLevelLockUi = false;
  std::string _levelLockViewPrefab = "UI/LevelLock";

  void Inject(Injector& in) override;

 protected:
  bool SubscribeToUnlock() override;
  bool WantsLabel() const override { return _showLevelLockUi; }
  const std::string& LabelAddress() const override { return _levelLockViewPrefab; }
  void SetupLabel(GameObject& view) override;
  void ReleaseLabel(GameObject& view) override;

 private:
  void OnProgressModelUpdated(const bool& unlocked) { OnUnlocked(unlocked); }

  ProgressSystem* _progressSystem = nullptr;
  IPlayerLevelLockModel* _lockModel = nullptr;
};

}  // namespace burrow
