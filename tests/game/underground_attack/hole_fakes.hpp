#pragma once
// Stand-ins for what a hole model reads: a player-level lock opened by a settable player level and
// a stat cache whose "UndergroundLevel" is settable. Each notifies as the real ones do.

#include <cstdint>
#include <string_view>

#include "game/economy/i_attribute_cache_model.hpp"
#include "game/economy/i_player_level_lock_model.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow::test {

class FakeLevelLock final : public ObservableModel<IPlayerLevelLockModel>, public IPlayerLevelLockModel {
 public:
  explicit FakeLevelLock(int32_t required) : _required(required) {}
  IObservableValue<int32_t>& LevelRequired() override { return _required; }
  IObservableValue<bool>& IsUnlocked() override { return _unlocked; }
  void Setup(int32_t requiredLevel) override { _required.Setup(requiredLevel); }
  void ReachLevel(int32_t level) { _unlocked.Setup(level >= _required.Value()); }

 private:
  ObservableValue<int32_t> _required;
  ObservableValue<bool> _unlocked{false};
};

class FakeStats final : public ObservableModel<IAttributeCacheModel>, public IAttributeCacheModel {
 public:
  float CalculateStat(std::string_view statName, float baseValue) override {
    return statName == "UndergroundLevel" ? _undergroundLevel : baseValue;
  }
  void SetUndergroundLevel(float level) {
    _undergroundLevel = level;
    NotifySelf();
  }

 private:
  float _undergroundLevel = 0.0f;
};

}  // namespace burrow::test
