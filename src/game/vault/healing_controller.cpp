/*
 * Heals the hero on Interact() and keeps the pad and the badge in step with his health. Once
 * started, a change of current or maximum health leads to Evaluate(), which asks CanInteract(),
 * the same test that tells callers whether the spot can be used. Interact() itself does not touch
 * the pad: that follows from the health notifications.
 */
#include "game/vault/healing_controller.hpp"

#include "engine/tween/transform_tweens.hpp"
#include "game/frame/injector.hpp"
#include "game/heroes/hero_character.hpp"
#include "game/heroes/hero_controller.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/heroes/player_manager.hpp"

namespace burrow {

void HealingController::Inject(Injector& in) {
  in(_heroesSystem);
}

void HealingController::OnStart() {
  _decalAnimation.Setup(_decal, _decalRadius);
  // Shut before the subscriptions, so that the first Open() grows from zero and is not undone by
  // this call.
  _decalAnimation.SetClosed();
  if (_heroesSystem == nullptr) return;
  IHeroModel& hero = _heroesSystem->HeroModel();
  Observe(hero.Health(), Callback<void(const float&)>::Bind<&HealingController::OnHealthChanged>(this), true);
  // An upgrade of the maximum leaves a hero at his old maximum hurt: the spot must notice that too.
  Observe(hero.MaxHealth(), Callback<void(const float&)>::Bind<&HealingController::OnHealthChanged>(this));
}

void HealingController::OnDestroyImplementation() {
  _decalAnimation.Stop();
  _visualsTween.Kill();
}

bool HealingController::CanInteract() const {
  if (_heroesSystem == nullptr) return false;
  IHeroModel& hero = _heroesSystem->HeroModel();
  return hero.Health().Value() < hero.MaxHealth().Value();
}

void HealingController::Interact() {
  if (_heroesSystem == nullptr) return;
  _heroesSystem->HeroModel().ResetHealthAndInventory();
  PlayHeroHeal();
  Transform* visuals = _visuals.Get();
  if (visuals == nullptr) return;
  _visualsTween.Kill();
  // The killed punch may have left the visuals off their normal size, and the new one should start
  // from scale 1.
  visuals->setLocalScale(glm::vec3(1.0f));
  const Ref<Transform> target = _visuals;
  _visualsTween = DOPunchScale(*visuals, glm::vec3(PUNCH_SCALE), PUNCH_DURATION, 0, 1.0f)
                      .SetDelay(PUNCH_DELAY)
                      .OnComplete([target] {
                        if (Transform* live = target.Get()) live->setLocalScale(glm::vec3(1.0f));
                      });
}

void HealingController::OnHealthChanged(const float&) {
  Evaluate();
}

void HealingController::Evaluate() {
  const bool hurt = CanInteract();
  _showBadge.Setup(hurt);
  if (hurt) {
    _decalAnimation.Open();
  } else {
    _decalAnimation.Close();
  }
}

void HealingController::PlayHeroHeal() {
  // The hero's controller is reached through the concrete PlayerManager; with another manager, or
  // no character, the healing goes ahead without the animation.
  auto* manager = dynamic_cast<PlayerManager*>(_heroesSystem->PlayerManager());
  HeroController* hero = manager != nullptr ? manager->GetHeroController() : nullptr;
  if (HeroCharacter* character = hero != nullptr ? hero->Character() : nullptr) character->PlayHeal();
}

}  // namespace burrow
