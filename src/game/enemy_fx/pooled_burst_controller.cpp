#include "game/enemy_fx/pooled_burst_controller.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/enemy_fx/enemy_burst_spawner.hpp"

namespace burrow {

void PooledBurstController::Awake() {
  if (!_particles)
    _particles = Ref<ParticleEffect>(gameObject().GetComponentInChildren<ParticleEffect>(true));
}

void PooledBurstController::Play(EnemyBurstSpawner& spawner, const glm::vec3& position, const Color& color) {
  _spawner = &spawner;
  transform().setPosition(position);
  ParticleEffect* effect = _particles.Get();
  if (effect == nullptr) return;
  effect->settings().startColor = color;
  effect->Clear();
  effect->Play();
}

void PooledBurstController::Update() {
  if (_spawner == nullptr) return;
  // A burst just played is Playing until its last particle dies, so the frame it was asked for
  // never hands it back.
  if (const ParticleEffect* effect = _particles.Get(); effect != nullptr && !effect->isStopped()) return;
  EnemyBurstSpawner* spawner = _spawner;
  _spawner = nullptr;
  spawner->ReturnToPool(*this);
}

}  // namespace burrow
