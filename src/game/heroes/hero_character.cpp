/*
 * Plays the hero's visual feedback by tweening material properties, body scale and a decal, and
 * passes animation events on to the attack and the step dust. Flash and Bounce are the shared
 * building blocks for damage, loot and healing; level-up builds its own sequences. Kept sequence
 * handles let an effect finish an earlier one before it writes the same properties. Flash,
 * PlayHeal and PlayLevelUp all complete the colour sequence first. StartUp has to run before
 * healing can be reported to the player manager.
 */
#include "game/heroes/hero_character.hpp"

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/heroes/player_manager.hpp"

namespace burrow {
namespace {

// A float property of one material, tweened; the renderer is held weakly so a tween outliving it
// writes nothing.
Tween MaterialFloat(Tweens& tweens, MeshRenderer& renderer, const char* property, float end, float duration) {
  // The setter may run long after this function returns, so both lambdas capture the weak
  // reference by value and check it on each call.
  const Ref<MeshRenderer> target(&renderer);
  return tweens
      .To<float>([target, property] { return target ? target->material().GetFloat(property) : 0.0f; },
                 [target, property](float value) {
                   if (target) target->material().SetFloat(property, value);
                 },
                 end, duration)
      .SetTarget(renderer.gameObject());
}

}  // namespace

void HeroCharacter::StartUp(PlayerManager& manager) {
  // Held weakly; the methods that use it check for null, so effects still play without a manager.
  _playerManager = Ref<PlayerManager>(&manager);
  // Own copies, so the flashes tint this hero only.
  ForEachMaterial([](Material&) {});
}

// Visits the materials of whichever of the two renderers are set, so a hero without a mask needs
// no special case. Fetching the material is itself the step StartUp relies on, hence its empty
// callback.
template <typename Fn>
void HeroCharacter::ForEachMaterial(Fn&& fn) {
  for (MeshRenderer* renderer : {_mainRenderer.Get(), _maskRenderer.Get()}) {
    if (renderer != nullptr) fn(renderer->material());
  }
}

bool HeroCharacter::OnAnimationEvent(const AnimationEvent& event) {
  if (event.functionName == "AttackClipEvent") {
    AttackClipEvent();
    return true;
  }
  if (event.functionName == "RunningStep") {
    RunningStep();
    return true;
  }
  return false;
}

void HeroCharacter::AttackClipEvent() {
  // Without an attack controller the slash is skipped too, so none is drawn for a blow that
  // nothing carries out.
  if (_attackController == nullptr) return;
  _attackController->ExecuteAttack();
  if (ParticleEffect* slash = _slashParticles.Get()) slash->Play();
}

void HeroCharacter::RunningStep() {
  if (ParticleEffect* dust = _runningParticles.Get()) dust->Play();
}

void HeroCharacter::Flash(const Color& color, glm::vec2 range, float duration) {
  Tweens* tweens = Tweens::Current();
  // Checked before any material is touched: with no tweens running, nothing would fade the tint
  // out again.
  if (tweens == nullptr) return;
  // Finishes the earlier flash so its tweens do not fight the new ones over the same overlay
  // intensity.
  _colorSequence.Complete();
  ForEachMaterial([&](Material& material) {
    material.SetColor(OVERLAY_COLOR, color);
    material.SetFloat(OVERLAY_INTENSITY, range.x);
  });
  Sequence sequence = tweens->CreateSequence().SetTarget(gameObject());
  for (MeshRenderer* renderer : {_mainRenderer.Get(), _maskRenderer.Get()}) {
    if (renderer == nullptr) continue;
    sequence.Insert(0.0f, MaterialFloat(*tweens, *renderer, OVERLAY_INTENSITY, range.y, duration));
    // The way back starts when the way out ends, so the whole flash lasts twice `duration`: 0.1 s
    // out and 0.1 s back make 0.2 s.
    sequence.Insert(duration, MaterialFloat(*tweens, *renderer, OVERLAY_INTENSITY, range.x, duration));
  }
  _colorSequence = sequence;
}

void HeroCharacter::Bounce(glm::vec2 m, float duration) {
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) return;
  // Completed, so a bounce that interrupts another starts from the normal scale and not from a
  // half-squashed body.
  _bounceSequence.Complete();
  Transform& body = transform();
  // Half of the height lost is added to the width: a height factor of 0.8 gives 1 + 0.2 / 2 = 1.1
  // sideways.
  const float wide = 1.0f + (1.0f - m.x) / 2.0f;
  const float narrow = 1.0f - (1.0f - m.y) / 2.0f;
  // The shares 0.44, 0.34 and 0.22 add up to 1, so the three steps together take exactly
  // `duration`, and the last one restores the scale to 1.
  _bounceSequence =
      tweens->CreateSequence()
          .Append(DOScale(body, glm::vec3(wide, m.x, wide), 0.44f * duration).SetEase(Ease::InOutSine))
          .Append(DOScale(body, glm::vec3(narrow, m.y, narrow), 0.34f * duration).SetEase(Ease::InOutSine))
          .Append(DOScale(body, glm::vec3(1.0f), 0.22f * duration).SetEase(Ease::InOutSine))
          .SetTarget(gameObject());
}

void HeroCharacter::PlayDamage() {
  // Flash and Bounce keep separate sequences, so the tint and the squash run side by side.
  Flash(_damageColor, _overlayValueRange, _overlayColorDuration);
  Bounce(_damageBounceMultiplier, _damageBounceDuration);
}

void HeroCharacter::LootCollected() {
  if (ParticleEffect* loot = _lootParticles.Get()) loot->Play();
  Flash(_collectColor, _overlayValueRange, _overlayColorDuration);
}

void HeroCharacter::PlayHeal() {
  Tweens* tweens = Tweens::Current();
  // Wraps only the tweened part instead of returning early, because the pulse effect and the
  // report to the manager below must happen without tweens too.
  if (tweens != nullptr) {
    _colorSequence.Complete();
    _healSequence.Complete();
    Bounce(_healBounceMultiplier, _healBounceDuration);
    ForEachMaterial([&](Material& material) {
      material.SetColor(FRESNEL_COLOR, _healColor);
      material.SetFloat(FRESNEL_VALUE, _fresnelHealColorPower);
      // The line sweeps one way and stays at its end value, so each heal has to put it back at the
      // start. The glow below goes out and back by itself.
      material.SetFloat(HEAL_LINE_Y, _healLinePosValueRange.x);
      material.SetFloat(FRESNEL_INTENSITY, _fresnelHealValueRange.x);
    });
    Sequence sequence = tweens->CreateSequence().SetTarget(gameObject());
    for (MeshRenderer* renderer : {_mainRenderer.Get(), _maskRenderer.Get()}) {
      if (renderer == nullptr) continue;
      const float d = _fresnelHealColorDuration;
      sequence.Insert(0.0f, MaterialFloat(*tweens, *renderer, HEAL_LINE_Y, _healLinePosValueRange.y,
                                          _healLinePosDuration));
      sequence.Insert(0.0f,
                      MaterialFloat(*tweens, *renderer, FRESNEL_INTENSITY, _fresnelHealValueRange.y, d));
      sequence.Insert(d, MaterialFloat(*tweens, *renderer, FRESNEL_INTENSITY, _fresnelHealValueRange.x, d));
    }
    _healSequence = sequence;
  }
  if (!_healPulseEffect.empty()) {
    if (Engine* engine = Engine::Current()) Assets::Get(*engine).Instantiate(_healPulseEffect, &transform());
  }
  if (PlayerManager* manager = _playerManager.Get()) manager->OnHealed();
}

void HeroCharacter::PlayLevelUp() {
  if (ParticleEffect* particles = _levelUpParticles.Get()) particles->Play();
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) return;
  _colorSequence.Complete();
  _fresnelSequence.Complete();
  ForEachMaterial([&](Material& material) {
    material.SetColor(OVERLAY_COLOR, _LevelUpColor);
    material.SetColor(FRESNEL_COLOR, _LevelUpFresnelColor);
    material.SetFloat(FRESNEL_VALUE, _fresnelColorPower);
  });
  // Two sequences, since overlay and fresnel have their own durations, and a later Flash may
  // finish the overlay without cutting the fresnel short.
  Sequence overlay = tweens->CreateSequence().SetTarget(gameObject());
  Sequence fresnel = tweens->CreateSequence().SetTarget(gameObject());
  for (MeshRenderer* renderer : {_mainRenderer.Get(), _maskRenderer.Get()}) {
    if (renderer == nullptr) continue;
    const float o = _overlayLevelUpColorDuration;
    const float f = _fresnelColorDuration;
    overlay.Insert(0.0f,
                   MaterialFloat(*tweens, *renderer, OVERLAY_INTENSITY, _overlayLevelUpValueRange.y, o));
    overlay.Insert(o, MaterialFloat(*tweens, *renderer, OVERLAY_INTENSITY, _overlayLevelUpValueRange.x, o));
    fresnel.Insert(0.0f, MaterialFloat(*tweens, *renderer, FRESNEL_INTENSITY, _fresnelValueRange.y, f));
    fresnel.Insert(f, MaterialFloat(*tweens, *renderer, FRESNEL_INTENSITY, _fresnelValueRange.x, f));
  }
  _colorSequence = overlay;
  _fresnelSequence = fresnel;

  const PlayerManager* manager = _playerManager.Get();
  // The glow on the body has already started by here; while mounted, only the ground particles and
  // the beam are left out.
  if (manager != nullptr && manager->IsMounted()) return;
  if (ParticleEffect* ground = _groundLevelUpParticles.Get()) ground->Play();
  if (Decal* beam = _levelUpBeam.Get()) {
    // This sequence is not kept in a member, so OnDestroy does not stop it; the weak reference
    // makes a step after the decal is gone do nothing.
    const Ref<Decal> target(beam);
    auto setFade = [target](float value) {
      if (target) target->setFadeFactor(value);
    };
    beam->setFadeFactor(0.0f);
    tweens->CreateSequence()
        .Append(tweens->Virtual(0.0f, 1.0f, _beamFadeDuration, setFade))
        .Append(tweens->Virtual(1.0f, 0.0f, _beamFadeDuration, setFade))
        .SetTarget(beam->gameObject());
  }
}

void HeroCharacter::SetVisible(bool visible) {
  // Switches only these two renderers: the object stays active, and particles and the beam are not
  // touched.
  for (MeshRenderer* renderer : {_mainRenderer.Get(), _maskRenderer.Get()}) {
    if (renderer != nullptr) renderer->setEnabled(visible);
  }
}

bool HeroCharacter::IsVisible() const {
  const MeshRenderer* main = _mainRenderer.Get();
  // The main renderer alone decides, so a hero without one counts as hidden whatever the mask
  // does.
  return main != nullptr && main->enabled();
}

void HeroCharacter::OnDestroy() {
  // Killed, not completed as elsewhere: the hero is going away, so no effect needs to reach its
  // resting values.
  _colorSequence.Kill();
  _fresnelSequence.Kill();
  _healSequence.Kill();
  _bounceSequence.Kill();
}

}  // namespace burrow
