#pragma once
// For models that recompute their stats when the attribute cache notifies: each recomputed value
// goes through IsDirty, and the model notifies its own observers only if one of them changed.
//
//   bool dirty = false;
//   _damage = AttributeHelper::IsDirty(_damage, cache.CalculateStat(_config.DamageStat(), 0), dirty);
//   if (dirty) NotifySelf();

#include <cstdint>

namespace burrow {

class AttributeHelper {
 public:
  // `value` when the two are approximately equal (relative 1e-6, floored at 8 x the smallest
  // subnormal float); otherwise sets `isDirty` and returns `newValue`.
  static float IsDirty(float value, float newValue, bool& isDirty);
  // Sets `isDirty` when they differ; returns `newValue`.
  static int32_t IsDirty(int32_t value, int32_t newValue, bool& isDirty);
};

}  // namespace burrow
