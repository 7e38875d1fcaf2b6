/*
 * Binds level data keys to members of the enemy's controller, visual controller and effects
 * controller. References, prefab names and the item id go straight to their members, while clip
 * lengths, flash colour and flash duration go through setters that check first. Such a setter
 * writes only after its checks pass and reports success with an empty string.
 */
#include "content/scene_fields/enemy_scene_fields.hpp"

#include <cmath>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/level/scene_fields.hpp"
#include "engine/render/renderer.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_fx_controller.hpp"
#include "game/enemies/enemy_visual_controller.hpp"

namespace burrow {
namespace {

// A clip of no length would divide the attack speed by nothing.
auto ClipLength(float EnemyVisualController::*member) {
  // The member pointer is captured by value, so the returned setter stays valid after ClipLength
  // has ended. One helper thus serves both the melee and the ranged clip.
  return [member](EnemyVisualController& visual, float seconds) -> std::string {
    // Unlike the flash duration below, 0 is refused here: 0.01 passes, 0 and infinity do not.
    if (!std::isfinite(seconds) || seconds <= 0.0f) return "expected a clip length above 0 seconds";
    visual.*member = seconds;
    return {};
  };
}

std::string SetFlashDuration(EnemyFxController& fx, float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) return "expected a finite number of 0 or more";
  fx._flashDuration = seconds;
  return {};
}

std::string SetFlashColor(EnemyFxController& fx, const glm::vec4& color) {
  for (int i = 0; i < 4; ++i) {
    // The range is tested in negated form so that NaN, which fails both comparisons, is refused
    // too. A channel of 1.2 is refused, exactly 1 is accepted.
    if (!(color[i] >= 0.0f && color[i] <= 1.0f)) return "expected four channels from 0 to 1";
  }
  // Reached only once all four channels have passed, so a bad alpha cannot leave a new red behind.
  fx._flashColor = color;
  return {};
}

}  // namespace

void RegisterEnemySceneFields() {
  using C = EnemyController;
  SceneFields::Register<C>("EnemyController")
      .Field("_visualController", &C::_visualController)
      .Field("_agent", &C::_agent)
      .Field("_collider", &C::_collider)
      .Field("_targetPoint", &C::_targetPoint)
      .Field("_enemyViewPrefab", &C::_enemyViewPrefab)
      .Field("_questMarkerPrefab", &C::_questMarkerPrefab);
  using V = EnemyVisualController;
  SceneFields::Register<V>("EnemyVisualController")
      .Field("_renderer", &V::_renderer)
      .Field("_animator", &V::_animator)
      .Field("_agent", &V::_agent)
      .Field("_effectsController", &V::_effectsController)
      .Property<float>("_meleeAttackClipLength", ClipLength(&V::_meleeAttackClipLength))
      .Property<float>("_rangedAttackClipLength", ClipLength(&V::_rangedAttackClipLength));
  using F = EnemyFxController;
  SceneFields::Register<F>("EnemyFxController")
      .Field("_deathParticles", &F::_deathParticles)
      .Field("_carriedItemBadge", &F::_carriedItemBadge)
      .Field("_carriedItemId", &F::_carriedItemId)
      .Property<glm::vec4>("_flashColor", &SetFlashColor)
      .Property<float>("_flashDuration", &SetFlashDuration);
}

}  // namespace burrow
