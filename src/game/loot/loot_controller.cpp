#include "game/loot/loot_controller.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/engine.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/heroes/i_player_manager.hpp"
#include "game/loot/loot_system.hpp"

namespace burrow {

void LootController::Awake() {
  _defaultScale = transform().localScale();
}

void LootController::Setup(LootSystem& lootSystem, HeroesSystem& heroesSystem, LootModel dropConfig) {
  _lootSystem = &lootSystem;
  _heroesSystem = &heroesSystem;
  _dropConfig = std::move(dropConfig);
  _delayOver = _dropConfig.NoDelay();
  _despawnTimePoint = -1.0;
  const float minTime = _dropConfig.MinTimeToCollect();
  if (minTime > 0.0f) {
    const Engine* engine = Engine::Current();
    const double now = engine != nullptr ? engine->time().time() : 0.0;
    const float maxTime = std::max(minTime, _dropConfig.MaxTimeToCollect());
    _despawnTimePoint = now + Random::Default().Range(minTime, maxTime);
  }
}

void LootController::StartFollowing() {
  _following = true;
}

void LootController::Update() {
  const Engine* engine = Engine::Current();
  if (engine == nullptr || _lootSystem == nullptr || _heroesSystem == nullptr) return;
  if (_following && !_despawning) Follow(engine->time().deltaTime());
  // A pick-up this frame has sent the loot back to the pool already.
  if (gameObject().activeSelf()) UpdateDespawn(engine->time().time());
}

void LootController::Follow(float deltaTime) {
  if (!_delayOver) {
    _magnetTimer += deltaTime;
    if (_magnetTimer < _magnetDelay) return;
    _delayOver = true;
    _magnetTimer = 0.0f;
  }
  if (!_inRange && !TryEnterRange()) return;
  FlyToHero(deltaTime);
}

bool LootController::TryEnterRange() {
  IHeroModel& hero = _heroesSystem->HeroModel();
  const glm::vec3 here = transform().position();
  const float distance = glm::distance(here, _heroesSystem->HeroPosition());
  if (distance > hero.MagnetRadius().Value()) return false;
  const int32_t allowed = _lootSystem->CanStartCollection(*this);
  if (allowed <= 0) return false;
  if (allowed < _dropConfig.Amount()) {
    // Whatever cannot be split waits, silently, until the hero has room for all of it.
    if (!_dropConfig.CanSplit()) return false;
    LootModel remainder = _dropConfig;
    remainder.SetAmount(_dropConfig.Amount() - allowed);
    _dropConfig.SetAmount(allowed);
    _lootSystem->SplitLoot(here, remainder);
  }
  _inRange = true;
  _flightDistance = distance;
  _lootSystem->StartCollection(*this);
  return true;
}

void LootController::FlyToHero(float deltaTime) {
  const glm::vec3 target = _heroesSystem->HeroPosition();
  glm::vec3 here = transform().position();
  const glm::vec3 offset = target - here;
  const float distance = glm::length(offset);
  const float step = _lootSystem->DrawMagnetSpeed(_heroesSystem->HeroModel().MagnetSpeed()) * deltaTime;
  here = step >= distance ? target : here + offset * (step / distance);
  transform().setPosition(here);

  const float remaining = glm::distance(here, target);
  VisualLootController* visual = _visualLootController.Get();
  if (visual != nullptr)
    visual->SetFlightProgress(_flightDistance > 0.0f ? 1.0f - remaining / _flightDistance : 1.0f);
  if (remaining > _collectDistance) return;

  // The reservation is the system's to release from here on, whether the pick-up succeeds or not.
  _inRange = false;
  if (!_lootSystem->Collect(*this)) {
    _following = false;
    return;
  }
  if (IPlayerManager* player = _heroesSystem->PlayerManager()) player->PlayLootCollected();
  if (visual != nullptr) visual->LootCollected();
}

void LootController::UpdateDespawn(double now) {
  if (_inRange || _despawnTimePoint <= 0.0 || now <= _despawnTimePoint) return;
  _despawning = true;
  const auto elapsed = static_cast<float>(now - _despawnTimePoint);
  if (_despawnTime <= 0.0f || elapsed > _despawnTime) {
    _lootSystem->Despawn(*this);
    return;
  }
  transform().setLocalScale(_defaultScale * std::clamp((_despawnTime - elapsed) / _despawnTime, 0.0f, 1.0f));
}

// The level's systems go at quit before the scene is torn down: the pieces still lying or flying
// must not reach back into them when they are switched off afterwards.
void LootController::OnApplicationQuit() {
  _lootSystem = nullptr;
  _heroesSystem = nullptr;
}

void LootController::OnDisable() {
  // Taken off the ground some other way than a pick-up: the cargo it had reserved is free again.
  if (_inRange && _lootSystem != nullptr) _lootSystem->CancelCollection(*this);
  _following = false;
  transform().setLocalScale(_defaultScale);
  _magnetTimer = 0.0f;
  _delayOver = false;
  _despawning = false;
  _inRange = false;
}

}  // namespace burrow
