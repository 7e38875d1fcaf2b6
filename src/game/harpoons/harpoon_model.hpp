#pragma once
// The numbers of one launcher, recomputed from its row's stats whenever the attribute cache
// notifies (upgrades bought, the level loaded). Bad numbers from a formula are made safe here, so
// hooks never see them: not finite reads 0; the hook count is truncated and held to
// 0..MAX_CONCURRENT_COUNT; a negative frequency is 0. A count out of bounds and a nearest range
// beyond the farthest (nothing new is ever hooked) are logged once per model.

#include <cstdint>
#include <string_view>

#include "game/harpoons/harpoon_config_entry.hpp"
#include "game/harpoons/harpoon_tally.hpp"
#include "game/harpoons/i_harpoon_model.hpp"
#include "game/mvvm/observable_model.hpp"

namespace burrow {

class IAttributeCacheModel;

class HarpoonModel final : public ObservableModel<IHarpoonModel>, public IHarpoonModel {
 public:
  // A launcher with more hooks than this would be a table error, not a design: the pull and the
  // hits of each hook cost a frame's time.
  static constexpr int32_t MAX_CONCURRENT_COUNT = 16;

  // Follows `attributes` from now on and computes at once. `attributes` must outlive the model's
  // subscription (Destroy() undoes it); `tally` (may be null) must outlive every hit recorded.
  HarpoonModel(HarpoonConfigEntry config, IAttributeCacheModel& attributes, HarpoonTally* tally);
  ~HarpoonModel() override;

  const HarpoonConfigEntry& Config() const { return _config; }

  int32_t ConcurrentCount() const override { return _concurrentCount; }
  float MinRange() const override { return _minRange; }
  float MaxRange() const override { return _maxRange; }
  float Damage() const override { return _damage; }
  float DamageFrequency() const override { return _damageFrequency; }
  float PullVelocity() const override { return _pullVelocity; }
  bool IsUndergroundAttack() const override { return _config.IsUndergroundAttack(); }
  void RecordHit(bool killed) override;

 private:
  void OnAttributesChanged(const IAttributeCacheModel& attributes);
  void Recalculate();
  float Stat(const std::string& statName, std::string_view column);
  int32_t Count(float value);

  HarpoonConfigEntry _config;
  IAttributeCacheModel* _attributes = nullptr;
  HarpoonTally* _tally = nullptr;
  int32_t _concurrentCount = 0;
  float _minRange = 0.0f;
  float _maxRange = 0.0f;
  float _damage = 0.0f;
  float _damageFrequency = 0.0f;
  float _pullVelocity = 0.0f;
  bool _countReported = false;
  bool _rangesReported = false;
};

}  // namespace burrow
