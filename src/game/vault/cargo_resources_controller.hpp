#pragma once
// Keeps the cargo counter over the player at the right height: low over the hero on foot, higher
// over the worm's head when he rides.

#include <glm/vec2.hpp>

#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/mvvm/i_observable.hpp"

namespace burrow {

class HeroesSystem;

class CargoResourcesController final : public BaseGameEntityController {
 public:
  static constexpr float MOVE_DURATION = 0.35f;

  // Scene values, in declaration order: the counter's billboard and its vertical offset (canvas
  // units) on foot (x) and mounted (y).
  Ref<BillboardController> _billboard;
  glm::vec2 _billboardOffset{120.0f, 220.0f};

  void Inject(Injector& in) override;

  // Moves the counter to the height of the mode (animated), as a mode change does.
  void OnMountedChanged(const bool& isMounted);
  const Tween& Running() const { return _tween; }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroyImplementation() override;
  void OnApplicationQuit() override;

 private:
  void Subscribe();
  void Unsubscribe();

  HeroesSystem* _heroesSystem = nullptr;
  IObservable<bool>* _mountedSignal = nullptr;
  Tween _tween;
};

}  // namespace burrow
