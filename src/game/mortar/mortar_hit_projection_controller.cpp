/*
 * Runs one showing of a ground marker on two tweens started together by Setup. The sequence pops
 * the marker up, plays the burst and the shrink at the impact, and finally hands the marker to the
 * spawner; the separate fill tween widens the inner disc until the impact. Both use _diameter, or
 * the scale around it, so Setup sets the sizes before it starts them.
 */
#include "game/mortar/mortar_hit_projection_controller.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/quaternion.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/mortar/mortar_hit_projection_spawner.hpp"

namespace burrow {
namespace {

// A duration from scene data or a caller that cannot be played counts as none.
float Seconds(float value) {
  // Negative, infinite and NaN values all become 0, so -0.5 plays as no time at all.
  return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
}

}  // namespace

void MortarHitProjectionController::Setup(MortarHitProjectionSpawner& spawner, std::string_view poolAddress,
                                          const glm::vec3& position, float aoeRadius,
                                          const glm::vec3& rotation, float duration) {
  _mortarHitProjectionSpawner = &spawner;
  _poolAddress.assign(poolAddress);
  // An earlier showing must end here, or its pending callback would return the marker to the pool
  // in the middle of the new one. The fill is not part of the sequence and needs its own kill.
  std::exchange(_sequence, Sequence()).Kill();
  std::exchange(_fill, Tween()).Kill();

  Transform& marker = transform();
  marker.setPosition(position);
  marker.setRotation(Quaternion::Euler(rotation));
  _diameter = 2.0f * (std::isfinite(aoeRadius) ? std::max(aoeRadius, 0.0f) : 0.0f);
  if (Decal* decal = _decalProjector.Get()) {
    decal->setSize({_diameter, _diameter, decal->size().z});
    decal->setFadeFactor(1.0f);
  }
  SetFill(0.0f);
  // Depth is already at full scale, so the pop-up changes only width and height.
  marker.setLocalScale({0.0f, 0.0f, 1.0f});

  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) return;
  const float impact = Seconds(duration);
  const float scaleDuration = Seconds(_scaleDuration);
  // Times count from the start of the sequence. With an impact at 1.5 s, a scale time of 0.2 s and
  // a kill delay of 0.8 s, the marker is full size at 0.2, bursts and starts to shrink at 1.5, is
  // gone at 1.7 and returns at 2.3.
  _sequence = tweens->CreateSequence()
                  .Append(DOScale(marker, glm::vec3(1.0f), scaleDuration))
                  .InsertCallback(impact, [this] { PlayImpact(); })
                  .Insert(impact, DOScale(marker, glm::vec3(0.0f), scaleDuration))
                  .InsertCallback(impact + Seconds(_selfKillDelay), [this] { ReturnToPool(); })
                  .SetTarget(gameObject());
  if (_fillProjector) {
    _fill = tweens->Virtual(0.0f, 1.0f, impact, [this](float fraction) { SetFill(fraction); })
                .SetEase(Ease::Linear)
                .SetTarget(gameObject());
  }
}

void MortarHitProjectionController::SetFill(float fraction) {
  Decal* fill = _fillProjector.Get();
  if (fill == nullptr) return;
  // Linear in time: halfway through the flight a 5 unit diameter shows a 2.5 unit disc.
  const float size = _diameter * fraction;
  fill->setSize({size, size, fill->size().z});
}

void MortarHitProjectionController::PlayImpact() {
  if (ParticleEffect* burst = _groundImpactParticleSystem.Get()) burst->Play();
}

void MortarHitProjectionController::ReturnToPool() {
  if (_mortarHitProjectionSpawner != nullptr) _mortarHitProjectionSpawner->ReturnToPool(*this);
}

}  // namespace burrow
