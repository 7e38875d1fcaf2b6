/*
 * Cleans the two times in a copy, leaving the original setting and the continuous flag as they
 * were.
 */
#include "game/triggers/trigger_setting.hpp"

#include <cmath>

#include "engine/log/debug.hpp"

namespace burrow {
namespace {

float SafeSeconds(float seconds, std::string_view owner, std::string_view field) {
  // Infinity would pass the sign test alone and give a wait that never ends, hence the finite
  // check.
  if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
  Debug::LogWarningF("Trigger on '{0}': {1} {2} is not a time of 0 or more, taking 0", owner, field, seconds);
  return 0.0f;
}

}  // namespace

TriggerSetting TriggerSetting::Sanitized(std::string_view owner) const {
  TriggerSetting safe = *this;
  safe._triggerCooldown = SafeSeconds(_triggerCooldown, owner, "_triggerCooldown");
  safe._triggerDelaySeconds = SafeSeconds(_triggerDelaySeconds, owner, "_triggerDelaySeconds");
  return safe;
}

}  // namespace burrow
