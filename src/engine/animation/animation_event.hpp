#pragma once
// A moment of a clip that calls back into game code: the blow of an attack, the release of a throw,
// a foot touching the ground. The animator fires each event once per play-through of its state, at
// its normalised time, and hands it to the behaviours of the animator's own object that implement
// AnimationEventReceiver and to the listeners registered with Animator::AddEventListener.

#include <string>
#include <string_view>

namespace burrow {

struct AnimationEvent {
  // Position in the clip, 0 (start) .. 1 (end).
  float time = 0.0f;
  // What the event calls: receivers and listeners match on this name ("AttackClipEvent").
  std::string functionName;
};

// Implemented by behaviours that take animation events by name, as a script with a method of that
// name would. Receivers on the animator's object get every event, enabled or not (like the
// message-by-name delivery engines use), and say whether they handled it; an event nobody handles is
// reported once.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // Returns true when this receiver has a handler for event.functionName.
  virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace burrow
