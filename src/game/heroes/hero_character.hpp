#pragma once
// The hero's visual model: his animator, his two renderers (body and mask) with their own material
// copies, the bones effects attach to, and the short effects of his life: the damage flash and
// bounce, the loot flash, the heal sweep and the level-up glow. It also passes the attack animation's
// blow and the run animation's steps on.

#include <string>

#include <glm/vec2.hpp>

#include "engine/animation/animation_event.hpp"
#include "engine/animation/animator.hpp"
#include "engine/effects/decal.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/render/color.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"

namespace burrow {

class PlayerManager;

// The blow of the hero's melee attack, run by the attack animation.
class IHeroAttack {
 public:
  virtual ~IHeroAttack() = default;
  virtual void ExecuteAttack() = 0;

 protected:
  IHeroAttack() = default;
  IHeroAttack(const IHeroAttack&) = default;
  IHeroAttack& operator=(const IHeroAttack&) = default;
};

class HeroCharacter final : public Behaviour, public AnimationEventReceiver {
 public:
  // Material properties the effects drive.
  static constexpr const char* OVERLAY_COLOR = "_OverlayColor";
  static constexpr const char* OVERLAY_INTENSITY = "_OverlayIntensity";
  static constexpr const char* FRESNEL_COLOR = "_FresnelColor";
  static constexpr const char* FRESNEL_VALUE = "_FresnelValue";
  static constexpr const char* FRESNEL_INTENSITY = "_FresnelIntensity";
  static constexpr const char* HEAL_LINE_Y = "_HealLineY";

  // Scene data, in declaration order.
  Ref<Animator> _animator;
  Ref<MeshRenderer> _mainRenderer;
  Ref<MeshRenderer> _maskRenderer;
  Ref<Transform> _headTransform;
  Ref<Transform> _rightHandTransform;
  Ref<Transform> _leftHandTransform;
  float _overlayColorDuration = 0.1f;
  glm::vec2 _overlayValueRange{0.0f, 0.8f};
  Color _damageColor{0.9f, 0.28f, 0.3f, 1.0f};
  Color _collectColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color _healColor{0.36f, 0.84f, 0.42f, 1.0f};
  float _fresnelHealColorPower = 2.0f;
  float _fresnelHealColorDuration = 0.3f;
  glm::vec2 _fresnelHealValueRange{0.0f, 1.0f};
  glm::vec2 _healLinePosValueRange{0.0f, 2.0f};
  float _healLinePosDuration = 0.6f;
  glm::vec2 _healBounceMultiplier{0.9f, 1.1f};
  float _healBounceDuration = 0.4f;
  glm::vec2 _damageBounceMultiplier{0.85f, 1.15f};
  float _damageBounceDuration = 0.3f;
  float _fresnelColorPower = 1.0f;
  float _fresnelColorDuration = 0.4f;
  glm::vec2 _fresnelValueRange{0.0f, 1.0f};
  float _overlayLevelUpColorDuration = 0.3f;
  glm::vec2 _overlayLevelUpValueRange{0.0f, 0.6f};
  Color _LevelUpFresnelColor{1.0f, 0.9f, 0.4f, 1.0f};
  Color _LevelUpColor{1.0f, 0.95f, 0.6f, 1.0f};
  float _beamFadeDuration = 0.5f;
  Ref<ParticleEffect> _runningParticles;
  Ref<ParticleEffect> _lootParticles;
  Ref<ParticleEffect> _slashParticles;
  Ref<ParticleEffect> _levelUpParticles;
  Ref<ParticleEffect> _groundLevelUpParticles;
  // Prefab address of the pulse spawned on the hero when he heals; empty for none.
  std::string _healPulseEffect;
  Ref<Decal> _levelUpBeam;

  // The manager hears the heal (its screen tint) and says whether the hero is on foot (the ground
  // level-up effect).
  void StartUp(PlayerManager& manager);
  void SetAttackController(IHeroAttack* controller) { _attackController = controller; }

  Transform& CharacterTransform() { return transform(); }
  Animator* GetAnimator() const { return _animator.Get(); }
  MeshRenderer* MainRenderer() const { return _mainRenderer.Get(); }
  Transform* HeadTransform() const { return _headTransform.Get(); }
  Transform* RightHandTransform() const { return _rightHandTransform.Get(); }
  Transform* LeftHandTransform() const { return _leftHandTransform.Get(); }

  // Animation events: "AttackClipEvent" (the blow) and "RunningStep".
  bool OnAnimationEvent(const AnimationEvent& event) override;
  void AttackClipEvent();
  void RunningStep();

  void PlayDamage();
  void PlayHeal();
  void LootCollected();
  void PlayLevelUp();
  void SetVisible(bool visible);
  bool IsVisible() const;

 protected:
  void OnDestroy() override;

 private:
  void Flash(const Color& color, glm::vec2 range, float duration);
  void Bounce(glm::vec2 multiplier, float duration);
  // Both materials, each its renderer's own copy.
  template <typename Fn>
  void ForEachMaterial(Fn&& fn);

  Ref<PlayerManager> _playerManager;
  IHeroAttack* _attackController = nullptr;
  Sequence _colorSequence;
  Sequence _fresnelSequence;
  Sequence _healSequence;
  Sequence _bounceSequence;
};

}  // namespace burrow
