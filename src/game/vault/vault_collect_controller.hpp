#pragma once
// A vault point: the hero stands on its pad with cargo and the whole cargo goes into the vault. The
// pad opens while there is cargo to take; an unload squashes the building, starts the pad's
// particles, and sends icons of what went in flying from the hero to the header's resource counters
// with a bubble of each amount. A level or quest lock can shut the point (it then refuses cargo and
// keeps its pad closed) without switching it off.
//
// HUD views come from prefab addresses through the canvas system; a missing one is logged by its
// address and the unload happens all the same.

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/effects/decal.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/requirements/i_lock_object.hpp"
#include "game/triggers/i_interactable.hpp"
#include "game/vault/ground_decal_animation.hpp"
#include "game/vault/vault_effect_controller.hpp"
#include "game/vault/vault_icon_plan.hpp"

namespace burrow {

class CanvasSystem;
class HeroesSystem;
class ResourcesSystem;
class UiNode;

class VaultCollectController : public BaseGameEntityController, public IInteractable, public ILockObject {
 public:
  // Seconds between the departures of two flying icons, and between two amount bubbles.
  static constexpr float ICON_DELAY_STEP = 0.025f;
  static constexpr float BUBBLE_DELAY_STEP = 0.4f;

  // Scene values, in declaration order.
  std::string _flyingIconTemplate{"UI/ItemHUD"};
  std::string _detailsBubbleTemplate{"UI/BurstDetail"};
  // Optional particle prefabs shown over the HUD at the hero: a burst when more than one unit went
  // in, sparkles after the icons. Empty for none.
  std::string _burstParticlesTemplate;
  std::string _sparklesParticlesTemplate;
  // The most icons one unload sends; below 1 counts as 1.
  int32_t _maxHUDItems = 10;
  Ref<Transform> _visuals;
  // Seconds the squash waits after the unload.
  float _visualsInitialWait = 0.0f;
  // (x: the squash's height factor, y: the stretch's height factor).
  glm::vec2 _visualsDeformationMultiplier{0.8f, 1.1f};
  Ref<Decal> _decal;
  // World units the pad opens to.
  float _decalRadius = 1.5f;
  Ref<ParticleEffect> _decalParticles;
  // The home vault also heals the hero as he unloads.
  bool _shouldHealPlayer = false;
  Ref<VaultEffectController> _vaultEffect;

  void Inject(Injector& in) override;

  // IInteractable
  IObservableValue<bool>& ShowBadge() override { return _showBadge; }
  // Unlocked and carrying something.
  bool CanInteract() const override;
  void Interact() override;

  // ILockObject: true lets cargo in, false shuts the point.
  void SetLockActive(bool active) override;

  virtual bool IsUnlocked() const { return _lockOpen; }

  // Units unloaded here since the level started.
  int32_t TotalUnloaded() const { return _totalUnloaded; }
  // Flying icons requested by the latest unload shown on the HUD.
  int32_t LastIconsSent() const { return _lastIconsSent; }
  const GroundDecalAnimation& DecalAnimation() const { return _decalAnimation; }
  const Sequence& VisualsSequence() const { return _visualsSequence; }

 protected:
  void Awake() override;
  void OnStart() override;
  void OnDestroyImplementation() override;

  // Opens or closes the pad for `cargoSize`, and after an emptied cargo plays the unload.
  void HandleCargo(int32_t cargoSize);
  int32_t CurrentCargoSize() const;

 private:
  void OnCargoSizeChanged(const int32_t& cargoSize);
  void PlayCollectEffect();
  void SendPlanToHUD();
  // The hero's position on `layer` (its centre without a camera).
  glm::vec2 HeroOnLayer(const UiNode& layer) const;
  glm::vec3 HeroCharacterPosition() const;
  void SpawnParticles(const std::string& address, glm::vec2 origin);
  void SpawnIcons(const VaultIconPlanEntry& entry, UiNode& counter, glm::vec2 origin, float& delay);
  void SpawnBubble(const VaultIconPlanEntry& entry, bool showIcon, glm::vec2 origin, float delay);

  HeroesSystem* _heroesSystem = nullptr;
  ResourcesSystem* _resourcesSystem = nullptr;
  CanvasSystem* _canvasSystem = nullptr;
  ObservableValue<bool> _showBadge{false};
  bool _lockOpen = true;
  bool _firstCargoChange = true;
  Sequence _visualsSequence;
  GroundDecalAnimation _decalAnimation;
  int32_t _totalUnloaded = 0;
  int32_t _lastIconsSent = 0;
  VaultIconPlan _plan;
};

}  // namespace burrow
