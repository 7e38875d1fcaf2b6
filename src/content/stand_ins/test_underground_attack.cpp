/*
 * Opens a pit over half of `_popBackAfter` (1 s of 2), then destroys its own object and calls the
 * callback. Without an engine there is no tween or timer, so it vanishes at once.
 */
#include "content/stand_ins/test_underground_attack.hpp"

#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace burrow {

void TestUndergroundAttack::StartGrowing(std::function<void()> onVanished) {
  _onVanished = std::move(onVanished);
  Engine* engine = Engine::Current();
  if (engine == nullptr) {
    Vanish();
    return;
  }
  transform().setLocalScale(glm::vec3(0.0f, 1.0f, 0.0f));
  DOScale(transform(), glm::vec3(1.0f), _popBackAfter * 0.5f);
  _vanish = Scheduler::Get(*engine).WaitForSeconds(_popBackAfter, [self = Ref<TestUndergroundAttack>(this)] {
    if (self) self->Vanish();
  });
}

void TestUndergroundAttack::Vanish() {
  // Taken into a local first, so it outlives this object and a second call finds no callback to
  // run.
  std::function<void()> onVanished = std::move(_onVanished);
  _onVanished = nullptr;
  gameObject().scene().Destroy(gameObject());
  if (onVanished) onVanished();
}

void TestUndergroundAttack::OnDestroy() {
  if (Engine* engine = Engine::Current()) Scheduler::Get(*engine).Cancel(_vanish);
}

}  // namespace burrow
