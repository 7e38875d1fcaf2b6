/*
 * Spawns a prefab at a point, starts its particles and schedules its removal after a fixed
 * lifetime.
 */
#include "game/underground_attack/one_shot_effect.hpp"

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scheduler/scheduler.hpp"

namespace burrow {

void PlayOneShotEffect(std::string_view address, const glm::vec3& position) {
  Engine* engine = Engine::Current();
  if (address.empty() || engine == nullptr) return;
  GameObject* effect = Assets::Get(*engine).Instantiate(address);
  if (effect == nullptr) return;
  effect->transform().setPosition(position);
  // Overrides whatever rotation the prefab was saved with.
  effect->transform().setRotation(Quaternion::Identity);
  if (auto* particles = effect->GetComponentInChildren<ParticleEffect>()) particles->Play(true);
  // The timer holds a reference, not a raw pointer, because the object may be destroyed before the
  // three seconds are up. It is set even when the prefab has no particles, so nothing is left
  // behind.
  Scheduler::Get(*engine).WaitForSeconds(ONE_SHOT_EFFECT_LIFETIME, [kept = Ref<GameObject>(effect)] {
    if (GameObject* done = kept.Get()) done->scene().Destroy(*done);
  });
}

}  // namespace burrow
