/*
 * Shows hits and death on one enemy: a flash on its own materials and bursts from spawners found
 * in the context. Awake collects the renderers, Setup finds the spawners and clears what the last
 * use left, and every change of the flash goes through SetFlash. At most one flash tween runs,
 * since each new hit kills the one before.
 */
#include "game/enemies/enemy_fx_controller.hpp"

#include <algorithm>

#include "engine/scene/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "game/enemies/i_enemy_model.hpp"
#include "game/enemy_fx/enemy_damage_fx_spawner.hpp"
#include "game/enemy_fx/enemy_death_fx_spawner.hpp"
#include "game/frame/context.hpp"

namespace burrow {

void EnemyFxController::Awake() {
  std::vector<MeshRenderer*> found;
  gameObject().GetComponentsInChildren<MeshRenderer>(found, true);
  _renderers.clear();
  for (MeshRenderer* renderer : found) {
    // Own copies, so one enemy's flash does not light up every enemy sharing the prefab's material.
    renderer->material().SetColor(OVERLAY_COLOR, _flashColor);
    _renderers.emplace_back(renderer);
  }
  SetFlash(0.0f);
}

void EnemyFxController::Setup(const IEnemyModel& model, Context* context) {
  // Either spawner may be missing: damage then shows no burst, and death falls back to the enemy's
  // own puff.
  _damageBursts = context != nullptr ? context->FindInstanceByType<EnemyDamageFxSpawner>() : nullptr;
  _deathBursts = context != nullptr ? context->FindInstanceByType<EnemyDeathFxSpawner>() : nullptr;
  // Killed before the zero below, or a running tween would write its value over it.
  _flash.Kill();
  SetFlash(0.0f);
  if (ParticleEffect* puff = _deathParticles.Get()) puff->Clear();
  GameObject* badge = _carriedItemBadge.Get();
  if (badge == nullptr) return;
  const auto& items = model.ItemsDrop();
  // The badge promises the item, so only a certain drop counts: probability 1 shows it, 0.5 does
  // not.
  const bool carries =
      !_carriedItemId.empty() && std::any_of(items.begin(), items.end(), [&](const auto& row) {
        return row.ItemId() == _carriedItemId && row.LootProbability() >= 1.0f;
      });
  badge->SetActive(carries);
}

void EnemyFxController::PlayDamage() {
  if (_damageBursts != nullptr) _damageBursts->PlayFx(BurstPosition(), BurstColor());
  _flash.Kill();
  Tweens* tweens = Tweens::Current();
  if (_flashDuration <= 0.0f || tweens == nullptr) {
    // The old tween was just killed, so its last value would stay on the materials without this.
    SetFlash(0.0f);
    return;
  }
  for (const Ref<MeshRenderer>& renderer : _renderers) {
    if (MeshRenderer* live = renderer.Get()) live->material().SetColor(OVERLAY_COLOR, _flashColor);
  }
  // Full at once: the hit frame itself must read as a hit.
  SetFlash(1.0f);
  // OutQuad fades fast at first: halfway through the duration the intensity is already down to
  // 0.25.
  _flash = tweens->Virtual(1.0f, 0.0f, _flashDuration, [this](float value) { SetFlash(value); })
               .SetEase(Ease::OutQuad)
               .SetTarget(gameObject());
}

void EnemyFxController::PlayDeath() {
  // The shared spawner wins over the own puff, so one death never shows both.
  if (_deathBursts != nullptr) {
    _deathBursts->PlayFx(BurstPosition(), BurstColor());
    return;
  }
  if (ParticleEffect* puff = _deathParticles.Get()) puff->Play();
}

Color EnemyFxController::BurstColor() const {
  if (const ParticleEffect* puff = _deathParticles.Get()) return puff->settings().startColor;
  return _flashColor;
}

glm::vec3 EnemyFxController::BurstPosition() const {
  if (const ParticleEffect* puff = _deathParticles.Get()) return puff->transform().position();
  return transform().position();
}

void EnemyFxController::SetFlash(float intensity) {
  _flashIntensity = intensity;
  for (const Ref<MeshRenderer>& renderer : _renderers) {
    if (MeshRenderer* live = renderer.Get()) live->material().SetFloat(OVERLAY_INTENSITY, intensity);
  }
}

void EnemyFxController::OnDisable() {
  // A pooled enemy comes back clean.
  _flash.Kill();
  SetFlash(0.0f);
}

}  // namespace burrow
