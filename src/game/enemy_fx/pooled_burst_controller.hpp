#pragma once
// One pooled particle burst (a hit spark, a death puff): played at a point in a colour, and handed
// back to the spawner it came from once its particles have run out, so a crowd dying at once
// reuses the same few bursts instead of making new ones.

#include <glm/vec3.hpp>

#include "engine/effects/particle_effect.hpp"
#include "engine/render/color.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace burrow {

class EnemyBurstSpawner;

class PooledBurstController final : public Behaviour {
 public:
  // Scene data: the effect played (its own and its children's); found below this object when unset.
  Ref<ParticleEffect> _particles;

  // Plays afresh at `position` (world) with particles of `color`; `spawner` (a level system that
  // outlives every burst) takes it back when the last particle is gone.
  void Play(EnemyBurstSpawner& spawner, const glm::vec3& position, const Color& color);
  bool IsPlaying() const { return _spawner != nullptr; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  EnemyBurstSpawner* _spawner = nullptr;
};

}  // namespace burrow
