/*
 * Keeps a launcher's numbers in step with the attribute cache. The constructor subscribes and
 * computes once; after that each notification runs Recalculate, which reads the stats through
 * Stat, bounds the hook count in Count and stores the results. Observers of the model are told at
 * the end of the pass, after the new values are all stored, so they do not see a half-updated set.
 * Hits take a separate path into the tally.
 */
#include "game/harpoons/harpoon_model.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.hpp"
#include "game/economy/attribute_helper.hpp"
#include "game/economy/i_attribute_cache_model.hpp"

namespace burrow {

HarpoonModel::HarpoonModel(HarpoonConfigEntry config, IAttributeCacheModel& attributes, HarpoonTally* tally)
    : _config(std::move(config)), _attributes(&attributes), _tally(tally) {
  Observe(static_cast<IObservable<IAttributeCacheModel>&>(attributes),
          Callback<void(const IAttributeCacheModel&)>::Bind<&HarpoonModel::OnAttributesChanged>(this));
  Recalculate();
}

HarpoonModel::~HarpoonModel() {
  // Ends the subscription while the fields that OnAttributesChanged writes still exist.
  Destroy();
}

void HarpoonModel::RecordHit(bool killed) {
  if (_tally == nullptr) return;
  ++_tally->hits;
  if (killed) ++_tally->kills;
}

void HarpoonModel::OnAttributesChanged(const IAttributeCacheModel&) {
  Recalculate();
}

float HarpoonModel::Stat(const std::string& statName, std::string_view column) {
  const float value = _attributes->CalculateStat(statName, 0.0f);
  if (std::isfinite(value)) return value;
  Debug::LogErrorF("HarpoonModel {0}: stat {1} of column {2} is {3}, using 0", _config.Id(), statName, column,
                   value);
  return 0.0f;
}

int32_t HarpoonModel::Count(float value) {
  const float truncated = std::trunc(value);
  const float held = std::clamp(truncated, 0.0f, static_cast<float>(MAX_CONCURRENT_COUNT));
  if (held != truncated && !_countReported) {
    _countReported = true;
    Debug::LogWarningF("HarpoonModel {0}: {1} hooks is outside 0..{2}, using {3}", _config.Id(), truncated,
                       MAX_CONCURRENT_COUNT, held);
  }
  return static_cast<int32_t>(held);
}

void HarpoonModel::Recalculate() {
  bool dirty = false;
  _concurrentCount = AttributeHelper::IsDirty(
      _concurrentCount, Count(Stat(_config.ConcurrentCountStat(), "ConcurrentCountStat")), dirty);
  _minRange = AttributeHelper::IsDirty(_minRange, Stat(_config.MinRangeStat(), "MinRangeStat"), dirty);
  _maxRange = AttributeHelper::IsDirty(_maxRange, Stat(_config.MaxRangeStat(), "MaxRangeStat"), dirty);
  _damage = AttributeHelper::IsDirty(_damage, Stat(_config.DamageStat(), "DamageStat"), dirty);
  _damageFrequency = AttributeHelper::IsDirty(
      _damageFrequency, std::max(0.0f, Stat(_config.DamageFrequencyStat(), "DamageFrequencyStat")), dirty);
  _pullVelocity =
      AttributeHelper::IsDirty(_pullVelocity, Stat(_config.PullVelocityStat(), "PullVelocityStat"), dirty);
  if (_minRange > _maxRange && !_rangesReported) {
    _rangesReported = true;
    Debug::LogWarningF(
        "HarpoonModel {0}: MinRange {1} is beyond MaxRange {2}, so no new target is ever hooked",
        _config.Id(), _minRange, _maxRange);
  }
  if (dirty) NotifySelf();
}

}  // namespace burrow
