/*
 * Registers the scene keys of gates and farm buildings. Nearly everything is bound directly by
 * member pointer; the gate's close delay is the one value that passes through a checking setter,
 * which returns a message on refusal and an empty string on success.
 */
#include "content/scene_fields/world_scene_fields.hpp"

#include <cmath>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/level/scene_fields.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/scene/game_object.hpp"
#include "game/farms/farm_building_controller.hpp"
#include "game/gates/gate_controller.hpp"
#include "game/pools/id_component.hpp"

namespace burrow {
namespace {

// A delay of 0 is accepted. NaN and infinity are caught by the finite test, since neither is less
// than 0, and a refused value leaves the old delay in place.
std::string SetCloseDelay(GateController& gate, float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) return "expected a finite number of seconds, 0 or more";
  gate._closeDelay = seconds;
  return {};
}

}  // namespace

void RegisterWorldSceneFields() {
  using G = GateController;
  SceneFields::Register<G>("GateController")
      .Field("_idComponent", &G::_idComponent)
      .Field("_obstacle", &G::_obstacle)
      .Field("_visuals", &G::_visuals)
      .Field("_particles", &G::_particles)
      .Property<float>("_closeDelay", &SetCloseDelay)
      .Field("_levelLockViewPrefab", &G::_levelLockViewPrefab)
      .Field("_itemLockViewPrefab", &G::_itemLockViewPrefab);
  using F = FarmBuildingController;
  // These fields have no setter here, so a new one with a limit needs a Property and a check like
  // SetCloseDelay.
  SceneFields::Register<F>("FarmBuildingController")
      .Field("_idComponent", &F::_idComponent)
      .Field("_farmViewPrefab", &F::_farmViewPrefab)
      .Field("_animator", &F::_animator)
      .Field("_itemLockViewPrefab", &F::_itemLockViewPrefab)
      .Field("_triggerObject", &F::_triggerObject)
      .Field("_ctaViewPrefab", &F::_ctaViewPrefab)
      .Field("_buildingName", &F::_buildingName)
      .Field("_upgradeFilter", &F::_upgradeFilter);
}

}  // namespace burrow
