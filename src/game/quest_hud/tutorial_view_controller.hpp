#pragma once
// The first-run hint on screen: it fades in after a short wait while its pointer pops up, and goes
// (fading out, the pointer shrinking) once the hero stands the dismiss distance away from where he
// was first seen. The hero may appear after the hint does: his position is taken the first frame
// he exists.

#include <optional>

#include <glm/vec3.hpp>

#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/entities/base_game_entity_controller.hpp"

namespace burrow {

class HeroesSystem;
class TutorialController;

class TutorialViewController final : public BaseGameEntityController {
 public:
  static constexpr float FADE_IN_SECONDS = 1.5f;
  static constexpr float POINTER_IN_SECONDS = 0.5f;
  static constexpr float POINTER_IN_LAG_SECONDS = 0.65f;
  static constexpr float FADE_OUT_SECONDS = 0.6f;
  static constexpr float POINTER_OUT_SECONDS = 0.3f;
  static constexpr float POINTER_OUT_DELAY_SECONDS = 0.3f;

  // Scene values: the node holding the hint's canvas group, the pointer's node, the wait before it
  // shows (seconds) and how far the hero must walk (world units).
  UiRef _canvasGroup;
  UiRef _pointer;
  float _initialWait = 1.0f;
  float _dismissDistance = 1.5f;

  void Inject(Injector& in) override;

  // Starts transparent and fades in; `controller` (which made the hint) is told when it goes.
  void Setup(TutorialController& controller);
  bool Dismissed() const { return _dismissed; }
  // Where the hero was first seen, once he was.
  std::optional<glm::vec3> StartPosition() const { return _startPosition; }

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void TakeHero();
  void Dismiss();
  void SetAlpha(float alpha);
  void SetPointerScale(float scale);

  HeroesSystem* _heroesSystem = nullptr;
  Ref<TutorialController> _controller;
  Ref<Transform> _hero;
  std::optional<glm::vec3> _startPosition;
  bool _dismissed = false;
  Sequence _sequence;
};

}  // namespace burrow
