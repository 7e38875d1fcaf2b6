/*
 * Both overloads only ever raise the flag, so one flag can collect the result of several calls.
 */
#include "game/economy/attribute_helper.hpp"

#include "engine/math/mathf.hpp"

namespace burrow {

float AttributeHelper::IsDirty(float value, float newValue, bool& isDirty) {
  // Keeping the old value lets small drifts add up until they count as a change.
  if (Mathf::Approximately(value, newValue)) return value;
  isDirty = true;
  return newValue;
}

int32_t AttributeHelper::IsDirty(int32_t value, int32_t newValue, bool& isDirty) {
  if (value != newValue) isDirty = true;
  return newValue;
}

}  // namespace burrow
