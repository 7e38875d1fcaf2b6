#pragma once
// Takes the animation events of its object's Animator and writes down each one with the play-through
// it came in (the whole part of the state's normalised time), so a run can check that every event
// fires exactly once per loop.

#include <string>
#include <vector>

#include "engine/animation/animation_event.hpp"
#include "engine/scene/behaviour.hpp"

namespace burrow {

struct ClipEventRecord {
  std::string name;
  int loop = 0;                 // 0 for the first play-through
  float normalizedTime = 0.0f;  // the state's normalised time at the event
};

class ClipEventCounter final : public Behaviour, public AnimationEventReceiver {
 public:
  bool OnAnimationEvent(const AnimationEvent& event) override;

  const std::vector<ClipEventRecord>& records() const { return _records; }
  int Count(const std::string& name) const;

 private:
  std::vector<ClipEventRecord> _records;
};

}  // namespace burrow
