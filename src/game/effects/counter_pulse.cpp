#include "game/effects/counter_pulse.hpp"

#include <algorithm>
#include <vector>

#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {
namespace {

struct RunningPulse {
  UiRef counter;
  Sequence pulse;
};

// The few counters that pulsed lately; a handle outlives its tween safely, so entries only need
// dropping once their pulse or their counter is gone.
std::vector<RunningPulse>& Pulses() {
  static std::vector<RunningPulse> pulses;
  return pulses;
}

void DropFinished() {
  std::erase_if(Pulses(),
                [](const RunningPulse& entry) { return !entry.counter || !entry.pulse.IsActive(); });
}

}  // namespace

Sequence CounterPulse::Running(const UiNode& counter) {
  for (const RunningPulse& entry : Pulses()) {
    if (entry.counter == counter.Ref() && entry.pulse.IsActive()) return entry.pulse;
  }
  return {};
}

Sequence CounterPulse::Play(UiNode& counter) {
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) return {};
  Running(counter).Kill();
  DropFinished();
  Sequence pulse = tweens->CreateSequence().SetGuard(GuardOf(counter));
  pulse.Append(DOScale(counter, GROW_SCALE, GROW_DURATION).SetEase(Ease::InCubic))
      .Append(DOScale(counter, 1.0f, SETTLE_DURATION).SetEase(Ease::OutSine));
  Pulses().push_back(RunningPulse{counter.Ref(), pulse});
  return pulse;
}

}  // namespace burrow
