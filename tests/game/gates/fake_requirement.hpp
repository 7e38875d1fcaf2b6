/*
 * Lets a test flip the conditions a gate depends on without running items or experience. Each fake
 * keeps its state in observable fields that its constructor registers as children, so a change
 * made through Set or Setup also reaches observers of the whole model.
 */
#pragma once
// Conditions a test switches by hand: an item requirement and a player-level lock.

#include <cstdint>

#include "game/economy/i_player_level_lock_model.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/requirements/i_requirement_model.hpp"

namespace burrow::test {

class FakeRequirement final : public ObservableModel<IRequirementModel>, public IRequirementModel {
 public:
  explicit FakeRequirement(bool active = false) : _active(active) { RegisterChildObservable<bool>(_active); }
  // Destroy runs here because _active still exists in this body; members are gone before a base
  // destructor runs.
  ~FakeRequirement() override { Destroy(); }

  IObservableValue<bool>& IsActive() override { return _active; }
  void Set(bool active) { _active.Setup(active); }

 private:
  ObservableValue<bool> _active;
};

class FakeLevelLock final : public ObservableModel<IPlayerLevelLockModel>, public IPlayerLevelLockModel {
 public:
  explicit FakeLevelLock(bool unlocked = false) : _unlocked(unlocked) {
    RegisterChildObservable<int32_t>(_levelRequired);
    RegisterChildObservable<bool>(_unlocked);
  }
  ~FakeLevelLock() override { Destroy(); }

  IObservableValue<int32_t>& LevelRequired() override { return _levelRequired; }
  IObservableValue<bool>& IsUnlocked() override { return _unlocked; }
  // Changes the required level alone; _unlocked stays as the test left it, since nothing here
  // compares levels.
  void Setup(int32_t requiredLevel) override { _levelRequired.Setup(requiredLevel); }
  void Set(bool unlocked) { _unlocked.Setup(unlocked); }

 private:
  ObservableValue<int32_t> _levelRequired{1};
  ObservableValue<bool> _unlocked;
};

}  // namespace burrow::test
