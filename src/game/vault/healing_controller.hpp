#pragma once
// The healing spot: a pad that opens while the hero is hurt and heals him to full when he stands on
// it for its zone's wait; the spot gives a little bounce as it heals.

#include "engine/effects/decal.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/triggers/i_interactable.hpp"
#include "game/vault/ground_decal_animation.hpp"

namespace burrow {

class HeroesSystem;

class HealingController final : public BaseGameEntityController, public IInteractable {
 public:
  static constexpr float PUNCH_SCALE = 0.05f;
  static constexpr float PUNCH_DURATION = 0.35f;
  static constexpr float PUNCH_DELAY = 0.1f;

  // Scene values, in declaration order: the pad and the radius (world units) it opens to, the
  // visuals that bounce.
  Ref<Decal> _decal;
  float _decalRadius = 1.2f;
  Ref<Transform> _visuals;

  void Inject(Injector& in) override;

  // IInteractable: the badge and the use both follow whether the hero is hurt.
  IObservableValue<bool>& ShowBadge() override { return _showBadge; }
  bool CanInteract() const override;
  void Interact() override;

  const GroundDecalAnimation& DecalAnimation() const { return _decalAnimation; }
  const Tween& VisualsTween() const { return _visualsTween; }

 protected:
  void OnStart() override;
  void OnDestroyImplementation() override;

 private:
  void OnHealthChanged(const float& health);
  void Evaluate();
  void PlayHeroHeal();

  HeroesSystem* _heroesSystem = nullptr;
  ObservableValue<bool> _showBadge{false};
  GroundDecalAnimation _decalAnimation;
  Tween _visualsTween;
};

}  // namespace burrow
