/*
 * Collects the outcome of a chain of checks on an effect's values. Each check returns the same
 * object, and a failed one goes through Fail, which logs and clears the flag that Ok reports. A
 * failure doesn't stop the chain, so one pass names every bad field.
 */
#include "game/effects/effect_values.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/log/debug.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {

// The object's name is copied, but `type` and `effect` are kept as views and must outlive the
// checks; string literals do.
EffectValues::EffectValues(const Component& owner, std::string_view type, std::string_view effect)
    : _object(owner.gameObject().name()), _type(type), _effect(effect) {}

EffectValues& EffectValues::Node(std::string_view field, const UiRef& node) {
  return node ? *this : Fail(field, "names no node");
}

EffectValues& EffectValues::Duration(std::string_view field, float seconds) {
  // Zero passes; NaN and infinity are refused by isfinite, which the sign test alone would not do
  // for infinity.
  if (std::isfinite(seconds) && seconds >= 0.0f) return *this;
  return Fail(field, fmt::format("is {0}, not a duration in seconds", seconds));
}

EffectValues& EffectValues::Finite(std::string_view field, float value) {
  return std::isfinite(value) ? *this : Fail(field, fmt::format("is {0}, not a number", value));
}

EffectValues& EffectValues::Positive(std::string_view field, float value) {
  if (std::isfinite(value) && value > 0.0f) return *this;
  return Fail(field, fmt::format("is {0}, not a positive number", value));
}

EffectValues& EffectValues::Fail(std::string_view field, std::string_view problem) {
  Debug::LogWarningF("{0}: {1} field {2} {3}; the {4} is skipped", _object, _type, field, problem, _effect);
  _ok = false;
  return *this;
}

}  // namespace burrow
