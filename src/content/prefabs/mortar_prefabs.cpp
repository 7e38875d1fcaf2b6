/*
 * Builds the mortar shell and the ground marker for its impact, and registers both. The shell is a
 * root with a trail and a core sphere that its controller turns; it carries the marker's address
 * as a string, which ties the two prefabs together. The marker holds two flat red decals, a faint
 * area and a stronger fill, plus a dust burst that waits to be played. The controllers get
 * references to these parts here and do the moving and timing themselves.
 */
#include "content/prefabs/mortar_prefabs.hpp"

#include <cmath>
#include <string>

#include "engine/effects/decal.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/mortar/mortar_hit_projection_controller.hpp"
#include "game/mortar/mortar_projectile_controller.hpp"

namespace burrow {
namespace {

// sRGB hex of the style guide, as the linear colour the renderers take.
Color Hex(unsigned rgb, float alpha = 1.0f) {
  auto channel = [](unsigned value) {
    const float c = static_cast<float>(value) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  // Alpha is coverage and not light, so it skips the curve.
  return {channel((rgb >> 16) & 0xFF), channel((rgb >> 8) & 0xFF), channel(rgb & 0xFF), alpha};
}

constexpr unsigned kShellDark = 0x2A2530;
constexpr unsigned kShellBand = 0x5A4E44;
constexpr unsigned kSmoke = 0x8C8479;
constexpr unsigned kDangerRed = 0xE5484D;
constexpr float kShellDiameter = 0.7f;

GameObject& Shell(Scene& scene) {
  GameObject& go = scene.CreateGameObject("MortarShell");
  auto& shell = go.AddComponent<MortarProjectileController>();
  // The spinning core carries the look, so the spin reads on the band around it.
  GameObject& core = scene.CreateGameObject("Core", &go.transform());
  core.AddComponent<MeshRenderer>(Primitive::Sphere, glm::vec3(kShellDiameter))
      .material()
      .setColor(Hex(kShellDark));
  // A child of the core, so it turns with it. Its diameter of 0.7 * 1.05 = 0.735 leaves it 0.0175
  // proud of the sphere all round, enough not to be buried in the surface.
  GameObject& band = scene.CreateGameObject("Band", &core.transform());
  band.AddComponent<MeshRenderer>(Primitive::Cylinder,
                                  glm::vec3(kShellDiameter * 1.05f, 0.12f, kShellDiameter * 1.05f))
      .material()
      .setColor(Hex(kShellBand));
  auto& trail = go.AddComponent<TrailRenderer>();
  // The ribbon narrows from 0.42 to 0.05 while the same smoke colour fades to clear, so the tail
  // has no hard end.
  trail.setTime(0.35f);
  trail.setMinVertexDistance(0.2f);
  trail.setStartWidth(kShellDiameter * 0.6f);
  trail.setEndWidth(0.05f);
  trail.setStartColor(Hex(kSmoke, 0.7f));
  trail.setEndColor(Hex(kSmoke, 0.0f));
  shell._rotateTransform = Ref<Transform>(&core.transform());
  shell._trailRenderer = Ref<TrailRenderer>(&trail);
  // Has to be the address under which HitMarker is registered below; sharing the constant keeps
  // the two in step.
  shell._mortarHitFxAddress = std::string(kMortarHitMarkerAddress);
  return go;
}

ParticleEffect::Settings ImpactBurst() {
  ParticleEffect::Settings settings;
  settings.playOnAwake = false;
  settings.loop = false;
  settings.duration = 0.3f;
  settings.startLifetime = 0.6f;
  settings.startSpeed = 4.0f;
  settings.startSize = 0.45f;
  settings.startColor = Hex(0xC9A15C);
  settings.gravityModifier = 0.6f;
  // No steady stream: the 24 particles come at once at time 0, when the effect is played.
  settings.rateOverTime = 0.0f;
  settings.bursts = {ParticleBurst{0.0f, 24}};
  settings.shapeRadius = 0.5f;
  settings.simulationSpace = ParticleSimulationSpace::World;
  return settings;
}

Decal& AddDisc(Scene& scene, GameObject& parent, const char* name, float alpha, float depthOffset) {
  GameObject& child = scene.CreateGameObject(name, &parent.transform());
  // Along the projection (local +Z, down onto the ground), so the fill lies over the area.
  child.transform().setLocalPosition({0.0f, 0.0f, depthOffset});
  auto& decal = child.AddComponent<Decal>();
  // A footprint of one unit, reaching 2 along the projection so that uneven ground is still
  // covered. The prefab sets no rotation, so the discs aim wherever the root's +Z points.
  decal.setSize({1.0f, 1.0f, 2.0f});
  decal.material().setColor(Hex(kDangerRed, alpha));
  return decal;
}

GameObject& HitMarker(Scene& scene) {
  GameObject& go = scene.CreateGameObject("MortarHitMarker");
  auto& marker = go.AddComponent<MortarHitProjectionController>();
  marker._decalProjector = Ref<Decal>(&AddDisc(scene, go, "Area", 0.35f, 0.0f));
  // With +Z pointing down, -0.01 lifts the fill slightly above the area disc.
  marker._fillProjector = Ref<Decal>(&AddDisc(scene, go, "Fill", 0.6f, -0.01f));
  GameObject& burst = scene.CreateGameObject("ImpactBurst", &go.transform());
  marker._groundImpactParticleSystem =
      Ref<ParticleEffect>(&burst.AddComponent<ParticleEffect>(ImpactBurst()));
  return go;
}

}  // namespace

void RegisterMortarPrefabs(Assets& assets) {
  assets.RegisterPrefab(std::string(kMortarShellAddress), Shell);
  assets.RegisterPrefab(std::string(kMortarHitMarkerAddress), HitMarker);
}

}  // namespace burrow
