#include "game/enemies/enemy_fx_controller.hpp"

#include <algorithm>

#include "engine/tween/tweens.hpp"
#include "game/enemies/i_enemy_model.hpp"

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

void EnemyFxController::Setup(const IEnemyModel& model) {
  _flash.Kill();
  SetFlash(0.0f);
  if (ParticleEffect* puff = _deathParticles.Get()) puff->Clear();
  GameObject* badge = _carriedItemBadge.Get();
  if (badge == nullptr) return;
  const auto& items = model.ItemsDrop();
  const bool carries =
      !_carriedItemId.empty() && std::any_of(items.begin(), items.end(), [&](const auto& row) {
        return row.ItemId() == _carriedItemId && row.LootProbability() >= 1.0f;
      });
  badge->SetActive(carries);
}

void EnemyFxController::PlayDamage() {
  _flash.Kill();
  Tweens* tweens = Tweens::Current();
  if (_flashDuration <= 0.0f || tweens == nullptr) {
    SetFlash(0.0f);
    return;
  }
  for (const Ref<MeshRenderer>& renderer : _renderers) {
    if (MeshRenderer* live = renderer.Get()) live->material().SetColor(OVERLAY_COLOR, _flashColor);
  }
  // Full at once: the hit frame itself must read as a hit.
  SetFlash(1.0f);
  _flash = tweens->Virtual(1.0f, 0.0f, _flashDuration, [this](float value) { SetFlash(value); })
               .SetEase(Ease::OutQuad)
               .SetTarget(gameObject());
}

void EnemyFxController::PlayDeath() {
  if (ParticleEffect* puff = _deathParticles.Get()) puff->Play();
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
