#pragma once
// A pooled ground marker under a falling mortar shell: a decal the size of the impact area that
// pops up, stays for the flight while its inner disc fills towards the edge (full as the shell
// lands), then plays the impact burst, shrinks away and goes back to its pool.

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/effects/decal.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"

namespace burrow {

class MortarHitProjectionSpawner;

class MortarHitProjectionController final : public Behaviour {
 public:
  // Scene data, in declaration order.
  // Seconds to pop up at the start and to shrink away after the impact.
  float _scaleDuration = 0.2f;
  // Seconds from the impact until the marker is back in its pool; long enough for the burst.
  float _selfKillDelay = 0.8f;
  Ref<ParticleEffect> _groundImpactParticleSystem;
  // The impact area: its width and height are set to the impact's diameter.
  Ref<Decal> _decalProjector;
  // Optional: a disc that grows from nothing to the impact's diameter over the flight, so the
  // player reads how soon the shell lands.
  Ref<Decal> _fillProjector;

  // Shows the marker at `position` (world), turned by `rotation` (Euler degrees), covering
  // `aoeRadius` (world units, 0 or more) around it; the impact comes `duration` seconds later. The
  // spawner (not owned, it outlives the level's frames) takes it back under `poolAddress` after
  // _selfKillDelay more seconds. A marker still showing starts afresh.
  void Setup(MortarHitProjectionSpawner& spawner, std::string_view poolAddress, const glm::vec3& position,
             float aoeRadius, const glm::vec3& rotation, float duration);

  // The address the marker was last taken from.
  const std::string& PoolAddress() const { return _poolAddress; }
  bool IsShowing() const { return _sequence.IsActive(); }

 private:
  void SetFill(float fraction);
  void PlayImpact();
  void ReturnToPool();

  MortarHitProjectionSpawner* _mortarHitProjectionSpawner = nullptr;
  std::string _poolAddress;
  float _diameter = 0.0f;
  Sequence _sequence;
  Tween _fill;
};

}  // namespace burrow
