/*
 * Logs each animation event with the animator's normalised time at that moment, and counts the log
 * by event name.
 */
#include "content/engine_test/clip_event_counter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {

bool ClipEventCounter::OnAnimationEvent(const AnimationEvent& event) {
  const auto* animator = GetComponent<Animator>();
  // A time of 2.25 is logged as loop 2; without an Animator the event is still logged, at loop 0
  // and time 0.
  const float time = animator != nullptr ? animator->GetCurrentAnimatorStateInfo().normalizedTime : 0.0f;
  _records.push_back({event.functionName, static_cast<int>(std::floor(time)), time});
  return true;
}

int ClipEventCounter::Count(const std::string& name) const {
  return static_cast<int>(std::count_if(_records.begin(), _records.end(),
                                        [&](const ClipEventRecord& record) { return record.name == name; }));
}

}  // namespace burrow
