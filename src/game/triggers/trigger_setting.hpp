#pragma once
// How a zone times its action: the wait after the hero walks in, whether it repeats while he stays,
// and the pause between repeats. Levels and prefabs set one per zone.

#include <string_view>

namespace burrow {

struct TriggerSetting {
  // Seconds between runs of a continuous zone.
  float _triggerCooldown = 0.0f;
  // Seconds the hero stands inside before the first run.
  float _triggerDelaySeconds = 0.0f;
  // Runs again every cooldown while the hero stays; otherwise once per visit.
  bool _continuous = false;

  float Cooldown() const { return _triggerCooldown; }
  float TriggerDelay() const { return _triggerDelaySeconds; }
  bool Continuous() const { return _continuous; }

  // The setting with every negative or non-finite time taken as 0, each such value logged once
  // with `owner` (the zone's object name).
  TriggerSetting Sanitized(std::string_view owner) const;
};

}  // namespace burrow
