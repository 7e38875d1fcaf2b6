#pragma once
// The banner of the quest-completed window: it rises 100 units into place while fading in, its icon
// punches once, and on dismissal it shrinks away and waits, invisible and 100 units low, for the next
// quest. Its base position is where the banner sat when the component was created.

#include <functional>

#include <glm/vec2.hpp>

#include "engine/scene/behaviour.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class QuestCompleteFxController final : public Behaviour {
 public:
  static constexpr float Y_POSITION_OFFSET = -100.0f;
  static constexpr float PRESENT_DURATION = 0.5f;
  static constexpr float ICON_PUNCH_DELAY = 0.1f;
  static constexpr float ICON_PUNCH = 1.3f;
  static constexpr float ICON_PUNCH_DURATION = 0.4f;
  static constexpr float DISMISS_DURATION = 0.35f;

  // Scene values: the banner's node (its CanvasGroup fades; it also moves and scales) and its icon.
  UiRef _fadingGroup;
  UiRef _icon;

  void Present();
  // The callback (may be empty) runs once the banner has shrunk away and is back in its starting state.
  void Dismiss(std::function<void()> callback = nullptr);

  glm::vec2 BasePosition() const { return _basePosition; }
  const Sequence& RunningSequence() const { return _sequence; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  // Reads the base position the first time the banner is there, then puts it in its starting state.
  bool Prepare();
  void ResetToStart();

  Sequence _sequence;
  glm::vec2 _basePosition{0.0f};
  bool _baseRead = false;
};

}  // namespace burrow
